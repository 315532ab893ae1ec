// The PID setting: one setting holds a whole set of PIDs, each with its own
// configuration table, target map, check states and report section. The
// setting loads the set named by RUN, labels the PID variables, checks every
// PID and re-checks single PIDs on Calvane's change notices, sends the PID
// variables on connection and routes an edit to the PID's editor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "pid_check.h"
#include "pid_rules.h"
#include "pid_tables.h"
#include "pid_ids.h"

namespace calvane::platform {
class CDialog;
}

namespace pid {

// String ids of the setting.
inline constexpr uint32_t kTextMajorError = IDS_MAJOR_ERROR;
inline constexpr uint32_t kTextNotReceived = IDS_NOT_RECEIVED;
inline constexpr uint32_t kTextFormat = 17015;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextPidTitle = IDS_PID_TITLE;

// Value texts.
inline constexpr uint32_t kTextAboveMaximum = IDS_ABOVE_MAXIMUM;
inline constexpr uint32_t kTextBelowMinimum = IDS_BELOW_MINIMUM;
inline constexpr uint32_t kTextInactive = IDS_INACTIVE;
inline constexpr uint32_t kTextFormatRefused = IDS_FORMAT_REFUSED;
inline constexpr uint32_t kTextResetLet = IDS_RESET_LET;
inline constexpr uint32_t kTextResetReset = IDS_RESET_RESET;
inline constexpr uint32_t kTextResetError = IDS_RESET_ERROR;
inline constexpr uint32_t kTextToStable = IDS_TO_STABLE;
inline constexpr uint32_t kTextToLet = IDS_TO_LET;
inline constexpr uint32_t kTextToReset = IDS_TO_RESET;

// The text id of an integral reset state (transition 0) or of an integral
// reset transition (transition non-zero).
uint32_t ResetStateTextId(int32_t raw, int32_t transition);

// The map-scale editor of one PID map: where its scale ids stand in the
// configuration table (-1: the axis is fixed to fixedVertical) and the
// editor's title.
struct MapEditTarget {
    int verticalWord = -1;
    int horizontalWord = -1;
    std::string fixedVertical;
    std::string fixedHorizontal;
    std::wstring title;
};

class CPidInstance : public calvane::CSettingInstance {
public:
    CPidInstance(int32_t index, calvane::CPluginApp* app);

    int m_bSyncPending = 0;    // a connection send waits for every configuration to pass
    int32_t m_nSessionPid = -1;  // the PID of the open edit action
    int32_t m_nEditedPid = -1;   // the PID whose editor is open, -1 when none
    MapEditTarget m_mapEdit;  // the map the open map-scale edit concerns

    // Per PID, indexed by the PID number.
    std::vector<int32_t> m_targetMapIds, m_setpointIds, m_deviationIds;
    std::vector<int32_t> m_loopIds, m_linkedLoopIds;
    std::vector<int> m_configStates, m_mapStates;
    std::vector<std::vector<uint16_t>> m_configTables, m_targetMaps;
    std::vector<std::string> m_configNames, m_targetMapNames, m_propMapNames, m_diffMapNames, m_incMapNames,
        m_resetMapNames, m_statusNames, m_setpointNames, m_deviationNames, m_extraNames1, m_extraNames2,
        m_extraNames3, m_extraNames4, m_loopNames;
    std::vector<CPidCommandRule> m_commandRules, m_linkRules;

    // ---- lifecycle ----------------------------------------------------------
    // RUN's load: the set table and the labels; the report gets one section
    // per PID.
    bool Load(const std::string& name) override;
    // Every PID's check (CheckAllPids).
    void Check() override;
    void ReleaseData() override;
    // One section per PID, headed by its configuration table's label.
    calvane::ReportItems ReportSections(size_t report) override;
    // FEM and ERR: the configuration table of the session's PID.
    bool IsTableName(const std::string& name) const override;

    // CLS: an invalid PID refuses the save after it.
    bool FaultyAtClose() const override { return !AllPidsValid(); }
    void OnSave(const std::string& name) override;
    void OnValueChanged(const std::string& name) override;
    void OnMapChanged(const std::string& name);
    void OnConnect(const std::string& name) override;
    void RunEditor() override;  // DEB once accepted: BeginPid
    // RST: the session's PID is checked when a notice deferred its check.
    void RunDeferredCheck(calvane::CEditAction& action) override;
    void OnEditReset(calvane::CEditAction& /*action*/) override { m_nEditedPid = -1; }

    bool ParseSetTable(const std::string& name);
    bool BuildPidLabels();
    bool AllPidsValid() const;
    void SyncOnConnect();

    // ---- checks ---------------------------------------------------------------
    bool CheckAllPids();
    bool CheckPid(size_t p);
    bool CheckTargetMap(size_t p);
    void UpdateMapScaleVariables(size_t p);
    void WriteStatusText(size_t p);

    // ---- edit road --------------------------------------------------------------
    void BeginPid(const std::string& name);
    void EditPidConfiguration();
    void EditMapScales(const MapEditTarget& target);
    void RunPidDialog();
    void RunMapDialog(const MapEditTarget& target);
    // The editors' OK: writes the edited table of the session's PID when it
    // changed; false when a refused write ended the action.
    bool WritePidTable(const std::vector<uint16_t>& edited);
    // Runs an editor of the session's PID modally; after OK the framework's
    // commit sends the written table, or ends the action.
    void RunModalEditor(calvane::platform::CDialog& dialog);

    // ---- lookups ----------------------------------------------------------------
    int32_t FindConfigPid(const std::string& name) const { return FindItemIndex(m_configNames, name); }
    bool ReloadConfigTable(size_t p);
    bool ReloadTargetMap(size_t p);

    UserLists Lists() const { return {m_lstSel, m_lstRme, m_lstRxc}; }

    // ---- value texts ------------------------------------------------------------
    // Eight-character texts of the PID values, in the units of the PID's
    // looping target variable, each in a new block for the host; they read
    // the per-PID lists only.
    const char* FormatMapSetpoint(int32_t mapId, int32_t raw, int32_t delta);  // a target map cell
    const char* FormatSetpoint(int32_t id, int32_t raw, int32_t delta);        // a setpoint
    const char* FormatDelta(int32_t id, int32_t raw, int32_t ignored);         // a deviation
    const char* FormatSetpointOfPid(int32_t p, int32_t raw);
    const char* FormatDeltaOfPid(int32_t p, int32_t raw);
    int32_t FindSetpointPid(int32_t id) const { return FindId(m_setpointIds, id); }
    int32_t FindDeviationPid(int32_t id) const { return FindId(m_deviationIds, id); }

private:
    static int32_t FindId(const std::vector<int32_t>& ids, int32_t id);
    // True when PID p exists and has a looping target variable.
    bool HasLoop(int32_t p) const;
    // The raw value as the looping target variable of PID p shows it.
    std::string FormatByLoop(int32_t p, int32_t raw, bool delta);
    // The limit check of a setpoint, then its absolute text.
    std::string FormatLimited(int32_t p, int32_t raw);
    // The PID a setpoint or deviation id stands for, directly or through the
    // link records of a map variable; -1 when none.
    int32_t ResolveValuePid(int32_t id, const std::vector<int32_t>& ids);
    void ClearPids();
    bool ReadEntryText(int32_t id, std::vector<CPidCommandRule>& rules);
    void WriteMark(const std::string& name, ErrorMark mark);
    void SetSection(size_t p, const std::wstring& text);
    // "<label>\n" of a variable (read by sending 0), or "" when it has none.
    // The edit gate on the session PID's configuration state; true: open.
    bool EditAllowed();
};

}  // namespace pid
