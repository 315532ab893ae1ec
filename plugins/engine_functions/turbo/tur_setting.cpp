#include "tur_setting.h"

#include "calvane/framework/map_scale.h"
#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "tur_ids.h"
#include "tur_map_scale.h"

namespace plgtur {

namespace cv = calvane;
namespace fw = calvane::framework;

namespace {

using calvane::kFirstLiveIndex;
constexpr size_t kMinMapWords = 9;
constexpr uint32_t kPressureKindMask = 0x71FC;
constexpr int kReportTemplate = IDD_REPORT;
constexpr int kReportList = IDC_REPORT_LIST;

bool Failed(int state) { return state == cv::CHECK_FORMAT_WRONG || state == cv::CHECK_FAULTY; }

struct PressureNames {
    const char* pressure;
    const char* differential;
};
constexpr PressureNames kBankPressure[2] = {{"PRS_BANK_0", "DIF_PRSBANK_0"}, {"PRS_BANK_1", "DIF_PRSBANK_1"}};
constexpr PressureNames kIntakePressure = {"PRS_INTAKE_0", "DIF_PRSINTAKE_0"};
constexpr const char* kAtmoPressure = "PRS_ATMO_0";

}  // namespace

CTurInstance::CTurInstance(int32_t index, cv::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.prepare.build = cv::SettingOptions::Prepare::UserListsEx;
    // Each pack's section is headed by its table's label in upper case.
    m_options.report = cv::ReportOptions::Sections(kReportTemplate, kReportList, kTextReportTitle);
    m_options.report.headings.labelRead = cv::ReportOptions::Headings::LabelRead::Plain;
    // ERR of the pack written in the action; its box carries the pack's label.
    m_options.edit.errorLabelLine = true;
    // RUN keeps the edit marks of the actions it closes; a refused RUN frees
    // what it read.
    m_options.start.clearEditMarks = false;
    m_options.start.releaseOnRefusal = true;
    // A refused edit: the pack table's label (its read failure boxed), then
    // the refusal.
    m_options.gate.labelLine = true;
    m_options.gate.refusalLabelErrorBox = true;
    m_options.texts.notReceivedText = kTextPackNotReceived;
}

cv::ReportItems CTurInstance::ReportSections(size_t /*report*/) {
    // One section per pack of a running setting; a refusal report has none.
    if ((m_nFlags & cv::SF_RUNNING) == 0) return {};
    return cv::ReportItems(m_packNames);
}

// ---- RUN, SAV, CLS ----------------------------------------------------------

void CTurInstance::FirstCheck() {
    MirrorAllItems();
    CheckAllPacks();
}

void CTurInstance::OnSave(const std::string& name) {
    m_nCheck = AnyPackFaulty() ? cv::CHECK_FAULTY : cv::CHECK_GOOD;
    CSettingInstance::OnSave(name);
}

void CTurInstance::ReleaseData() {
    m_packTables.clear();
    m_savedPackTables.clear();
    m_packStates.clear();
    m_valueGuard.clear();
    m_titleGuard.clear();
    m_helpGuard.clear();
    m_packNames.clear();
    m_bank0Names.clear();
    m_bank1Names.clear();
    m_mapNames.clear();
    m_atmoMapNames.clear();
    m_nEchoPack = -1;
    m_nFlags &= ~SF_PACK_ECHO;
    // The pack table of the last map-scale action.
    m_strTable.clear();
    m_config.clear();
}

bool CTurInstance::AnyPackFaulty() const {
    for (const int state : m_packStates)
        if (Failed(state)) return true;
    return false;
}

// ---- load -------------------------------------------------------------------

int CTurInstance::ReadCommandConfig(const std::string& name) {
    ReleaseData();
    std::vector<uint32_t> words;
    if (!ReadVariableInts(name, words)) return 0;
    const auto descriptor = ParseDescriptor(words);
    if (!descriptor) return 0;
    std::string sensorTable;
    if (!GetVariableName(static_cast<int32_t>(descriptor->sensorTable), sensorTable)) return 0;
    m_strSensorTable = sensorTable;
    if (BuildSensorSet() == 0) return 0;
    std::string commandList;
    if (!GetVariableName(static_cast<int32_t>(descriptor->commandList), commandList)) return 0;
    m_strCommandList = commandList;
    if (ReadCommandList() == 0) return 0;

    const auto load = [&]() -> bool {
        for (const auto& pack : descriptor->packs) {
            for (const uint32_t id : pack.maps) {
                std::string map;
                if (!GetVariableName(static_cast<int32_t>(id), map)) return false;
                m_mapNames.push_back(map);
            }
            std::string table;
            if (!GetVariableName(static_cast<int32_t>(pack.table), table)) return false;
            m_packNames.push_back(table);
            std::vector<uint16_t> words16;
            if (!ReadVariableShorts(table, words16)) return false;
            m_packTables.push_back(std::move(words16));
            m_savedPackTables.emplace_back();
            m_packStates.push_back(kPackNotChecked);
        }
        std::string pairName;
        std::vector<uint32_t> pairs;
        if (!GetVariableName(static_cast<int32_t>(descriptor->itemPairTable), pairName) ||
            !ReadVariableInts(pairName, pairs) || !IsSizedDwordList(pairs) || (pairs.size() - 1) % 2 != 0)
            return false;
        for (size_t w = 1; w + 1 < pairs.size(); w += 2) {
            std::string bank0, bank1;
            if (!GetVariableName(static_cast<int32_t>(pairs[w]), bank0) ||
                !GetVariableName(static_cast<int32_t>(pairs[w + 1]), bank1))
                return false;
            m_bank0Names.push_back(bank0);
            m_bank1Names.push_back(bank1);
        }
        m_valueGuard.assign(m_bank0Names.size(), 0);
        m_titleGuard.assign(m_bank0Names.size(), 0);
        m_helpGuard.assign(m_bank0Names.size(), 0);
        std::string atmoName;
        std::vector<uint32_t> atmo;
        if (!GetVariableName(static_cast<int32_t>(descriptor->atmoMapList), atmoName) ||
            !ReadVariableInts(atmoName, atmo) || !IsSizedDwordList(atmo))
            return false;
        for (size_t w = 1; w < atmo.size(); ++w) {
            std::string map;
            if (!GetVariableName(static_cast<int32_t>(atmo[w]), map)) return false;
            m_atmoMapNames.push_back(map);
        }
        return true;
    };
    if (!load()) {
        ReleaseData();
        return 0;
    }
    return 1;
}

int CTurInstance::BuildSensorSet() {
    m_presentSensors.clear();
    if (!ReadVariableShorts(m_strSensorTable, m_sensorTable)) return 0;
    int32_t word = static_cast<int32_t>(cv::STATUS_UNREADABLE);
    if (!ReadVariableFlags(m_strSensorTable, word)) word = static_cast<int32_t>(cv::STATUS_UNREADABLE);
    const uint32_t statusClass = static_cast<uint32_t>(word) & cv::STATUS_CLASS_MASK;
    const size_t count = m_sensorTable.size();
    if (statusClass != cv::STATUS_RECEIVED || count <= 1 || (count - 1) % 16 != 0) return 1;
    for (size_t r = 1; r + 16 <= count; r += 16) {
        const uint32_t id = static_cast<uint32_t>(m_sensorTable[r]) | (static_cast<uint32_t>(m_sensorTable[r + 1]) << 16);
        const uint16_t type = m_sensorTable[r + 6];
        if (type > 255 && (fw::ClassifyBy256(type) & kPressureKindMask) != 0) m_presentSensors.insert(id);
    }
    return 1;
}

int CTurInstance::ReadCommandList() { return ReadVariableShorts(m_strCommandList, m_commandList) ? 1 : 0; }

int CTurInstance::ReloadPackTable(size_t p) {
    if (p >= m_packNames.size()) return 0;
    std::vector<uint16_t> table;
    if (!ReadVariableShorts(m_packNames[p], table)) return 0;
    m_packTables[p] = std::move(table);
    return 1;
}

// ---- check ------------------------------------------------------------------

int CTurInstance::CheckAllPacks() {
    int all = 1;
    for (size_t p = 0; p < m_packNames.size(); ++p)
        if (CheckPackTable(p) == 0) all = 0;
    return all;
}

int CTurInstance::CheckPackTable(size_t p) {
    if (p >= m_packNames.size()) return 0;
    const std::string& name = m_packNames[p];
    std::wstring text;
    bool passed = true;
    const auto fail = [&](uint32_t message) {
        text += L"\n";
        text += cv::LoadResString(message);
        passed = false;
    };
    [&] {
        if (GetVariableSign(name, false) == 0) {
            passed = false;  // absent: the state stays as it was
            return;
        }
        // A repair that Calvane refused leaves its table as it was: that
        // table is checked, as on a live index.
        // A table that could not be read is never repaired.
        const bool repaired = m_nIndex < kFirstLiveIndex && !m_savedPackTables[p].empty() &&
                              !m_packTables[p].empty() && ConvertPackTable(p);
        if (!repaired) {
            if (!IsPackTableSize(m_packTables[p])) {
                fail(kTextSizeWrong);
                m_packStates[p] = cv::CHECK_FORMAT_WRONG;
                return;
            }
            m_savedPackTables[p] = m_packTables[p];
        }
        const std::vector<uint16_t>& table = m_packTables[p];
        if (!IsPackTableHeader(table)) {
            fail(kTextHeaderWrong);
            m_packStates[p] = cv::CHECK_FORMAT_WRONG;
            return;
        }
        const int32_t offered = m_lstSel | m_lstRxc | m_lstRme;
        for (size_t k = 0; k < kPackSlots; ++k) {
            if (table[12 + 2 * k] == 0) continue;
            std::string variable;
            int32_t category = 0;
            if (!GetVariableName(PackSlotId(table, k), variable) || !ReadVariableCategory(variable, category) ||
                (category & offered) == 0) {
                fail(kPackSlotTable[k].message);
                m_packStates[p] = cv::CHECK_FAULTY;
            }
        }
        if (passed) {
            m_packStates[p] = cv::CHECK_GOOD;
            WriteErrorMark(name, cv::CHECK_GOOD);
        }
    }();
    if (Failed(m_packStates[p])) WriteErrorMark(name, m_packStates[p]);
    ApplyPackScales(p);
    if (!text.empty()) text.erase(0, 1);
    if (m_pReport) m_pReport->SetSectionText(static_cast<int>(p), text);
    return passed ? 1 : 0;
}

bool CTurInstance::ConvertPackTable(size_t p) {
    if (p >= m_packNames.size() || m_savedPackTables[p].empty()) return false;
    std::vector<uint16_t>& table = m_packTables[p];
    if (IsPackTableSize(table)) {
        m_savedPackTables[p] = table;
        return true;
    }
    const std::vector<uint16_t> read = table;
    const std::vector<uint16_t> saved = m_savedPackTables[p];
    if (IsEightSlotTable(table)) {
        table = ConvertEightSlotTable(table, m_savedPackTables[p]);
        m_savedPackTables[p] = table;
    } else {
        table = m_savedPackTables[p];
    }
    if (WritePackTable(p)) return true;
    // Calvane keeps the table it holds: so does the setting.
    table = read;
    m_savedPackTables[p] = saved;
    return false;
}

bool CTurInstance::WritePackTable(size_t p) {
    m_nFlags |= SF_PACK_ECHO;
    m_nEchoPack = static_cast<int32_t>(p);
    if (WriteVariableShorts(m_packTables[p], m_packNames[p])) return true;
    // A refused write brings no echo: nothing may wait for one.
    if (m_nEchoPack == static_cast<int32_t>(p)) {
        m_nFlags &= ~SF_PACK_ECHO;
        m_nEchoPack = -1;
    }
    return false;
}

// ---- change notices ---------------------------------------------------------

void CTurInstance::OnPackTableChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const int32_t p = FindItemIndex(m_packNames, name);
    if (p < 0) return;
    if ((m_nFlags & SF_PACK_ECHO) != 0 && p == m_nEchoPack) {
        m_nFlags &= ~SF_PACK_ECHO;
        m_nEchoPack = -1;
        return;
    }
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    // A present table that cannot be read again is one of unknown format:
    // its check reports it (the old copy is not kept as if still good).
    if (ReloadPackTable(static_cast<size_t>(p)) == 0) m_packTables[static_cast<size_t>(p)].clear();
    if (p == m_nEditedPack) {
        DeferCheck();
        return;
    }
    CheckPackTable(static_cast<size_t>(p));
}

void CTurInstance::OnSensorTableChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || name != m_strSensorTable) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (BuildSensorSet() == 0) return;
    ApplyAllPackScales();
    BindAtmosphericAxes();
}

void CTurInstance::OnCommandListChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || name != m_strCommandList) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (ReadCommandList() != 0) ApplyAllPackScales();
}

// ---- bindings -----------------------------------------------------------------

void CTurInstance::BindScale(const std::string& map, int32_t code, int32_t id) {
    // A refused binding has shown its box; the road goes on.
    WriteVariableInt(map, code, id);
}

void CTurInstance::ApplyAllPackScales() {
    for (size_t p = 0; p < m_packNames.size(); ++p) ApplyPackScales(p);
}

void CTurInstance::ApplyPackScales(size_t p) {
    if (p < m_packStates.size() && (p + 1) * kPackMaps <= m_mapNames.size()) {
        const std::string* maps = &m_mapNames[p * kPackMaps];
        if (m_packStates[p] == cv::CHECK_GOOD) {
            for (size_t k = 0; k < kPackSlots; ++k) {
                const PackSlot& slot = kPackSlotTable[k];
                BindScale(maps[slot.map], slot.vertical ? cv::HOST_SET_SCALE_X : cv::HOST_SET_SCALE_Y,
                          PackSlotId(m_packTables[p], k));
            }
        } else {
            for (size_t j = 0; j < kPackMaps; ++j) {
                BindScale(maps[j], cv::HOST_SET_SCALE_X, -1);
                BindScale(maps[j], cv::HOST_SET_SCALE_Y, -1);
            }
        }
    }
    BindPairPressures();
}

bool CTurInstance::PresentPressure(const std::string& name, int32_t& id) {
    if (!VariableExists(name)) return false;
    int32_t value = -1;
    if (!ReadVariableId(name, value)) return false;
    if (m_presentSensors.count(static_cast<uint32_t>(value)) == 0) return false;
    id = value;
    return true;
}

bool CTurInstance::DifferentialId(const std::string& name, int32_t& id) {
    if (!VariableExists(name)) return false;
    int32_t value = -1;
    if (!ReadVariableId(name, value)) return false;
    id = value;
    return true;
}

void CTurInstance::BindPairPressures() {
    // Only the maps that the item-pair table has are addressed: maps 0 and 1
    // of both banks first, then map 2 of both banks.
    const size_t pairs = m_bank0Names.size();
    const auto maps = [this](size_t bank) -> const std::vector<std::string>& {
        return bank == 0 ? m_bank0Names : m_bank1Names;
    };
    for (size_t bank = 0; bank < 2; ++bank) {
        const PressureNames& own = kBankPressure[bank];
        int32_t id = -1;
        for (size_t k = 0; k < 2 && k < pairs; ++k) {
            int32_t horizontal = -1;
            if (PresentPressure(own.pressure, id) && DifferentialId(own.differential, id)) {
                horizontal = id;
            } else if (PresentPressure(kIntakePressure.pressure, id) &&
                       DifferentialId(kIntakePressure.differential, id)) {
                horizontal = id;
            }
            BindScale(maps(bank)[k], cv::HOST_SET_SCALE_Y, horizontal);
        }
    }
    if (pairs <= 2) return;
    for (size_t bank = 0; bank < 2; ++bank) {
        const PressureNames& own = kBankPressure[bank];
        int32_t horizontal = -1;
        int32_t vertical = -1;
        if (PresentPressure(own.pressure, horizontal)) {
            if (!DifferentialId(own.differential, vertical)) vertical = -1;
        } else if (PresentPressure(kIntakePressure.pressure, horizontal)) {
            if (!DifferentialId(kIntakePressure.differential, vertical)) vertical = -1;
        } else {
            horizontal = -1;
        }
        BindScale(maps(bank)[2], cv::HOST_SET_SCALE_Y, horizontal);
        BindScale(maps(bank)[2], cv::HOST_SET_SCALE_X, vertical);
    }
}

void CTurInstance::BindAtmosphericAxes() {
    int32_t id = -1;
    if (!PresentPressure(kAtmoPressure, id)) id = -1;
    for (const std::string& map : m_atmoMapNames) BindScale(map, cv::HOST_SET_SCALE_Y, id);
}

// ---- mirroring ----------------------------------------------------------------

bool CTurInstance::CopyValue(const std::string& source, const std::string& target, size_t pair) {
    std::vector<uint16_t> words;
    if (!ReadVariableShorts(source, words)) return false;
    if (words.size() < kMinMapWords || !fw::CheckTableHeader(words)) return false;
    m_valueGuard[pair] = 1;
    if (!WriteVariableShorts(words, target)) {
        m_valueGuard[pair] = 0;
        return false;
    }
    return true;
}

void CTurInstance::MirrorAllItems() {
    for (size_t i = 0; i < m_bank0Names.size(); ++i) {
        const std::string& source = m_bank0Names[i];
        const std::string& target = m_bank1Names[i];
        CopyValue(source, target, i);
        std::vector<std::string> lines;
        if (ReadTextLines(source, lines, cv::HOST_READ_VAR_TITLES)) {
            m_titleGuard[i] = 1;
            WriteTextLines(target, lines, cv::HOST_WRITE_VAR_TITLES);
            m_titleGuard[i] = 0;
        }
        if (ReadTextLines(source, lines, cv::HOST_READ_VAR_HELP)) {
            m_helpGuard[i] = 1;
            WriteTextLines(target, lines, cv::HOST_WRITE_VAR_HELP);
            m_helpGuard[i] = 0;
        }
    }
}

int32_t CTurInstance::FindPair(const std::string& name, bool& bank1) const {
    int32_t i = FindItemIndex(m_bank1Names, name);
    bank1 = i >= 0;
    if (i < 0) i = FindItemIndex(m_bank0Names, name);
    return i;
}

void CTurInstance::OnItemValueChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    bool bank1 = false;
    const int32_t i = FindPair(name, bank1);
    if (i < 0) return;
    const size_t pair = static_cast<size_t>(i);
    if (m_valueGuard[pair] != 0) {
        m_valueGuard[pair] = 0;
        return;
    }
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    const std::string& target = bank1 ? m_bank0Names[pair] : m_bank1Names[pair];
    if (CopyValue(name, target, pair) && bank1 && m_nIndex >= kFirstLiveIndex) TriggerVariable(target);
}

void CTurInstance::OnItemTitleChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    bool bank1 = false;
    const int32_t i = FindPair(name, bank1);
    if (i < 0) return;
    const size_t pair = static_cast<size_t>(i);
    if (m_titleGuard[pair] != 0) {
        m_titleGuard[pair] = 0;
        return;
    }
    std::vector<std::string> lines;
    if (!ReadTextLines(name, lines, cv::HOST_READ_VAR_TITLES)) return;
    m_titleGuard[pair] = 1;
    if (!WriteTextLines(bank1 ? m_bank0Names[pair] : m_bank1Names[pair], lines, cv::HOST_WRITE_VAR_TITLES))
        m_titleGuard[pair] = 0;
}

void CTurInstance::OnItemHelpChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    bool bank1 = false;
    const int32_t i = FindPair(name, bank1);
    if (i < 0) return;
    const size_t pair = static_cast<size_t>(i);
    if (m_helpGuard[pair] != 0) {
        m_helpGuard[pair] = 0;
        return;
    }
    std::vector<std::string> lines;
    if (!ReadTextLines(name, lines, cv::HOST_READ_VAR_HELP)) return;
    m_helpGuard[pair] = 1;
    if (!WriteTextLines(bank1 ? m_bank0Names[pair] : m_bank1Names[pair], lines, cv::HOST_WRITE_VAR_HELP))
        m_helpGuard[pair] = 0;
}

void CTurInstance::OnItemStateChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const int32_t i = FindItemIndex(m_bank0Names, name);
    if (i < 0) return;
    int32_t state = 0;
    if (ReadInt(cv::HOST_READ_VAR_STATE_B, name, state))
        WriteVariableInt(m_bank1Names[static_cast<size_t>(i)], cv::HOST_WRITE_VAR_STATE, state);
}

// ---- the map-scale action -------------------------------------------------------

void CTurInstance::OnBeginEdit(const std::string& name) {
    if (!OpenEditAction(EditAction(), name)) return;
    // FEM and ERR concern what this action writes, nothing of an earlier one.
    m_writtenPacks.Clear();
    const int32_t d = name.empty() ? -1 : FindItemIndex(m_mapNames, name.substr(1));
    if (d < 0) {
        // The session stays open until RST.
        EndEditAction();
        return;
    }
    m_nScalePack = m_nEditedPack = d / static_cast<int32_t>(kPackMaps);
    m_nScaleMap = d % static_cast<int32_t>(kPackMaps);
    CheckBeforeEdit(m_nScalePack);
}

int CTurInstance::EditItemState(int32_t pack) const {
    const auto p = static_cast<size_t>(pack);
    return p < m_packStates.size() ? m_packStates[p] : kPackNotChecked;
}

int CTurInstance::EditMapScales() {
    const auto p = static_cast<size_t>(m_nScalePack);
    cv::MapScaleAxes axes;
    if (p >= m_packTables.size() || !TurboMapScaleAxes(m_nScaleMap, axes)) {
        EndEditAction();
        return 0;
    }
    // The framework's write-back, commit, FEM and ERR work on m_strTable and
    // m_config: the action's pack table as it stands now.
    m_strTable = m_packNames[p];
    m_config = m_packTables[p];
    std::string label;
    const std::wstring title =
        (ReadVariableLabel(m_strTable, label) ? cv::platform::WidenAnsi(label) : cv::LoadResString(kTextPackTitle)) +
        L" - " + m_strMachine;
    auto dialog = std::make_unique<cv::COxaCalMapDialog>(
        cv::platform::AfxGetMainWnd(), *this, title, m_packTables[p], axes, TurboMapScaleOptions(),
        [this](const std::vector<uint16_t>& edited) { return WriteItemIfChanged(edited); });
    return cv::RunMapScaleDialog(*this, std::move(dialog));
}

bool CTurInstance::WriteItemIfChanged(const std::vector<uint16_t>& edited) {
    // The pack as it stands now (a notice may have re-read it meanwhile).
    const auto p = static_cast<size_t>(m_nScalePack);
    if (p < m_packTables.size()) m_config = m_packTables[p];
    const bool changed = edited != m_config;
    // A refused write has ended the action; the pack stays the edited one until RST.
    if (!WriteConfigIfChanged(edited)) return false;
    if (changed) m_writtenPacks = cv::ItemSet::Of(p);
    // m_packTables is not replaced: VALSETTUR re-reads the pack and checks it.
    m_nEditedPack = -1;
    return true;
}

bool CTurInstance::IsTransmissionName(const cv::CEditAction& /*action*/, const std::string& name) const {
    const int32_t p = FindItemIndex(m_packNames, name);
    return p >= 0 && m_writtenPacks == cv::ItemSet::Of(static_cast<size_t>(p));
}

void CTurInstance::OnScaleReset(const std::string& name) { ResetEditAction(EditAction(), name); }

void CTurInstance::RunDeferredCheck(cv::CEditAction& /*action*/) {
    if ((m_nFlags & cv::SF_RUNNING) != 0 && m_nScalePack >= 0) CheckPackTable(static_cast<size_t>(m_nScalePack));
}

}  // namespace plgtur
