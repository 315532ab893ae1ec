// The setting object of one slot: its common part and the host-call
// wrappers through which a setting talks to Calvane.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/check_outcome.h"
#include "calvane/framework/edit_action.h"
#include "calvane/framework/forced_outputs.h"
#include "calvane/framework/host_link.h"
#include "calvane/framework/item_set.h"
#include "calvane/framework/report.h"
#include "calvane/protocol.h"

namespace calvane::platform {
class CDialog;
class CWnd;
}

namespace calvane {

class CPluginApp;

// A tag of its own for each setting class of a library.
template <class Setting>
inline constexpr char kExactClassTag = 0;
template <class Setting>
constexpr const void* ExactClassTag() {
    return &kExactClassTag<Setting>;
}

// Flag word of a setting's life. Bits from 0x80 up belong to each plug-in.
inline constexpr uint32_t SF_CHECKED = 0x1;            // the data were found faulty
inline constexpr uint32_t SF_RUNNING = 0x2;            // RUN succeeded, CLS not yet received
inline constexpr uint32_t SF_BUSY = 0x4;               // RUN or CLS in progress
// SF_CALIBRATE_PENDING, SF_SESSION_OPEN, SF_RESET_NEEDED and SF_CHANGED: the
// framework's edit action (edit_action.h).
inline constexpr uint32_t SF_PLUGIN_FIRST = 0x80;

// The first slot index of a setting bound to a live machine: the slots below
// hold Calpacks without one, which neither transmit nor send their tables.
inline constexpr int32_t kFirstLiveIndex = 8;

// User lists: host constants read at RUN into the category masks.
inline constexpr uint32_t UL_SEL = 0x1;   // VALUSER_LSTSEL -> m_lstSel
inline constexpr uint32_t UL_SXC = 0x2;   // VALUSER_LSTSXC -> m_lstSxc
inline constexpr uint32_t UL_PIL = 0x4;   // VALUSER_LSTPIL -> m_lstPil
inline constexpr uint32_t UL_PID = 0x8;   // VALUSER_LSTPID -> m_lstPid
inline constexpr uint32_t UL_RME = 0x10;  // VALUSER_LSTRME -> m_lstRme
inline constexpr uint32_t UL_RXC = 0x20;  // VALUSER_LSTRXC -> m_lstRxc
inline constexpr uint32_t UL_SIC = 0x40;   // VALUSER_LSTSIC -> m_lstSic
inline constexpr uint32_t UL_AAN = 0x80;   // VALUSER_LSTAAN -> m_lstAan
inline constexpr uint32_t UL_ARS = 0x100;  // VALUSER_LSTARS -> m_lstArs
inline constexpr uint32_t UL_AMX = 0x200;  // VALUSER_LSTAMX -> m_lstAmx
inline constexpr uint32_t UL_ASP = 0x400;  // VALUSER_LSTASP -> m_lstAsp
inline constexpr uint32_t UL_BASIC = UL_SEL | UL_SXC | UL_PIL | UL_PID;
inline constexpr uint32_t UL_ALL = UL_BASIC | UL_RME | UL_RXC;
// The network sensor and the four input-channel lists.
inline constexpr uint32_t UL_INPUTS = UL_SIC | UL_AAN | UL_ARS | UL_AMX | UL_ASP;

// A host constant with the value taken when the host does not know it.
struct HostConstant {
    const char* name;
    int32_t fallback;
};
// The largest teeth count of a speed sensor.
inline constexpr HostConstant kMaxSpeedTeeth{"NBMAX_DNTVIT", 128};

// How a variable's label is read: the plain read, or the build that sends
// the integer 0 with the name (QueryVariableLabel).
enum class LabelRead { Plain, Query };

// The builds of the common operations that differ between plug-ins, grouped
// by what they govern. A plug-in sets its choices once, in its setting
// constructor (m_options).
struct SettingOptions {
    // The plug-in's own texts (the report's title is report.window.titleTextId).
    struct Texts {
        uint32_t majorErrorText = 17014;   // failed RUN, save refused after one, DEB while not running
        uint32_t formatText = 17015;       // edit refused: table format not recognised
        uint32_t notReceivedText = 17016;  // edit refused: data not received
        uint32_t dialogTitleText = 17100;  // the editor's title
        uint32_t resetFailedText = 18100;  // the machine reset failed
        uint32_t resetQuestionText = 18101;
        uint32_t engineRunningText = 18102;
    };
    Texts texts;

    // Report window; false: the setting has none (the display plug-ins).
    bool reportWindow = true;
    ReportOptions report;
    // Further report windows, made, shown and destroyed with the first one
    // (a save refused while not running makes the first one alone).
    std::vector<ReportOptions> moreReports;

    // The preparation at RUN.
    struct Preparation {
        enum class Build {
            Basic,        // report dropped, machine name, access levels when asked for
            UserLists,    // Basic, then the user lists (ReadUserLists)
            UserListsEx,  // ReadUserListsEx: full access, written items cleared, all six lists
        };
        Build build = Build::Basic;
        bool accessLevels = false;          // m_bAccessLevel4 and m_bAccessLevel5 from HOST_QUERY_MODE
        bool askModeTwice = false;          // one HOST_QUERY_MODE per access flag
        bool level5AskedFirst = false;      // askModeTwice: the first answer sets m_bAccessLevel5, the second 4
        bool fullAccess = false;            // UserLists: m_bFullAccess from HOST_QUERY_MODE
        uint32_t userLists = UL_BASIC;      // which lists UserLists reads
        uint32_t requiredLists = UL_BASIC;  // the preparation fails while one of these is 0
        // The load runs also after a preparation that failed (the RUN fails
        // all the same, after the load's own boxes).
        bool loadAfterFailure = false;
    };
    using Prepare = Preparation::Build;
    Preparation prepare;

    // RUN around the preparation and the load.
    struct Start {
        // The edit marks of the actions the RUN closes are cleared (off: a
        // mark stays until its action's OK or RST clears it).
        bool clearEditMarks = true;
        // A refused RUN frees what the preparation and the load read
        // (ReleaseData) before its box.
        bool releaseOnRefusal = false;
    };
    Start start;

    // The check road (RunCheck): the guard of an absent table and the order
    // in which the outcome reaches the error mark, the follow-up and the
    // report.
    struct CheckRoad {
        enum class Absent {
            Checked,          // no guard: an absent table is checked as read
            KeepState,        // the state and its mark stay, the report is emptied
            KeepStateMarked,  // the same, and the mark of a kept failed state is written again
        };
        Absent absent = Absent::Checked;
        enum class Order {
            ReportMarkFollow,  // report text, error mark, follow-up
            MarkReportFollow,  // error mark, report text, follow-up
            MarkFollowReport,  // error mark, follow-up, report text
        };
        Order order = Order::ReportMarkFollow;
    };
    CheckRoad check;

    // DEB: which check states refuse an edit, and how the editor is found.
    struct Gate {
        enum class Refuse {
            NotReceivedOrFormat,  // -2 (notReceivedText) and -1 (formatText) refuse
            NotReceived,          // only -2 refuses
            None,                 // no state refuses: the plug-in's RunEditor makes its own test
        };
        Refuse refuse = Refuse::NotReceivedOrFormat;
        // Refusal boxes carry the label of the edited variable
        // (RefusalLabelVariable) and a new line after the machine name (left
        // out when it cannot be read) ...
        bool labelLine = false;
        // ... and a label that cannot be read shows the host error box first
        // (every label line of the setting: refusals, ERR boxes ...) ...
        bool labelErrorBox = false;
        // ... or in the refusal boxes alone.
        bool refusalLabelErrorBox = false;
        // DEB names an item: HOST_READ_RELATED_NAME of the action's name is
        // looked up among EditItemNames().
        bool namesItem = false;
        // Editor title: the label of the edited item's variable
        // (dialogTitleText when unreadable); then " " + machine name.
        bool titleByItem = false;
        // Non-zero: the editor edits a table of exactly this many words; a
        // copy of another size (re-read while the table's value was absent,
        // which leaves the state as it was) is refused as one of unknown
        // format (formatText), so nothing is written with its size word.
        size_t tableWords = 0;
    };
    using EditGate = Gate::Refuse;
    Gate gate;

    // How the label lines of the refusal and ERR boxes are read.
    LabelRead labelRead = LabelRead::Plain;

    // The setting's own kind of edit action (DEB, FEM, ERR, RST): its bits,
    // write-back and commit, ERR names and RST mask.
    EditActionKind edit;
    using WriteBack = EditActionKind::WriteBack;
    using TransmitErrorMatch = EditActionKind::ErrorNames;

    // Change notices (VAL).
    struct Changes {
        // A non-zero bit: while set, the notice only clears it (the plug-in
        // sets it before writing the variable itself).
        uint32_t skipBit = 0;
        // While this bit is set, the notice re-reads the table or item and
        // stops there, without a check (the plug-in sets it while it
        // rewrites its own tables).
        uint32_t rereadOnlyBit = 0;
        // The single table: a present table that cannot be read again (its
        // size word disagrees with its byte count, or the read is refused)
        // is a table of unknown format from then on; its copy is emptied,
        // so that the check reports its format message and marks it, and
        // SAV refuses the save. Off: the old copy stays as if still good.
        bool unreadableTableUnknown = false;
        // The notice concerns items (m_lstItems): the item of that name is
        // re-read alone.
        bool itemWise = false;
    };
    Changes changes;
};

// The road of a setting and where it calls the plug-in's hooks (a plug-in
// overrides hooks and selects options; it does not write the road again):
//
// RUN (Start; the app retries refused releases first):
//   open actions ended (EndOpenActions; an open modeless page that needs no
//   running setting lives on, its session bit kept), edit marks cleared (start.clearEditMarks),
//   table name emptied -> PrepareRun() (default PrepareStart: report dropped,
//   machine name, access levels and user lists as m_options.prepare says)
//   -> Load(name) (also after a failed preparation with prepare.loadAfterFailure)
//   -> running: CreateReport (ReportSections), FirstCheck() (default Check()),
//      AfterFirstCheck(); the RUN action stays open
//   -> refused: ReleaseData() when start.releaseOnRefusal, SF_CHECKED, the
//      major-error box, the RUN action ended.
// CLS (OnClose; the dispatch closes the editors first, CloseEditorsAtClose,
//   and retries refused releases after): SF_CHECKED when FaultyAtClose()
//   (default: a failed m_nCheck), report destroyed, ReleaseData().
// The check (Check, after RUN, VAL and a check deferred to RST): by default
//   RunCheck(CheckTables()). RunCheck takes a CheckOutcome: an absent table
//   keeps its state (m_options.check.absent), otherwise the outcome sets
//   m_nCheck; the error mark, the report (messages one a line) and the
//   plug-in's follow-up come in the order m_options.check.order gives.
// The edit gate (DEB, BeginEdit after the item, AcceptEditAction and the
//   edit mark; or a plug-in's own begin through PassEditGate): the state
//   EditItemState(item) refuses as m_options.gate.refuse says, the box headed
//   by the label of RefusalLabelVariable(item) (gate.labelLine); otherwise
//   RunEditor().
class CSettingInstance {
public:
    CSettingInstance(int32_t index, CPluginApp* app);
    virtual ~CSettingInstance();

    CSettingInstance(const CSettingInstance&) = delete;
    CSettingInstance& operator=(const CSettingInstance&) = delete;

    // The tag of the object's exact class (ExactClassTag), when the
    // application that made it knows it; null otherwise. It lets an export
    // take a slot's object as the plug-in's class without a type search.
    const void* m_pExactClass = nullptr;

    // ---- common part -------------------------------------------------------
    CPluginApp* m_pApp;
    int32_t m_nIndex;
    int32_t m_nHostState = -1;
    uint32_t m_nFlags = 0;
    int m_nCheck = CHECK_NOT_RECEIVED;
    std::string m_strCommand;  // the RUN name: CLS and SAV compare with it
    std::string m_strTable;    // the table variable found by Load: VAL, FEM and ERR compare with it
    std::wstring m_strMachine = L"Machine";
    std::unique_ptr<COxaReportBase> m_pReport;  // the report window, owned
    std::vector<std::unique_ptr<COxaReportBase>> m_moreReports;  // those of m_options.moreReports, owned
    std::vector<uint16_t> m_config;             // the setting's table as last read

    // Access flags: HOST_QUERY_MODE answered at most 4, at most 5.
    bool m_bAccessLevel4 = false;
    bool m_bAccessLevel5 = false;
    bool m_bFullAccess = false;
    // User lists: category masks.
    int32_t m_lstSel = 0, m_lstSxc = 0, m_lstPil = 0, m_lstPid = 0, m_lstRme = 0, m_lstRxc = 0;
    int32_t m_lstSic = 0, m_lstAan = 0, m_lstArs = 0, m_lstAmx = 0, m_lstAsp = 0;

    // Multi-item settings: item table names, their check states and tables.
    std::vector<std::string> m_lstItems;
    std::vector<int32_t> m_lstItemCheck;
    std::vector<std::vector<uint16_t>> m_itemConfigs;

    SettingOptions m_options;

    // What the setting forced on the machine, with its releases: released
    // on every way out of the editor that forced it, a refused release
    // tried again at every reset export of the setting, CLS, RUN and unload.
    CForcedOutputs m_forced;

    // ---- hooks of the plug-in ----------------------------------------------
    // Reads and parses the setting's tables from the variable named by RUN
    // and sets m_strTable; false when anything needed is missing or bad.
    virtual bool Load(const std::string& name);
    // The homogeneity control of the tables as read: the check state and the
    // messages of the report.
    virtual CheckOutcome CheckTables();
    // The whole check: CheckTables through RunCheck. Overridden by plug-ins
    // whose report has sections or whose marks cover several tables.
    virtual void Check();
    // Re-reads the table variable into m_config; false keeps the old copy.
    virtual bool ReloadTable();
    // CLS: frees what Load read.
    virtual void ReleaseData() {}
    // RUN: the preparation before the load (default PrepareStart); false
    // refuses the RUN.
    virtual bool PrepareRun() { return PrepareStart(); }
    // RUN: the first check, once the load succeeded and the report window
    // is made (default Check).
    virtual void FirstCheck() { Check(); }
    // RUN: what follows the first check.
    virtual void AfterFirstCheck() {}
    // CLS: whether the data leave the setting faulty, so that SAV refuses the
    // save after it (default: a failed m_nCheck).
    virtual bool FaultyAtClose() const;
    // RUN: the plug-in's flag bits that a new start keeps (pages that
    // outlive it: their windows and acknowledgements); an action whose
    // session bit is among them keeps its edit mark.
    virtual uint32_t FlagsKeptAtStart() const { return 0; }
    // DEB's gate: the check state of the edited item (-1: the setting's
    // table; default m_nCheck) ...
    virtual int EditItemState(int32_t /*item*/) const { return m_nCheck; }
    // ... and the variable whose label heads its refusal box (default
    // EditVariable).
    virtual std::string RefusalLabelVariable(int32_t item) const { return EditVariable(item); }
    // What report `report` lists per item when it is made (0: m_pReport,
    // 1 + k: m_moreReports[k]); by default no sections.
    virtual ReportItems ReportSections(size_t report);
    // VAL, VER (and the edit road's FEM, ERR): whether a name is the
    // setting's table variable.
    virtual bool IsTableName(const std::string& name) const { return name == m_strTable; }
    // VAL: the plug-in's further conditions (after the name and skip bit).
    virtual bool AcceptValueChange(const std::string& /*name*/) { return true; }
    // Item-wise VAL: re-reads item i (into m_itemConfigs[i]) and checks
    // after it (default: the whole check).
    virtual bool ReloadItem(size_t i);
    virtual void CheckAfterItemChange(size_t /*i*/) { Check(); }
    // One item's check, for CheckAllItems; true when it passed.
    virtual bool CheckItem(size_t /*i*/) { return true; }
    // ReadUserListsEx: the plug-in's written-item mask is cleared.
    virtual void ClearWrittenItems() {}
    // SEN: the sensor-configuration table.
    virtual std::string GetSensorTableName() const { return {}; }
    virtual bool ReloadSensorTable() { return false; }
    virtual void ApplySensorTable() {}
    // VER after a successful re-read.
    virtual void OnVerReloaded() {}
    // DEB after the gate: runs the editor (default RunSettingDialog).
    virtual void RunEditor();
    // The editor of an item (-1 for a single-table setting): a modal dialog
    // on a copy of the table(s), whose OK hands the edited copy to the
    // write-back (WriteConfigIfChanged, WriteItemsIfChanged or
    // WriteItemIfChanged) before it ends. Null: the setting has no editor,
    // the action ends (the session stays open until RST).
    virtual std::unique_ptr<platform::CDialog> CreateEditor(platform::CWnd* parent, int32_t item,
                                                            const std::wstring& title);
    // The names a DEB's related name may concern (default m_lstItems).
    virtual const std::vector<std::string>& EditItemNames() const { return m_lstItems; }
    // The item of a DEB's action name, or -1 (the action is then ended).
    virtual int32_t FindEditItem(const std::string& action);
    // DEB after its acceptance (and its item): whether the action's name is
    // one this setting edits; false ends the action (the session stays
    // open until RST).
    virtual bool AcceptEditAction(const std::string& /*name*/) { return true; }
    // FEM and ERR of an action that answers by name: whether a name is the
    // open transmission (default: the table variable).
    virtual bool IsTransmissionName(const CEditAction& /*action*/, const std::string& name) const {
        return IsTableName(name);
    }
    // The commit has asked the transmission of `name` for `action`.
    virtual void OnTransmitted(const CEditAction& /*action*/, const std::string& /*name*/) {}
    // ERR before the commit stage: an action that transmits during its edit
    // answers ERR then too (default: ignored until the commit has sent).
    virtual bool AnswersErrorWhileEditing(const CEditAction& /*action*/) const { return false; }
    // RST of an action whose re-check was deferred (default: the whole check
    // while the setting runs).
    virtual void RunDeferredCheck(CEditAction& action);
    // RST, once the action's flags are cleared: the plug-in's own state of
    // the edit.
    virtual void OnEditReset(CEditAction& /*action*/) {}

    // ---- verbs ---------------------------------------------------------------
    virtual void Start(const std::string& name);                // RUN
    virtual void OnClose(const std::string& name);              // CLS
    virtual void OnSave(const std::string& name);               // SAV
    virtual void OnValueChanged(const std::string& name);       // VAL
    virtual void OnSensorListChanged(const std::string& name);  // SEN
    virtual void OnVer(const std::string& name);                // VER
    virtual void OnDec();                                       // DEC
    virtual void OnConnect(const std::string& /*name*/) {}      // CON: the plug-in's own
    virtual void OnTimer(const std::string& /*name*/) {}        // TIM: the plug-in's own
    // The edit verbs; the edit road fills FEM and ERR.
    virtual void OnBeginEdit(const std::string& name);            // DEB
    virtual void OnTransmitEnd(const std::string& name);    // FEM
    virtual void OnTransmitError(const std::string& name);  // ERR
    // RST of the setting's verb: resets the open action of that name.
    virtual void OnReset(const std::string& name);

    // ---- lifecycle operations --------------------------------------------------
    // The preparation of RUN as m_options.prepare says; false refuses the RUN.
    bool PrepareStart();
    // The user lists of m_options.prepare.userLists; false while a required one is 0.
    bool ReadUserLists();
    // Report dropped, machine name, m_bFullAccess, written items cleared,
    // all six lists; false while one of the first four is 0.
    bool ReadUserListsEx();
    // Reads the lists `wanted` (0 when unreadable, no box); false while one
    // of `required` is 0.
    bool ReadLists(uint32_t wanted, uint32_t required);
    // DEB's gate on the check state of the item (EditItemState): refuses -2
    // and -1 (CheckBeforeEdit) or -2 alone (BeginEditIfReady); a refusal
    // shows its box (headed by the label of RefusalLabelVariable when
    // m_options.gate.labelLine) and ends the action. Otherwise runs the
    // editor; true when it ran.
    bool CheckBeforeEdit(int32_t item = -1);
    bool BeginEditIfReady(int32_t item = -1);
    // The gate alone, refusing as `refuse` says: false when it refused (its
    // box shown, the current action ended).
    bool PassEditGate(int32_t item, SettingOptions::EditGate refuse);

    // ---- edit actions ----------------------------------------------------------
    // The setting's own kind (m_options.edit), and the current action: the
    // one opened last, which the write-back and the commit serve.
    CEditAction& EditAction() { return *m_actions.front(); }
    const CEditAction& EditAction() const { return *m_actions.front(); }
    CEditAction& CurrentAction() { return *m_pAction; }
    const CEditAction& CurrentAction() const { return *m_pAction; }
    // A further kind of edit action; `kind` outlives the setting (a constant
    // of the plug-in). Called in the plug-in's constructor.
    CEditAction& AddEditAction(const EditActionKind& kind);
    // The open action of the setting's verbs with that name, or none.
    CEditAction* FindOpenAction(const std::string& name);
    // A begin of `action` under `name`: a setting that is not running
    // refuses it (majorErrorText), an open action of the kind's busy mask or
    // an open dialog refuses it (17010; as the kind says, the same kind
    // may open again under the new name); a refusal ends only the new
    // action. Otherwise the action opens and becomes current; true.
    bool OpenEditAction(CEditAction& action, const std::string& name);
    // DEB of an action: OpenEditAction, the item, the edit mark, the gate
    // and the editor.
    void BeginEdit(CEditAction& action, const std::string& name);
    // The item the current action concerns (-1: none).
    void SelectEditItem(int32_t item);
    // The edit mark (CEditAction::EditMarked) of an action, by default the
    // current one: set at the acceptance of its edit, cleared when its OK
    // was applied and at RST.
    void MarkEdit() { MarkEdit(*m_pAction); }
    void MarkEdit(CEditAction& action) { action.m_bMarked = true; }
    void ClearEditMark() { ClearEditMark(*m_pAction); }
    void ClearEditMark(CEditAction& action) { action.m_bMarked = false; }
    // Whether an action of the setting holds its edit mark.
    bool EditMarked() const;
    // A start of the setting: no action defers anything any more.
    void ClearEditMarks();
    // The modal editor open on the setting (the open dialog of one of its
    // actions), not owned; nullptr when none.
    platform::CDialog* OpenDialog() const { return m_pDialog; }
    // Every modal loop of the setting has been left (a fault unwound them).
    void ForgetOpenDialogs();
    // A change notice during the edit: its check waits for the RST of the
    // actions that hold their edit mark.
    void DeferCheck();
    // The same for one action: its check waits for its RST.
    void DeferCheck(CEditAction& action) { m_nFlags |= action.Kind().pendingBit; }
    // A check deferred for `action` is taken now (its RST will not run it);
    // true when one was waiting.
    bool TakeDeferredCheck(CEditAction& action);
    // The edited value needs a machine reset after transmission.
    void MarkResetNeeded() { m_nFlags |= m_pAction->Kind().resetNeededBit; }
    // FEM, ERR and RST of one action.
    void TransmitEnd(CEditAction& action, const std::string& name);
    void TransmitError(CEditAction& action, const std::string& name);
    void ResetEditAction(CEditAction& action, const std::string& name);

    // ---- edit road -----------------------------------------------------------
    // Runs the plug-in's editor modally (OpenDialog()). Cancel (also by
    // RST) ends the action; OK commits while the session is open.
    bool RunSettingDialog();
    // Runs an editor modally as the current action's dialog: none, or a
    // dialog of the setting already open, ends the action; Cancel (also by
    // RST) ends it; after OK, while the action is open, CommitChanges.
    bool RunEditorDialog(std::unique_ptr<platform::CDialog> dialog);  // deleted before the commit
    bool RunEditorDialog(platform::CDialog& dialog);                   // the caller's
    // The dialog's OK: while the current action is being edited, writes the
    // edited data when `differs` (`write`; the changed bit on success, a
    // refusal ends the action) and clears the edit mark unless the write was
    // refused. True when the edit may go on.
    bool WriteBackIfChanged(bool differs, const std::function<bool()>& write);
    // The dialog's OK, single table: writes the edited table to m_strTable
    // when it differs from m_config; the written table then becomes m_config.
    bool WriteConfigIfChanged(const std::vector<uint16_t>& edited);
    // The dialog's OK, several items: writes each item of `selection` whose
    // edited table differs from m_itemConfigs and marks the others settled.
    bool WriteItemsIfChanged(const std::vector<std::vector<uint16_t>>& edited);
    bool WriteItemsIfChanged(const std::vector<std::vector<uint16_t>>& edited, const ItemSet& selection);
    // The dialog's OK, item-wise: writes the one edited item.
    bool WriteItemIfChanged(int32_t item, const std::vector<uint16_t>& edited);
    // After the dialog's OK: ends the action at once when nothing is to be
    // sent (or index below 8, or no machine connected); otherwise asks about
    // the machine reset when needed and transmits; the action then waits
    // for FEM or ERR. False when a transmission was refused.
    bool CommitChanges();
    // Runs `dialog` modally as the editor of `action` (the action's and the
    // setting's dialog while it runs) and returns the code it ended with;
    // the caller goes on with its own road (end or send).
    intptr_t RunActionDialog(CEditAction& action, platform::CDialog& dialog);
    // Runs a dialog opened inside the open editor of the current action: it
    // belongs to the same action, so RST and CLS end it first.
    intptr_t RunInnerDialog(platform::CDialog& dialog);
    // A dialog of `action` that runs in a modal loop of its own is open
    // (dialog) or closed (nullptr): RST and CLS end it as the action's.
    void SetOpenDialog(CEditAction& action, platform::CDialog* dialog);
    // The modeless page of `action` is shown (window) or gone (nullptr).
    void SetActionWindow(CEditAction& action, platform::CDialog* window);
    // Leaves the editor of `action` as by Cancel: what it forced is
    // released, the action ends once and its dialogs end, the inner ones
    // first (RST, and CLS for a kind that needs the setting running).
    void CancelEditor(CEditAction& action);
    // CLS of the running setting: every open editor of a kind that needs a
    // running setting is left as by Cancel.
    void CloseEditorsAtClose();
    // Tries again the releases the host refused (no action ends).
    void RetryForcedReleases() { m_forced.RetryPending(); }
    // The write-back and the commit of `action` may act: the action is being
    // edited and its setting runs (a kind that needs it).
    bool MayWriteBack(const CEditAction& action) const;
    // Ends an edit action (HOST_ACTION_DONE with its name) once; by default
    // the current one.
    void EndEditAction();
    void EndEditAction(CEditAction& action);
    // Ends every action of the setting that is open and not ended yet: a
    // start that clears the flag word (RUN after CLS) and the setting's end
    // would otherwise leave it open for good.
    // With keepLivePages, an open modeless page of a kind that needs no
    // running setting is left open (a start: the page lives on).
    void EndOpenActions(bool keepLivePages = false);
    // An open action whose modeless page is shown and needs no running setting.
    bool IsLivePage(const CEditAction& action) const;
    // The session bits of those pages.
    uint32_t LivePageBits() const;
    // The variable an edit concerns: the item's, else the table's.
    std::string EditVariable(int32_t item) const;
    // "<label>\n" of a variable, or "" when it cannot be read (the host
    // error box first as m_options.gate.labelErrorBox, or errorBox, says).
    std::wstring LabelLine(const std::string& name);
    std::wstring LabelLine(const std::string& name, bool errorBox);
    // Report creation (modeless, parent the main window of the current
    // thread, titled by its title text and the machine name), the further
    // reports too unless told otherwise, and removal of them all.
    void CreateReport(bool withMore = true);
    void DestroyReport();
    // Report i as ReportSections numbers them; nullptr when there is none.
    COxaReportBase* Report(size_t i) const;
    void SetReportText(const std::wstring& text);
    // Sets m_nCheck, the report text and the error mark of m_strTable.
    void FinishCheck(int check, const std::wstring& report);
    // The check road of the setting's table, as m_options.check says: an
    // absent table (no value received) keeps its state; otherwise `check`
    // gives the outcome, which sets m_nCheck, the error mark of m_strTable
    // and the report text (its messages one a line), with `followUp`
    // (given whether the table was checked) in the order of the option.
    // True when the table was checked.
    bool RunCheck(const std::function<CheckOutcome()>& check,
                  const std::function<void(bool checked)>& followUp = {});
    // The error mark of a table variable for a check state: 0 for a good
    // check; 1 for -1 or 0, written only on a variable of status class
    // 0x80000000 or 0x88000000. Nothing for -2.
    void WriteErrorMark(const std::string& name, int check);

    // Name getters.
    std::string GetCommandName() const { return m_strCommand; }
    std::string GetTableName() const { return m_strTable; }
    // The current edit action's name.
    std::string GetSessionName() const { return m_pAction->Name(); }

    // Item operations.
    static std::string GetListItemOrEmpty(const std::vector<std::string>& list, size_t i);
    static int32_t GetIntAtOrMinusOne(const std::vector<int32_t>& list, size_t i);
    static int32_t FindItemIndex(const std::vector<std::string>& list, const std::string& name);
    ItemSet FindItemMask(const std::string& name) const;  // over m_lstItems
    bool AllItemsChecked() const;                          // over m_lstItemCheck
    bool CheckAllItems();

    // Destroys the setting's windows (its report window); called before the
    // object is deleted by the slot table.
    virtual void DestroyWindows();

    // ---- the one service call of a setting --------------------------------
    // Calls the host with this setting's index; on failure shows the host
    // error box unless silent. Returns the call's code (0 = success).
    int32_t Call(int32_t code, const std::string& name, const Sent& sent, Shape shape, Reply* reply,
                 bool silent = false);

    // ---- read integer ----------------------------------------------------
    bool ReadInt(int32_t code, const std::string& name, int32_t& value);  // the shape for any code
    bool ReadHandleState();                                               // into m_nHostState
    bool ReadConnectionState(int32_t& value);
    bool ReadHostClock(int32_t& value);
    bool ReadVariableFlags(const std::string& name, int32_t& value);
    bool ReadVariableValid(const std::string& name, int32_t& value);
    bool ReadVariableErrorCode(const std::string& name, int32_t& value);
    bool ReadVariableAttrA(const std::string& name, int32_t& value);
    bool ReadVariableAttrB(const std::string& name, int32_t& value);
    bool ReadVariableCategory(const std::string& name, int32_t& value);
    bool ReadVariableId(const std::string& name, int32_t& value);
    bool ReadVariableArrayHead(const std::string& name, int32_t& value);
    // read flag: 1 when the integer answered is non-zero, else 0
    bool ReadFlag(int32_t code, const std::string& name, int32_t& value);

    // ---- read text ---------------------------------------------------------
    bool ReadText(int32_t code, const std::string& name, std::string& text);
    bool FetchMachineName();  // into m_strMachine
    bool ReadVariableErrorText(const std::string& name, std::wstring& text);
    bool ReadVariableLabel(const std::string& name, std::string& text);
    bool ReadVariableComment(const std::string& name, std::string& text);
    bool ReadRelatedName(const std::string& name, std::string& text);
    // send integer 0, read text
    bool QueryText(int32_t code, const std::string& name, std::string& text);
    bool QueryVariableLabel(const std::string& name, std::string& text);

    // ---- tables and lists --------------------------------------------------
    bool ReadVariableShorts(const std::string& name, std::vector<uint16_t>& words,
                            int32_t code = HOST_READ_VAR_ARRAY);
    bool ReadVariableInts(const std::string& name, std::vector<uint32_t>& dwords);
    bool ReadIntList(int32_t code, const std::string& name, std::vector<int32_t>& values);
    // The answer as Calvane filled it; with acceptNoBuffer a successful call
    // that hands no buffer is an answer too (the caller checks it).
    bool ReadVariableArrayRaw(const std::string& name, Reply& raw, bool acceptNoBuffer = false);
    bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum);
    bool ReadVariableLinkPair(const std::string& name, int32_t& first, int32_t& second);
    bool ReadTextLines(const std::string& name, std::vector<std::string>& lines, int32_t code,
                       int32_t sentValue = -1);

    // ---- sends ------------------------------------------------------------
    bool WriteVariableInt(const std::string& name, int32_t code, int32_t value);
    bool TriggerVariable(const std::string& name, int32_t value = -1);
    bool RequestMachineReset();
    bool RefuseSave();
    bool QueryMode(int32_t& value);  // sends the value, answer replaces it
    bool SendReadInt(int32_t code, const std::string& name, int32_t& value);
    bool SendData(int32_t code, const std::string& name, const std::vector<uint8_t>& block);
    bool WriteVariableShorts(const std::vector<uint16_t>& words, const std::string& name);
    bool WriteVariableText(const std::string& text, const std::string& name);
    bool WriteVariableLabel(const std::string& name, const std::string& text);
    bool WriteTextLines(const std::string& name, const std::vector<std::string>& lines, int32_t code);
    bool FormatValueText(const std::string& name, int32_t value, int32_t width, int32_t precision,
                         std::string& text);
    bool FormatValueTextEx(const std::string& name, int32_t value, int32_t width, int32_t precision,
                           int32_t mode, std::string& text);

    // ---- end of action (silent) -------------------------------------------
    void NotifyActionDone();                         // with m_strSession
    void NotifyActionDone(const std::string& name);  // a refused action's own name

    // ---- silent wrappers --------------------------------------------------
    bool GetHostConstant(const std::string& name, int32_t& value);
    // The constant's value, or its fallback when the host does not know it.
    int32_t GetHostConstant(const HostConstant& constant);
    bool VariableExists(const std::string& name);
    int32_t SendRecordReadInt(int32_t code, const std::string& name);
    std::wstring GetMachineName();
    bool GetVariableName(int32_t id, std::string& name);
    bool GetVariableList(std::vector<std::string>& names);

    // ---- composite operations ---------------------------------------------
    int GetVariableSign(const std::string& name, bool flag);
    int32_t ReadVariableIdIfExists(const std::string& name);
    // Connected: true. Otherwise box "<machine>\n" + string 17011 and the end
    // of the action.
    bool CheckMachineConnected();

    // ---- boxes -----------------------------------------------------------
    void ShowHostError(int32_t code);
    // Box of the machine name, a new line and a text (stop icon).
    void ShowMachineError(const std::wstring& text);
    void ShowMachineError(uint32_t stringId);

private:
    bool CommitNothing() const;
    bool RunEditorModal(platform::CDialog* dialog, std::unique_ptr<platform::CDialog>* owned);
    void CloseEditAction(CEditAction& action);

    std::vector<std::unique_ptr<CEditAction>> m_actions;
    CEditAction* m_pAction;
    platform::CDialog* m_pDialog = nullptr;  // the open modal editor, not owned
};

}  // namespace calvane
