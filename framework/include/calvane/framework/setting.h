// The setting object of one slot: its common part and the host-call
// wrappers through which a setting talks to Calvane.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/host_link.h"
#include "calvane/framework/report.h"
#include "calvane/protocol.h"

namespace calvane::platform {
class CDialog;
class CWnd;
}

namespace calvane {

class CPluginApp;

// Flag word of a setting's life. Bits from 0x80 up belong to each plug-in.
inline constexpr uint32_t SF_CHECKED = 0x1;            // the data were found faulty
inline constexpr uint32_t SF_RUNNING = 0x2;            // RUN succeeded, CLS not yet received
inline constexpr uint32_t SF_BUSY = 0x4;               // RUN or CLS in progress
inline constexpr uint32_t SF_CALIBRATE_PENDING = 0x8;  // a re-check was deferred during an edit
inline constexpr uint32_t SF_SESSION_OPEN = 0x10;      // an edit action is open
inline constexpr uint32_t SF_RESET_NEEDED = 0x20;      // the change needs a machine reset
inline constexpr uint32_t SF_CHANGED = 0x40;           // an edited table was written, awaits transmission
inline constexpr uint32_t SF_PLUGIN_FIRST = 0x80;

// Check state of a setting or item.
inline constexpr int CHECK_NOT_RECEIVED = -2;
inline constexpr int CHECK_FORMAT_WRONG = -1;
inline constexpr int CHECK_FAULTY = 0;
inline constexpr int CHECK_GOOD = 1;

// The first slot index of a setting bound to a live machine: the slots below
// hold Calpacks without one, which neither transmit nor send their tables.
inline constexpr int32_t kFirstLiveIndex = 8;

// The flags that the reset verb clears by default.
inline constexpr uint32_t SF_RESET_MASK = SF_CALIBRATE_PENDING | SF_SESSION_OPEN | SF_RESET_NEEDED | SF_CHANGED;

// User lists: host constants read at RUN into the category masks.
inline constexpr uint32_t UL_SEL = 0x1;   // VALUSER_LSTSEL -> m_lstSel
inline constexpr uint32_t UL_SXC = 0x2;   // VALUSER_LSTSXC -> m_lstSxc
inline constexpr uint32_t UL_PIL = 0x4;   // VALUSER_LSTPIL -> m_lstPil
inline constexpr uint32_t UL_PID = 0x8;   // VALUSER_LSTPID -> m_lstPid
inline constexpr uint32_t UL_RME = 0x10;  // VALUSER_LSTRME -> m_lstRme
inline constexpr uint32_t UL_RXC = 0x20;  // VALUSER_LSTRXC -> m_lstRxc
inline constexpr uint32_t UL_BASIC = UL_SEL | UL_SXC | UL_PIL | UL_PID;
inline constexpr uint32_t UL_ALL = UL_BASIC | UL_RME | UL_RXC;

// The builds of the common operations that differ between plug-ins. A
// plug-in sets its choices once, in its setting constructor (m_options).
struct SettingOptions {
    // Texts (the report's title text is report.titleTextId).
    uint32_t majorErrorText = 17014;   // failed RUN, save refused after one, DEB while not running
    uint32_t busyText = 17010;         // a second edit while one is open
    uint32_t formatText = 17015;       // edit refused: table format not recognised
    uint32_t notReceivedText = 17016;  // edit refused: data not received

    // Report window; false: the setting has none (the display plug-ins).
    bool reportWindow = true;
    ReportOptions report;

    // Preparation at RUN.
    enum class Prepare {
        Basic,        // report dropped, machine name, access levels when asked for
        UserLists,    // Basic, then the user lists (ReadUserLists)
        UserListsEx,  // ReadUserListsEx: full access, written items cleared, all six lists
    };
    Prepare prepare = Prepare::Basic;
    bool accessLevels = false;          // m_bAccessLevel4 and m_bAccessLevel5 from HOST_QUERY_MODE
    bool askModeTwice = false;          // one HOST_QUERY_MODE per access flag
    bool level5AskedFirst = false;      // askModeTwice: the first answer sets m_bAccessLevel5, the second 4
    bool fullAccess = false;            // UserLists: m_bFullAccess from HOST_QUERY_MODE
    uint32_t userLists = UL_BASIC;      // which lists UserLists reads
    uint32_t requiredLists = UL_BASIC;  // the preparation fails while one of these is 0

    // Edit gate: which check states refuse an edit.
    enum class EditGate {
        NotReceivedOrFormat,  // -2 (notReceivedText) and -1 (formatText) refuse
        NotReceived,          // only -2 refuses
        None,                 // no state refuses: the plug-in's RunEditor makes its own test
    };
    EditGate editGate = EditGate::NotReceivedOrFormat;

    // The edit gate's third build: the check state of the edited item
    // (m_lstItemCheck; an item past the list counts as not received) refuses
    // on -2 and -1.
    bool gateOnItem = false;
    // Refusal boxes of the gate carry the label of the edited variable and a
    // new line after the machine name (left out when it cannot be read).
    bool refusalLabelLine = false;

    // A second DEB while an edit is open is refused (busyText; the new
    // action ends, the open one keeps its name and dialog). With this set
    // and no dialog of the setting open, the edit opens again under the new
    // name after the same box instead.
    bool reopenEditWhileOpen = false;
    // A second DEB that carries the open edit's own name shows busyText and
    // ends nothing: the open action goes on under that name.
    bool keepSameNameEdit = false;
    // DEB names an item: HOST_READ_RELATED_NAME of the action's name is
    // looked up among EditItemNames().
    bool editNamesItem = false;
    // Editor title: the label of the edited item's variable (dialogTitleText
    // when unreadable) instead of dialogTitleText; then " " + machine name.
    bool titleByItem = false;
    // The label lines of the refusal and ERR boxes are read as
    // QueryVariableLabel does (the integer 0 sent) instead of the plain read.
    bool labelByQuery = false;
    uint32_t dialogTitleText = 17100;

    // What the edit writes back and transmits.
    enum class WriteBack {
        Table,    // the one table m_strTable (WriteConfigIfChanged)
        Items,    // every changed item of m_lstItems (WriteItemsIfChanged, m_nSettledMask)
        OneItem,  // the one item the DEB named (WriteItemIfChanged, m_nItemMask)
    };
    WriteBack writeBack = WriteBack::Table;
    // Items write-back: a written item sets SF_CHANGED. Off for a plug-in
    // that gives that bit a meaning of its own (m_nSettledMask tells what
    // changed).
    bool itemsMarkChanged = true;

    // Which ERR names act on the open transmission.
    enum class TransmitErrorMatch {
        TableName,  // the table variable (IsTableName)
        AnyName,    // any name while the edit is open
        Item,       // the item of m_nItemMask; the box carries its label line
    };
    TransmitErrorMatch transmitErrorMatch = TransmitErrorMatch::TableName;

    // Transmission and machine reset texts.
    uint32_t transmitErrorText = 17012;  // ERR, first line
    uint32_t actionAbortedText = 17013;  // ERR, last line
    uint32_t resetFailedText = 18100;
    uint32_t resetQuestionText = 18101;
    uint32_t engineRunningText = 18102;

    // The flags that RST clears (the deceleration cutoff keeps SF_CHANGED: 0x38).
    uint32_t resetClearMask = SF_RESET_MASK;

    // Change notices. A non-zero bit: while set, the notice only clears it
    // (the plug-in sets it before writing the variable itself).
    uint32_t valueSkipBit = 0;  // VAL
    uint32_t verSkipBit = 0;    // VER
    // VAL: while this bit is set, the notice re-reads the table or item and
    // stops there, without a check (the plug-in sets it while it rewrites
    // its own tables).
    uint32_t valueRereadOnlyBit = 0;
    // VAL of the single table: a present table that cannot be read again
    // (its size word disagrees with its byte count, or the read is refused)
    // is a table of unknown format from then on; its copy is emptied, so
    // that the check reports its format message and marks it, and SAV
    // refuses the save. Off: the old copy stays as if still good.
    bool unreadableTableUnknown = false;
    // VAL concerns items (m_lstItems): the item of that name is re-read alone.
    bool itemWise = false;
};

// Where the open edit action stands (meaningful while SF_SESSION_OPEN is
// set): the plug-in's side of the action, so that it is ended exactly once.
enum class EditStage {
    None,          // no edit action
    Editing,       // accepted; the editor runs or its OK is being applied
    Transmitting,  // the commit sent the data; FEM or ERR ends the action
    Ended,         // the plug-in has ended the action; RST closes the session
};

class CSettingInstance {
public:
    CSettingInstance(int32_t index, CPluginApp* app);
    virtual ~CSettingInstance();

    CSettingInstance(const CSettingInstance&) = delete;
    CSettingInstance& operator=(const CSettingInstance&) = delete;

    // ---- common part -------------------------------------------------------
    CPluginApp* m_pApp;
    int32_t m_nIndex;
    int32_t m_nHostState = -1;
    uint32_t m_nFlags = 0;
    int m_nCheck = CHECK_NOT_RECEIVED;
    // From the acceptance of an edit until its OK was applied, or RST; while
    // set, value changes defer their check to RST.
    bool m_bEditing = false;
    std::string m_strCommand;  // the RUN name: CLS and SAV compare with it
    std::string m_strTable;    // the table variable found by Load: VAL, FEM and ERR compare with it
    std::string m_strSession;  // the DEB name: the open action
    std::wstring m_strMachine = L"Machine";
    platform::CDialog* m_pDialog = nullptr;     // the open modal editor, not owned
    std::unique_ptr<COxaReportBase> m_pReport;  // the report window, owned
    std::vector<uint16_t> m_config;             // the setting's table as last read

    // Access flags: HOST_QUERY_MODE answered at most 4, at most 5.
    bool m_bAccessLevel4 = false;
    bool m_bAccessLevel5 = false;
    bool m_bFullAccess = false;
    // User lists: category masks.
    int32_t m_lstSel = 0, m_lstSxc = 0, m_lstPil = 0, m_lstPid = 0, m_lstRme = 0, m_lstRxc = 0;

    // Multi-item settings: item table names, their check states and tables.
    std::vector<std::string> m_lstItems;
    std::vector<int32_t> m_lstItemCheck;
    std::vector<std::vector<uint16_t>> m_itemConfigs;

    // The open edit.
    EditStage m_nEditStage = EditStage::None;
    // The flag that marks the open edit action: SF_SESSION_OPEN, or a
    // plug-in's own bit for an action of its own (the gear box's map-scale
    // action); the write-back, the commit, FEM, ERR and the end of the action
    // test it.
    uint32_t m_nSessionBit = SF_SESSION_OPEN;
    int32_t m_nEditItem = -1;     // the item a DEB named (-1: none)
    uint32_t m_nSettledMask = 0;  // bit i: item i needs no transmission (unchanged, or its FEM came)
    uint32_t m_nItemMask = 0;     // item-wise edit: 1 << the edited item

    SettingOptions m_options;

    // ---- hooks of the plug-in ----------------------------------------------
    // Reads and parses the setting's tables from the variable named by RUN
    // and sets m_strTable; false when anything needed is missing or bad.
    virtual bool Load(const std::string& name);
    // The homogeneity control: the check state, with the report text
    // (messages joined by "\n"; empty when there is nothing to report).
    virtual int CheckTables(std::wstring& report);
    // The whole check: CheckTables, then the report text and the error mark
    // of the table variable (FinishCheck). Overridden by plug-ins whose
    // report has sections or whose marks cover several tables.
    virtual void Check();
    // Re-reads the table variable into m_config; false keeps the old copy.
    virtual bool ReloadTable();
    // CLS: frees what Load read.
    virtual void ReleaseData() {}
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
    // RST, once the application's ResetSettingAt has matched the session.
    virtual void OnReset(const std::string& name);

    // ---- lifecycle operations --------------------------------------------------
    // The preparation of RUN as m_options.prepare says; false refuses the RUN.
    bool PrepareStart();
    // The user lists of m_options.userLists; false while a required one is 0.
    bool ReadUserLists();
    // Report dropped, machine name, m_bFullAccess, written items cleared,
    // all six lists; false while one of the first four is 0.
    bool ReadUserListsEx();
    // Reads the lists `wanted` (0 when unreadable, no box); false while one
    // of `required` is 0.
    bool ReadLists(uint32_t wanted, uint32_t required);
    // DEB's gate on the check state: refuses -2 and -1 (CheckBeforeEdit) or
    // -2 alone (BeginEditIfReady), of the item when gateOnItem is set; a
    // refusal shows its box and ends the action. Otherwise runs the editor;
    // true when it ran.
    bool CheckBeforeEdit(int32_t item = -1);
    bool BeginEditIfReady(int32_t item = -1);

    // ---- edit road -----------------------------------------------------------
    // Runs the plug-in's editor modally (kept in m_pDialog). Cancel (also by
    // RST) ends the action; OK commits while the session is open.
    bool RunSettingDialog();
    // The dialog's OK, single table: writes the edited table to m_strTable
    // when it differs from m_config (SF_CHANGED); a refused write ends the
    // action. Clears m_bEditing unless the write was refused. True when the
    // edit may go on.
    bool WriteConfigIfChanged(const std::vector<uint16_t>& edited);
    // The dialog's OK, several items: writes each item of `selection` whose
    // edited table differs from m_itemConfigs and marks the others settled.
    bool WriteItemsIfChanged(const std::vector<std::vector<uint16_t>>& edited, uint32_t selection = ~0u);
    // The dialog's OK, item-wise: writes the one edited item.
    bool WriteItemIfChanged(int32_t item, const std::vector<uint16_t>& edited);
    // After the dialog's OK: ends the action at once when nothing is to be
    // sent (or index below 8, or no machine connected); otherwise asks about
    // the machine reset when needed and transmits; the action then waits
    // for FEM or ERR. False when a transmission was refused.
    bool CommitChanges();
    // Ends the open edit action (HOST_ACTION_DONE with m_strSession) once.
    void EndEditAction();
    // The variable an edit concerns: the item's, else the table's.
    std::string EditVariable(int32_t item) const;
    // "<label>\n" of a variable, or "" when it cannot be read (no box).
    std::wstring LabelLine(const std::string& name);
    // The number of items the masks cover (at most 32) and all their bits.
    uint32_t AllItemsMask() const;
    // Report creation (modeless, parent the main window of the current
    // thread, titled by report.titleTextId and the machine name) and removal.
    void CreateReport();
    void DestroyReport();
    void SetReportText(const std::wstring& text);
    // Sets m_nCheck, the report text and the error mark of m_strTable.
    void FinishCheck(int check, const std::wstring& report);
    // The error mark of a table variable for a check state: 0 for a good
    // check; 1 for -1 or 0, written only on a variable of status class
    // 0x80000000 or 0x88000000. Nothing for -2.
    void WriteErrorMark(const std::string& name, int check);

    // Name getters.
    std::string GetCommandName() const { return m_strCommand; }
    std::string GetTableName() const { return m_strTable; }
    std::string GetSessionName() const { return m_strSession; }

    // Item operations.
    static std::string GetListItemOrEmpty(const std::vector<std::string>& list, size_t i);
    static int32_t GetIntAtOrMinusOne(const std::vector<int32_t>& list, size_t i);
    static int32_t FindItemIndex(const std::vector<std::string>& list, const std::string& name);
    uint32_t FindItemMask(const std::string& name) const;  // over m_lstItems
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
};

}  // namespace calvane
