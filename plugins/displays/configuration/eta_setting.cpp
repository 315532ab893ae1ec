#include "eta_setting.h"

#include <memory>

#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/windows.h"
#include "eta_dialogs.h"
#include "eta_ids.h"

namespace etapnl {

namespace cp = calvane::platform;

namespace {

constexpr uint32_t IDS_ACTION_RUNNING = 17010;
constexpr size_t kSensorRecordWords = 16;
constexpr size_t kSummaryRecordWords = 3;
// The measurement kinds that count as configured.
constexpr uint32_t kConfiguredKinds = 0x71FC;
constexpr uint16_t kNoMeasurement = 0xFFFF;

int32_t IdAt(const std::vector<uint16_t>& words, size_t i) {
    return static_cast<int32_t>(uint32_t{words[i]} | (uint32_t{words[i + 1]} << 16));
}

}  // namespace

CEtaInstance::CEtaInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.reportWindow = false;
}

bool CEtaInstance::RefuseWhileOpen(const std::string& name) {
    if ((m_nFlags & (ETA_CONFIG_OPEN | ETA_LIST_OPEN)) == 0) return false;
    ShowMachineError(IDS_ACTION_RUNNING);
    NotifyActionDone(name);
    return true;
}

void CEtaInstance::ShowConfiguration(const std::string& name) {
    if (RefuseWhileOpen(name)) return;
    m_nFlags = (m_nFlags & ~ETA_LIST_OPEN) | ETA_CONFIG_OPEN;
    m_strAction = name;
    ReadSelectionMasks();
    m_sensorTable.clear();
    const std::string sensors = FindSensorConfigVariable();
    if (!sensors.empty() && GetVariableStatusClass(sensors) == 1 && !ReadVariableShorts(sensors, m_sensorTable))
        m_sensorTable.clear();
    m_outputSummary.clear();
    const std::string summary = FindCommandConfigVariable();
    if (!summary.empty() && GetVariableStatusClass(summary) == 1 && !ReadVariableShorts(summary, m_outputSummary))
        m_outputSummary.clear();
    ShowConfigurationModal();
}

void CEtaInstance::ShowTuningData(const std::string& name) {
    if (RefuseWhileOpen(name)) return;
    m_nFlags = (m_nFlags & ~ETA_CONFIG_OPEN) | ETA_LIST_OPEN;
    m_strAction = name;
    ReadSelectionMasks();
    ShowTuningDataModal();
}

namespace {

// Points a member at an object for a scope and puts the old value back on
// every way out of it.
template <class T>
class ScopedPointer {
public:
    ScopedPointer(T*& slot, T* value) : slot_(slot), previous_(slot) { slot_ = value; }
    ~ScopedPointer() { slot_ = previous_; }
    ScopedPointer(const ScopedPointer&) = delete;
    ScopedPointer& operator=(const ScopedPointer&) = delete;

private:
    T*& slot_;
    T* previous_;
};

}  // namespace

// The action ends with the name it was accepted under, even when a reset and
// a new action came while its dialog was closing.
void CEtaInstance::ShowConfigurationModal() {
    const std::string action = m_strAction;
    auto dialog = std::make_unique<COxaCalEtaDialog>(
        cp::AfxGetMainWnd(), this, calvane::LoadResString(IDS_CONFIG_TITLE) + L" " + m_strMachine);
    {
        // The pointer never outlives the dialog, also when the dialog's run fails.
        const ScopedPointer<COxaCalEtaDialog> open(m_pConfigDialog, dialog.get());
        dialog->DoModal();
    }
    dialog.reset();
    NotifyActionDone(action);
}

void CEtaInstance::ShowTuningDataModal() {
    const std::string action = m_strAction;
    auto dialog = std::make_unique<COxaCalLstDialog>(
        cp::AfxGetMainWnd(), this, calvane::LoadResString(IDS_TUNING_TITLE) + L" " + m_strMachine);
    {
        // The pointer never outlives the dialog, also when the dialog's run fails.
        const ScopedPointer<COxaCalLstDialog> open(m_pListDialog, dialog.get());
        dialog->DoModal();
    }
    dialog.reset();
    NotifyActionDone(action);
}

void CEtaInstance::EndConfiguration(const std::string& name) {
    if ((m_nFlags & ETA_CONFIG_OPEN) == 0 || m_strAction != name) return;
    if (m_pConfigDialog != nullptr) m_pConfigDialog->EndDialog(cp::IDCANCEL);
    m_nFlags &= ~ETA_CONFIG_OPEN;
}

void CEtaInstance::EndTuningData(const std::string& name) {
    if ((m_nFlags & ETA_LIST_OPEN) == 0 || m_strAction != name) return;
    if (m_pListDialog != nullptr) m_pListDialog->EndDialog(cp::IDCANCEL);
    m_nFlags &= ~ETA_LIST_OPEN;
}

void CEtaInstance::ReadSelectionMasks() {
    if (!GetHostConstant("VALUSER_LSTSEN", m_nSensorMask)) m_nSensorMask = 0;
    if (!GetHostConstant("VALUSER_LSTCMD", m_nCommandMask)) m_nCommandMask = 0;
}

std::string CEtaInstance::FindSensorConfigVariable() { return FindConfigVariable(m_nSensorMask); }
std::string CEtaInstance::FindCommandConfigVariable() { return FindConfigVariable(m_nCommandMask); }

std::string CEtaInstance::FindConfigVariable(int32_t mask) {
    if (mask == 0) return {};
    std::vector<std::string> names;
    if (!GetVariableList(names)) return {};
    for (const auto& name : names) {
        int32_t kind = 0, b = 0, a = 0, category = 0;
        if (!ReadInt(calvane::HOST_READ_VAR_KIND, name, kind) || kind != 1) continue;
        if (!ReadVariableAttrB(name, b) || b == 0 || !ReadVariableAttrA(name, a) || a == 0) continue;
        if (ReadVariableCategory(name, category) && (category & mask) != 0) return name;
    }
    return {};
}

int CEtaInstance::GetVariableStatusClass(const std::string& name) {
    if (!VariableExists(name)) return 0;
    int32_t flags = 0;
    if (!ReadVariableFlags(name, flags)) flags = 0x20000000;
    const uint32_t status = static_cast<uint32_t>(flags) & calvane::STATUS_CLASS_MASK;
    if (status == 0x80000000u) return 1;
    if (status == 0x40000000u || status == 0x88000000u) return -1;
    return 0;
}

bool CEtaInstance::ReadAdvanceMap(int32_t a, int32_t b, std::string& text) {
    calvane::Reply reply;
    const int32_t point = static_cast<int32_t>(static_cast<uint32_t>(b) + static_cast<uint32_t>(a) * 65536u);
    if (Call(calvane::HOST_READ_VAR_31, "AVANCE_RPMH_0", calvane::Sent::Int(point), calvane::Shape::Text, &reply) != 0)
        return false;
    text = reply.Text();
    return true;
}

bool CEtaInstance::SensorTableUsable() const {
    return m_sensorTable.size() > 1 && (m_sensorTable.size() - 1) % kSensorRecordWords == 0;
}

bool CEtaInstance::SummaryUsable() const {
    return !m_outputSummary.empty() && (m_outputSummary.size() - 1) % kSummaryRecordWords == 0;
}

bool CEtaInstance::IsConfiguredMeasurement(const std::string& name) {
    if (!SensorTableUsable()) return false;
    for (size_t r = 1; r + kSensorRecordWords <= m_sensorTable.size(); r += kSensorRecordWords) {
        const uint16_t code = m_sensorTable[r + 6];
        if (code < 256 || (calvane::framework::ClassifyBy256(code) & kConfiguredKinds) == 0) continue;
        std::string found;
        if (GetVariableName(IdAt(m_sensorTable, r), found) && found == name) return true;
    }
    return false;
}

bool CEtaInstance::HasMeasurementRecord(const std::string& name) {
    if (!SensorTableUsable()) return false;
    for (size_t r = 1; r + kSensorRecordWords <= m_sensorTable.size(); r += kSensorRecordWords) {
        if (m_sensorTable[r + 6] == kNoMeasurement) continue;
        std::string found;
        if (GetVariableName(IdAt(m_sensorTable, r), found) && found == name) return true;
    }
    return false;
}

std::vector<std::pair<uint16_t, int32_t>> CEtaInstance::SummaryRecords() const {
    std::vector<std::pair<uint16_t, int32_t>> records;
    if (!SummaryUsable()) return records;
    for (size_t r = 1; r + kSummaryRecordWords <= m_outputSummary.size(); r += kSummaryRecordWords)
        records.emplace_back(m_outputSummary[r], IdAt(m_outputSummary, r + 1));
    return records;
}

bool CEtaInstance::SummaryLists(uint16_t code) const {
    for (const auto& [c, id] : SummaryRecords())
        if (c == code) return true;
    return false;
}

}  // namespace etapnl
