#include "dbf_setting.h"

#include <algorithm>
#include <memory>

#include "calvane/framework/map_scale.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/module.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "dbf_ids.h"
#include "dbf_map_scale.h"

namespace plgdbf {

namespace {
constexpr size_t kDescriptorWords = kDescriptorBytes / 4;
constexpr uint32_t kPidBits = 0x1E;  // MapImportBit of the four PID maps

size_t LowWord(size_t pidMap) { return kFirstInputWord + 2 * pidMap; }
}  // namespace

bool IsFuelFlowValidated(const std::vector<uint16_t>& list) {
    if (list.size() < 2 || (list.size() - 1) % 3 != 0) return false;
    for (size_t i = 1; i < list.size(); i += 3) {
        if (list[i] == kCodeFuelPressurePwm || list[i] == kCodeSyncFuelPressure) return true;
    }
    return false;
}

uint32_t InputId(const std::vector<uint16_t>& table, size_t pidMap) {
    const size_t low = LowWord(pidMap);
    if (low + 1 >= table.size() || table[low] == 0) return 0;
    return (static_cast<uint32_t>(table[low + 1]) << 16) | table[low];
}

CDbfInstance::CDbfInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.prepare.build = calvane::SettingOptions::Prepare::UserLists;
    m_options.prepare.fullAccess = true;
    m_options.report = calvane::ReportOptions::Simple(IDD_REPORT, IDC_REPORT_LIST, kTextReportTitle);
    // DEB concerns one of the PID maps; the gate's refusals name the map
    // (nothing when its label cannot be read).
    m_options.gate.namesItem = true;
    m_options.gate.labelLine = true;
    // An absent table keeps its state and mark; the mark, the scales of a
    // good table, then the report.
    m_options.check.absent = calvane::SettingOptions::CheckRoad::Absent::KeepState;
    m_options.check.order = calvane::SettingOptions::CheckRoad::Order::MarkFollowReport;
}

bool CDbfInstance::Load(const std::string& name) { return ReadCommandConfig(name); }

bool CDbfInstance::ReadCommandConfig(const std::string& name) {
    m_nImportFlags = 0;
    m_pidMapNames.clear();
    std::vector<uint32_t> descriptor;
    if (!ReadVariableInts(name, descriptor) || descriptor.size() != kDescriptorWords) return false;
    m_nFunctionListId = static_cast<int32_t>(descriptor[1]);
    if (!GetVariableName(m_nFunctionListId, m_strFunctionList)) return false;
    m_nTableId = static_cast<int32_t>(descriptor[2]);
    for (size_t i = 0; i < kMapCount; ++i) m_nMapIds[i] = static_cast<int32_t>(descriptor[3 + i]);
    std::string table;
    if (!GetVariableName(m_nTableId, table)) return false;
    m_strTable = table;
    if (!ReadVariableShorts(m_strTable, m_config)) return false;
    for (size_t i = 0; i < kMapCount; ++i) {
        if (!GetVariableName(m_nMapIds[i], m_strMap[i])) return false;
        if (!ReadVariableShorts(m_strMap[i], m_savedMaps[i])) return false;
    }
    m_pidMapNames.assign(m_strMap.begin(), m_strMap.begin() + kPidMapCount);
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

void CDbfInstance::CheckConfigTable() {
    if ((m_nImportFlags & IMPORT_RUNNING) == 0) m_savedTable = m_config;
    RunCheck(
        [this] {
            calvane::CheckOutcome outcome;
            if (m_config.size() != kTableWords || m_config[0] / 2 != kTableWords) {
                outcome.Fail(calvane::CHECK_FORMAT_WRONG, kTextSizeWrong);
            } else if (!std::equal(std::begin(kTableHeader), std::end(kTableHeader), m_config.begin() + 1)) {
                outcome.Fail(calvane::CHECK_FORMAT_WRONG, kTextStructureWrong);
            } else {
                for (size_t k = 0; k < kPidMapCount; ++k) {
                    const uint32_t id = InputId(m_config, k);
                    std::string input;
                    if (id != 0 && !GetVariableName(static_cast<int32_t>(id), input))
                        outcome.Fail(calvane::CHECK_FAULTY, kTextInputUnknown + static_cast<uint32_t>(k));
                }
            }
            return outcome;
        },
        [this](bool checked) {
            if (!checked || m_nCheck != calvane::CHECK_GOOD) return;
            // Each PID map's horizontal scale follows the table's input, as the table holds it.
            for (size_t k = 0; k < kPidMapCount; ++k) {
                const size_t low = LowWord(k);
                const uint32_t id = (static_cast<uint32_t>(m_config[low + 1]) << 16) | m_config[low];
                WriteVariableInt(m_strMap[k], calvane::HOST_SET_SCALE_Y, static_cast<int32_t>(id));
            }
        });
}

bool CDbfInstance::AcceptValueChange(const std::string& /*name*/) {
    if ((m_nImportFlags & IMPORT_RUNNING) != 0) m_nImportFlags |= IMPORT_TABLE_WRITTEN;
    return true;
}

// ---- the import guard ---------------------------------------------------------

void CDbfInstance::OnImportStart(const std::string& /*name*/) {
    if ((m_nFlags & calvane::SF_RUNNING) != 0) m_nImportFlags = IMPORT_RUNNING;
}

void CDbfInstance::OnMapWritten(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name.empty()) return;
    for (size_t i = 0; i < kMapCount; ++i) {
        if (name != m_strMap[i]) continue;
        if ((m_nImportFlags & IMPORT_RUNNING) != 0) {
            m_nImportFlags |= MapImportBit(i);
            return;
        }
        int32_t valid = 0;
        if (!ReadVariableValid(name, valid) || valid == 0) return;
        // Outside an import the new value becomes the accepted one; a failed
        // read keeps the old copy.
        std::vector<uint16_t> words;
        if (ReadVariableShorts(name, words)) m_savedMaps[i] = std::move(words);
        return;
    }
}

void CDbfInstance::OnImportEnd(const std::string& /*name*/) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || (m_nImportFlags & IMPORT_RUNNING) == 0) return;
    m_nImportFlags &= ~IMPORT_RUNNING;
    // The boxes below run a message loop: Calvane may start another import
    // meanwhile, so the guard works on what this import wrote.
    const uint32_t written = m_nImportFlags;
    std::vector<uint16_t> list;
    const bool validated = ReadVariableShorts(m_strFunctionList, list) && IsFuelFlowValidated(list);
    GuardTargetMaps(written, validated);
    if ((written & IMPORT_TABLE_WRITTEN) != 0) {
        GuardPidInputs(written, validated);
    } else {
        GuardPidMaps(written, validated);
    }
}

void CDbfInstance::GuardTargetMaps(uint32_t written, bool validated) {
    const bool loaded = (written & MapImportBit(kTargetLoaded)) != 0;
    const bool tickOver = (written & MapImportBit(kTargetTickOver)) != 0;
    if (loaded == tickOver) return;  // neither, or both together
    const size_t map = loaded ? kTargetLoaded : kTargetTickOver;
    const uint32_t offset = loaded ? 0 : 1;
    if (validated) {
        if (!SameAsSaved(map)) ShowImportBox(calvane::LoadResString(kTextTargetAlone + offset));
        return;
    }
    WriteVariableShorts(m_savedMaps[map], m_strMap[map]);
    ShowImportBox(calvane::LoadResString(kTextTargetRefused + offset));
}

void CDbfInstance::GuardPidInputs(uint32_t written, bool validated) {
    uint32_t changed = 0;  // bit k: PID map k's input changed without the map
    for (size_t k = 0; k < kPidMapCount; ++k) {
        if ((written & MapImportBit(k)) != 0) continue;
        if (InputId(m_config, k) != InputId(m_savedTable, k)) changed |= 1u << k;
    }
    if (changed == 0) return;
    if (validated) {
        ShowPidMapsBox(changed, kTextInputChanged, kTextInputsChangedHead, kTextInputsChangedTail);
        return;
    }
    const std::vector<uint16_t> imported = m_config;
    if (m_config.size() < kTableWords) {
        // The imported table cannot hold the inputs: the accepted one comes back whole.
        m_config = m_savedTable;
    } else {
        for (size_t k = 0; k < kPidMapCount; ++k) {
            if ((changed & (1u << k)) == 0) continue;
            const size_t low = LowWord(k);
            const bool saved = low + 1 < m_savedTable.size();
            m_config[low] = saved ? m_savedTable[low] : 0;
            m_config[low + 1] = saved ? m_savedTable[low + 1] : 0xFFFF;
        }
    }
    if (WriteVariableShorts(m_config, m_strTable)) {
        // The check during the import bound the scales to the refused inputs.
        if (EditMarked()) {
            DeferCheck();
        } else {
            CheckConfigTable();
        }
    } else {
        // A refused write leaves the import's table in Calvane: so does the copy.
        m_config = imported;
    }
    ShowPidMapsBox(changed, kTextInputRefused, kTextInputsRefusedHead, kTextInputsRefusedTail);
}

void CDbfInstance::GuardPidMaps(uint32_t written, bool validated) {
    uint32_t changed = (written & kPidBits) >> 1;  // bit k: PID map k written
    for (size_t k : {kDifferential, kIntegral}) {
        if ((changed & (1u << k)) == 0) continue;
        const uint32_t id = InputId(m_config, k);
        std::string input;
        if (id != 0 && GetVariableName(static_cast<int32_t>(id), input) && input == kFreeInputName) {
            changed &= ~(1u << k);
        }
    }
    for (size_t k : {kMinIntegral, kMaxIntegral}) {
        if ((changed & (1u << k)) != 0 && SameAsSaved(k)) changed &= ~(1u << k);
    }
    if (changed == 0) return;
    if (validated) {
        ShowPidMapsBox(changed, kTextMapChanged, kTextMapsChangedHead, kTextMapsChangedTail);
        return;
    }
    for (size_t k = 0; k < kPidMapCount; ++k) {
        if ((changed & (1u << k)) != 0) WriteVariableShorts(m_savedMaps[k], m_strMap[k]);
    }
    ShowPidMapsBox(changed, kTextMapRefused, kTextMapsRefusedHead, kTextMapsRefusedTail);
}

bool CDbfInstance::SameAsSaved(size_t map) {
    std::vector<uint16_t> now;
    return ReadVariableShorts(m_strMap[map], now) && now == m_savedMaps[map];
}

void CDbfInstance::ShowImportBox(const std::wstring& text) {
    calvane::platform::AfxMessageBox(m_strMachine + L"\n\n" + text,
                                     calvane::platform::MB_OK | calvane::platform::MB_ICONEXCLAMATION);
}

void CDbfInstance::ShowPidMapsBox(uint32_t pidMask, uint32_t single, uint32_t head, uint32_t tail) {
    uint32_t count = 0;
    uint32_t only = 0;
    for (uint32_t k = 0; k < kPidMapCount; ++k) {
        if ((pidMask & (1u << k)) != 0) {
            ++count;
            only = k;
        }
    }
    if (count == 1) {
        ShowImportBox(calvane::LoadResString(single + only));
        return;
    }
    std::wstring text = calvane::LoadResString(head);
    for (uint32_t k = 0; k < kPidMapCount; ++k) {
        if ((pidMask & (1u << k)) != 0) text += L"\n" + calvane::LoadResString(kTextMapName + k);
    }
    text += L"\n" + calvane::LoadResString(tail);
    ShowImportBox(text);
}

// ---- the map-scale edit ----------------------------------------------------------

std::string CDbfInstance::GetMapName(int32_t mapType) const {
    if (mapType < 0 || mapType >= static_cast<int32_t>(kPidMapCount)) return {};
    return m_strMap[static_cast<size_t>(mapType)];
}

void CDbfInstance::OpenMapDialog(int32_t mapType) {
    calvane::MapScaleAxes axes;
    if (!FuelFlowMapScaleAxes(mapType, axes)) {
        EndEditAction();
        return;
    }
    std::string label;
    if (!ReadVariableLabel(GetMapName(mapType), label)) label.clear();
    const std::wstring title = calvane::platform::WidenAnsi(label) + L" " + m_strMachine;
    auto dialog = std::make_unique<calvane::COxaCalMapDialog>(
        calvane::platform::AfxGetMainWnd(), *this, title, m_config, axes, FuelFlowMapScaleOptions(),
        [this](const std::vector<uint16_t>& edited) { return WriteConfigIfChanged(edited); });
    calvane::RunMapScaleDialog(*this, std::move(dialog));
}

}  // namespace plgdbf
