// The display object of one slot: the machine configuration and the tuning
// list, each shown read-only in a modal dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"

namespace etapnl {

class COxaCalEtaDialog;
class COxaCalLstDialog;

// Flags of the open dialog actions (in m_nFlags).
inline constexpr uint32_t ETA_CONFIG_OPEN = calvane::SF_PLUGIN_FIRST;      // configuration dialog
inline constexpr uint32_t ETA_LIST_OPEN = calvane::SF_PLUGIN_FIRST << 1;  // tuning list

class CEtaInstance : public calvane::CSettingInstance {
public:
    CEtaInstance(int32_t index, calvane::CPluginApp* app);

    int32_t m_nSensorMask = 0;   // VALUSER_LSTSEN
    int32_t m_nCommandMask = 0;  // VALUSER_LSTCMD
    std::string m_strAction;     // the open action's name
    COxaCalEtaDialog* m_pConfigDialog = nullptr;
    COxaCalLstDialog* m_pListDialog = nullptr;
    std::vector<uint16_t> m_sensorTable;    // measurement configuration, empty when not found
    std::vector<uint16_t> m_outputSummary;  // auxiliary output summary, empty when not found

    // The creating exports.
    void ShowConfiguration(const std::string& name);  // DEBSETETA
    void ShowTuningData(const std::string& name);     // DEBSETLST
    // The reset exports: end the action of that name.
    void EndConfiguration(const std::string& name);  // RSTSETETA
    void EndTuningData(const std::string& name);     // RSTSETLST

    void ReadSelectionMasks();
    std::string FindSensorConfigVariable();
    std::string FindCommandConfigVariable();
    // 1 received, -1 faulty, 0 otherwise (also for an absent variable).
    int GetVariableStatusClass(const std::string& name);
    // The advance map's text at (a, b); false after a failed read.
    bool ReadAdvanceMap(int32_t a, int32_t b, std::string& text);

    // The measurement configuration and the summary, when usable.
    bool SensorTableUsable() const;
    bool SummaryUsable() const;
    // A record of the measurement configuration carries the variable and
    // a measurement type of a configured kind.
    bool IsConfiguredMeasurement(const std::string& name);
    // A record carries the variable with a type other than "none".
    bool HasMeasurementRecord(const std::string& name);
    bool SummaryLists(uint16_t code) const;
    // The summary's records: {code, output table id}.
    std::vector<std::pair<uint16_t, int32_t>> SummaryRecords() const;

private:
    // Refuses a DEB while a dialog action is open; true when refused.
    bool RefuseWhileOpen(const std::string& name);
    std::string FindConfigVariable(int32_t mask);
    void ShowConfigurationModal();
    void ShowTuningDataModal();
};

}  // namespace etapnl
