// The gear box setting: the descriptor named by RUN, the gear box table and
// the sensor-configuration table, the check with its scale bindings and
// error mark, the command text that switches host entries on and off, the
// edit action and the map-scale action of the six gear maps.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"
#include "calvane/framework/map_scale.h"
#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"
#include "gea_ids.h"
#include "gea_map_scale.h"
#include "gea_tables.h"

namespace gea {

// The plug-in's own flag: a map-scale action is open.
inline constexpr uint32_t SF_SCALE_SESSION = calvane::SF_PLUGIN_FIRST;

// String ids of the setting.
inline constexpr uint32_t kTextMajorError = IDS_MAJOR_ERROR;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextEditorTitle = IDS_EDITOR_TITLE;
inline constexpr uint32_t kTextFormatUnknown = IDS_FORMAT_UNKNOWN;
inline constexpr uint32_t kTextNotReceived = IDS_NOT_RECEIVED;

// The templates of the setting's windows.
inline constexpr int kReportTemplate = IDD_REPORT;
inline constexpr int kReportList = IDC_REPORT_LIST;

// The map-scale action of the gear box: texts 17402 and 17401; an action
// of its own kind, with its own flag and its own verbs (DEBECHGEA ...).
inline const calvane::MapScaleActionOptions kScaleAction = GearMapScaleActionOptions();
inline constexpr calvane::EditActionKind kScaleKind = [] {
    calvane::EditActionKind kind;
    kind.sessionBit = SF_SCALE_SESSION;
    kind.resetClearMask = calvane::SF_CALIBRATE_PENDING | SF_SCALE_SESSION | calvane::SF_RESET_NEEDED | calvane::SF_CHANGED;
    kind.settingVerbs = false;
    return kind;
}();

// The command-text keywords of the gear box: "CN0" (the rule's mask) and the
// FNC, SUP and DAT names, each kept only when the host confirms it.
calvane::framework::CommandKeywordSet GearboxCommandKeywords();

class CGeaInstance : public calvane::CSettingInstance {
public:
    CGeaInstance(int32_t index, calvane::CPluginApp* app);

    // Access: level at most 5 gives the full editor and the map-scale
    // action; at most 4 (m_bFullAccess) the unrestricted input lists.
    bool m_bFullEditor = false;
    bool m_bPositionKnown = false;
    int m_nScaleMap = -1;  // 0 to 5 while a map-scale action has found its map
    calvane::CEditAction& m_scale;  // the map-scale action
    uint32_t m_nMaxGears = 0;
    uint32_t m_nAllowedSwitchKinds = 0;
    uint32_t m_nSwitchKind = kKindNoInput;
    uint32_t m_nPositionKind = kKindNoInput;
    int32_t m_liveLevel = 0;
    int32_t m_nPositionId = -1, m_nSwitchId = -1, m_nSwitchSourceId = -1, m_nPositionSourceId = -1;
    std::string m_strSensorTable, m_strPositionInput, m_strSwitchInput, m_strSwitchSource, m_strPositionSource,
        m_strLevelVar;
    std::array<std::string, kMapCount> m_strMap;
    std::vector<uint16_t> m_sensorTable;
    std::vector<calvane::framework::CCommandRule> m_rules;

    // ---- the framework's hooks ----------------------------------------------
    bool Load(const std::string& name) override;
    void Check() override;
    void ReleaseData() override;
    std::string GetSensorTableName() const override { return m_strSensorTable; }
    bool ReloadSensorTable() override;
    void ApplySensorTable() override { ReadInputKinds(); }
    // DEB after its acceptance: the data test, then the editor.
    void RunEditor() override;
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;
    void OnTimer(const std::string& name) override;

    // ---- the gear box's own operations ------------------------------------------
    // The descriptor and its tables; false when anything required is missing.
    bool ReadDescriptor(const std::string& name);
    // The command text of a descriptor word 1 name into m_rules.
    bool ParseCommandTable(const calvane::Reply& text);
    // The kinds of the two inputs from m_sensorTable; 1 when it was usable.
    int ReadInputKinds();
    // The homogeneity control and its outputs; 1 when the table passed.
    int CheckGearboxTable();
    // Every rule's names switched on or off by the check's outcome.
    void ApplyCommandTable(uint16_t kind, bool ready);

    // ---- the edit action's own verbs -------------------------------------------
    void OnLevelChanged(const std::string& name);  // NIV
    void OnDisconnect(const std::string& name);    // DEC

    // ---- the map-scale action ---------------------------------------------------
    void BeginScale(const std::string& name);      // DEBECHGEA
    void OnScaleReset(const std::string& name);    // RSTECHGEA
    void EndScale(const std::string& name);        // FEMECHGEA
    void OnScaleError(const std::string& name);    // ERRECHGEA
    // The map of an action: its related name, else the part of its name after
    // the first "_", compared with the six map names; -1 when none.
    int FindScaleMap(const std::string& action);
    // The map-scale dialog on the map m_nScaleMap, modal; the commit's result
    // after OK, 0 after Cancel.
    int OpenScaleDialog();
};

}  // namespace gea
