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

namespace calvane::platform {
class CDialog;
}

namespace pid {

// String ids of the setting.
inline constexpr uint32_t kTextMajorError = 17014;
inline constexpr uint32_t kTextNotReceived = 17017;
inline constexpr uint32_t kTextFormat = 17015;
inline constexpr uint32_t kTextReportTitle = 17100;
inline constexpr uint32_t kTextPidTitle = 17200;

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
    calvane::platform::CDialog* m_pPidDialog = nullptr;
    calvane::platform::CDialog* m_pMapDialog = nullptr;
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
    // FEM and ERR: the configuration table of the session's PID.
    bool IsTableName(const std::string& name) const override;

    void OnClose(const std::string& name) override;
    void OnSave(const std::string& name) override;
    void OnValueChanged(const std::string& name) override;
    void OnMapChanged(const std::string& name);
    void OnConnect(const std::string& name) override;
    void RunEditor() override;  // DEB once accepted: BeginPid
    void OnTransmitEnd(const std::string& name) override;
    void OnReset(const std::string& name) override;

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
    // After the editors' OK: sends a written table, or ends the action.
    void ActivateConfiguration();
    void AbortPid();
    void OnPidSent(const std::string& name);

    // ---- lookups ----------------------------------------------------------------
    int32_t FindConfigPid(const std::string& name) const { return FindItemIndex(m_configNames, name); }
    bool ReloadConfigTable(size_t p);
    bool ReloadTargetMap(size_t p);

    UserLists Lists() const { return {m_lstSel, m_lstRme, m_lstRxc}; }

private:
    void ClearPids();
    bool ReadEntryText(int32_t id, std::vector<CPidCommandRule>& rules);
    void WriteMark(const std::string& name, ErrorMark mark);
    void SetSection(size_t p, const std::wstring& text);
    // "<label>\n" of a variable (read by sending 0), or "" when it has none.
    // The edit gate on the session PID's configuration state; true: open.
    bool EditAllowed();
};

}  // namespace pid
