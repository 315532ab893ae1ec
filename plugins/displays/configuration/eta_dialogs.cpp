#include "eta_dialogs.h"

#include <utility>

#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "eta_setting.h"
#include "eta_texts.h"
#include "eta_ids.h"

namespace etapnl {

namespace cp = calvane::platform;
using calvane::LoadResString;

namespace {

// Words of the engine configuration tables.
constexpr size_t kCylinderWords = 3;
constexpr size_t kFlywheelWords = 17;
constexpr size_t kFlywheelWord = 1, kMinSyncRpmWord = 3, kPhaseTypeWord = 11, kPhaseCountWord = 13;
constexpr size_t kSpeedSensorWords = 2;
// The RPM limiter table: 9 words, bit 0 of word 1 the launch limiter.
constexpr size_t kLimiterWords = 9;
// The gear box table: 39 words and 3 a gear; word 12 sequential, bit 1 of
// word 16 the analog switch.
constexpr size_t kGearboxBaseWords = 39, kGearWords = 3, kGearboxTypeWord = 12, kGearboxSwitchWord = 16;
// An output configuration table: 20 words, word 6 its command type, word 16
// its numeric parameter.
constexpr size_t kOutputWords = 20, kOutputCodeWord = 6, kOutputParamWord = 16;

constexpr uint16_t kFlyByWire = 0x2808;
constexpr uint16_t kRevCounter = 0x3001;
constexpr int32_t kRepaintHostState = 3;

std::wstring Number(unsigned value) { return std::to_wstring(value); }

std::wstring Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return cp::WidenAnsi(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

// ---- machine configuration ----------------------------------------------------

COxaCalEtaDialog::COxaCalEtaDialog(cp::CWnd* parent, CEtaInstance* display, std::wstring title)
    : CDialog(kTemplate, parent), m_pDisplay(display), m_strTitle(std::move(title)) {}

cp::BOOL COxaCalEtaDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (m_list.SubclassDlgItem(kList, this)) {
        m_list.SetExtendedStyle(cp::LVS_EX_FULLROWSELECT | cp::LVS_EX_ONECLICKACTIVATE);
        m_list.InsertColumn(0, L"", cp::LVCFMT_LEFT, 300);
        m_list.InsertColumn(1, L"", cp::LVCFMT_LEFT, 1000);
        FillConfigurationList();
    }
    return cp::TRUE;
}

void COxaCalEtaDialog::FillConfigurationList() {
    m_list.DeleteAllItems();
    m_nRow = 0;
    AddCylinderRows();
    AddFlywheelRows();
    AddSensorRows();
    AddLoadRows();
    AddInjectorRows();
    AddLimiterRows();
    AddGearBoxRows();
    AddFuelPressureRows();
    AddRegenerationRows();
    AddRevCounterRows();
    AddCommandRows();
}

void COxaCalEtaDialog::AddRow(const std::wstring& label, const std::wstring& value) {
    const int row = m_list.InsertItem(m_nRow, label);
    if (row < 0) return;
    m_list.SetItemText(row, 1, value);
    ++m_nRow;
}

bool COxaCalEtaDialog::ReadTable(const std::string& name, std::vector<uint16_t>& words) {
    words.clear();
    if (!m_pDisplay->VariableExists(name)) return false;
    if (m_pDisplay->ReadVariableShorts(name, words)) return true;
    words.clear();
    return false;
}

void COxaCalEtaDialog::AddCylinderRows() {
    std::vector<uint16_t> t;
    if (!ReadTable("TAB_CNFCYL", t) || t.size() != kCylinderWords) return;
    AddRow(LoadResString(IDS_CYLINDERS), Number(t[1]));
    if (t[2] != 0) {
        const auto centi = static_cast<unsigned>(calvane::framework::AngleToCentidegrees(t[2]));
        AddRow(LoadResString(IDS_CYLINDER_ANGLE), cp::FormatW(L"%u.%0.2u", centi / 100, centi % 100));
    }
    AddEmptyRow();
}

void COxaCalEtaDialog::AddFlywheelRows() {
    std::vector<uint16_t> t;
    if (!ReadTable("TAB_CNFVLM", t) || t.size() != kFlywheelWords) return;
    AddRow(LoadResString(IDS_FLYWHEEL_TYPE),
           FlywheelText(t[kFlywheelWord], LoadResString(IDS_TEETH), LoadResString(IDS_TEETH_ALL_SAME)));
    const std::vector<uint32_t> phase = PhaseTextIds(t[kPhaseTypeWord], t[kPhaseCountWord]);
    std::wstring phaseText = LoadResString(phase[0]);
    if (phase.size() == 2) phaseText += L", " + Number(t[kPhaseCountWord] & 0xFFu) + L" " + LoadResString(phase[1]);
    AddRow(LoadResString(IDS_PHASE_TYPE), phaseText);
    std::string advance;
    if (m_pDisplay->VariableExists("AVANCE_RPMH_0") && m_pDisplay->ReadAdvanceMap(0, 0, advance))
        AddRow(LoadResString(IDS_TDC_ADVANCE), Trimmed(advance) + L" \u00B0");
    AddRow(LoadResString(IDS_SYNC_TEST_RPM), Number(t[kMinSyncRpmWord]));
    AddEmptyRow();
}

void COxaCalEtaDialog::AddSensorRows() {
    bool added = false;
    const auto addSensor = [&](const std::string& name) {
        std::vector<uint16_t> t;
        if (!m_pDisplay->VariableExists(name) || m_pDisplay->GetVariableStatusClass(name) != 1) return;
        if (!m_pDisplay->ReadVariableShorts(name, t) || t.size() != kSpeedSensorWords) return;
        std::string label;
        if (!m_pDisplay->ReadVariableLabel(name, label)) label.clear();
        AddRow(cp::WidenAnsi(label), LoadResString((t[1] & 0x1u) != 0 ? IDS_SENSOR_INDUCTIVE : IDS_SENSOR_HALL));
        added = true;
    };
    addSensor("TAB_CNFSRNREG");
    std::vector<uint16_t> wheel;
    if (ReadTable("TAB_CNFVLM", wheel) && wheel.size() == kFlywheelWords) {
        const unsigned type = wheel[kPhaseTypeWord] & 0xFFu;
        if (type >= 1 && type <= 5) addSensor("TAB_CNFSRNPHA");
    }
    if (added) AddEmptyRow();
}

void COxaCalEtaDialog::AddLoadRows() {
    uint32_t load = IDS_LOAD_THROTTLE;
    if (m_pDisplay->VariableExists("AFL_INTAKE_0"))
        load = IDS_LOAD_AIRFLOW;
    else if (m_pDisplay->VariableExists("PRS_INTAKE_0"))
        load = IDS_LOAD_PRESSURE;
    std::wstring value = LoadResString(load);
    if (m_pDisplay->SummaryLists(kFlyByWire)) value += L" (" + LoadResString(IDS_FLY_BY_WIRE) + L")";
    AddRow(LoadResString(IDS_LOAD_CALCULATION), value);
    if (load != IDS_LOAD_THROTTLE) AddTurboRows();
    AddEmptyRow();
}

void COxaCalEtaDialog::AddTurboRows() {
    uint32_t c = 0;
    if (m_pDisplay->SummaryLists(0x2007)) c |= 0x1;
    if (m_pDisplay->SummaryLists(0x2008)) c |= 0x2;
    if (m_pDisplay->SummaryLists(0x2009)) c |= 0x4;
    if (m_pDisplay->IsConfiguredMeasurement("TURBO_RPMMES_0")) c |= 0x10;
    if (m_pDisplay->IsConfiguredMeasurement("TURBO_RPMMES_1")) c |= 0x20;
    if (m_pDisplay->IsConfiguredMeasurement("TURBO_RPMMES_2")) c |= 0x40;
    for (uint32_t id : TurboRowIds(c)) AddRow(L"", LoadResString(id));
    if ((c & 7) == 0 || !m_pDisplay->VariableExists("TIMMAX_BANG")) return;
    int32_t bang = 0;
    if (!m_pDisplay->ReadVariableArrayHead("TIMMAX_BANG", bang)) bang = 0;
    AddRow(L"", LoadResString(bang != 0 ? IDS_BANG_BANG_ENABLED : IDS_BANG_BANG_DISABLED));
}

void COxaCalEtaDialog::AddInjectorRows() {
    std::vector<uint16_t> t;
    if (!ReadTable("TAB_CALINJ_0", t)) return;
    const std::string name = InjectorPackName(t);
    AddRow(LoadResString(IDS_INJECTORS),
           name.empty() ? LoadResString(IDS_INJECTORS_NOT_SELECTED) : cp::WidenAnsi(name));
    AddEmptyRow();
}

void COxaCalEtaDialog::AddLimiterRows() {
    const std::string name = "TAB_CNFLIMRAC";
    std::vector<uint16_t> t;
    if (!m_pDisplay->VariableExists(name) || m_pDisplay->GetVariableStatusClass(name) != 1) return;
    if (!m_pDisplay->ReadVariableShorts(name, t) || t.size() != kLimiterWords) return;
    AddRow(LoadResString(IDS_LIMITER_TYPE),
           LoadResString((t[1] & 0x1u) != 0 ? IDS_LIMITER_MOVE_OFF : IDS_LIMITER_STANDARD));
    AddEmptyRow();
}

void COxaCalEtaDialog::AddGearBoxRows() {
    if (!m_pDisplay->HasMeasurementRecord("GEAR_POS_0")) return;
    std::vector<uint16_t> t;
    if (!ReadTable("TAB_CNFGEDSEQ", t) || t.size() <= kGearboxBaseWords) return;
    if ((t.size() - kGearboxBaseWords) % kGearWords != 0) return;
    const auto gears = static_cast<unsigned>((t.size() - kGearboxBaseWords) / kGearWords);
    AddRow(LoadResString(t[kGearboxTypeWord] != 0 ? IDS_GEARBOX_SEQUENTIAL : IDS_GEARBOX_ROBOTIZED),
           Number(gears) + L" " + LoadResString(IDS_GEARS) + L" ");
    AddRow(L"", LoadResString((t[kGearboxSwitchWord] & 0x2u) != 0 ? IDS_SWITCH_ANALOG : IDS_SWITCH_ON_OFF));
    AddEmptyRow();
}

void COxaCalEtaDialog::AddFuelPressureRows() {
    const auto lists = [this](std::initializer_list<uint16_t> codes) {
        for (uint16_t code : codes)
            if (m_pDisplay->SummaryLists(code)) return true;
        return false;
    };
    bool added = false;
    const auto label = [&](uint32_t id) {
        AddRow(LoadResString(id));
        added = true;
    };
    if (lists({0x2006, 0x2802, 0x4001}))
        label(IDS_FUEL_PRESSURE_MANAGEMENT);
    else if (m_pDisplay->IsConfiguredMeasurement("PRS_HFUEL_0") || m_pDisplay->IsConfiguredMeasurement("PRS_LFUEL_0"))
        label(IDS_FUEL_PRESSURE_FOLLOWING);
    if (lists({0x2002, 0x2803})) label(IDS_INTAKE_CAMSHAFT_BANK_1);
    if (lists({0x2003, 0x2804})) label(IDS_INTAKE_CAMSHAFT_BANK_2);
    if (lists({0x2004, 0x2805})) label(IDS_EXHAUST_CAMSHAFT_BANK_1);
    if (lists({0x2005, 0x2806})) label(IDS_EXHAUST_CAMSHAFT_BANK_2);
    if (added) AddEmptyRow();
}

void COxaCalEtaDialog::AddRegenerationRows() {
    const std::string name = "PERM_REGEN_0";
    if (!m_pDisplay->VariableExists(name) || m_pDisplay->GetVariableStatusClass(name) != 1) return;
    int32_t permitted = 0;
    if (!m_pDisplay->ReadVariableArrayHead(name, permitted) || permitted == 0) return;
    AddRow(LoadResString(IDS_REGENERATION));
    AddEmptyRow();
}

void COxaCalEtaDialog::AddRevCounterRows() {
    for (const auto& [code, id] : m_pDisplay->SummaryRecords()) {
        if (code != kRevCounter) continue;
        std::string name;
        std::vector<uint16_t> t;
        if (!m_pDisplay->GetVariableName(id, name) || !m_pDisplay->ReadVariableShorts(name, t) ||
            t.size() != kOutputWords)
            continue;
        AddRow(LoadResString(IDS_REV_COUNTER_PULSES), Number(t[kOutputParamWord]));
        AddEmptyRow();
        return;
    }
}

void COxaCalEtaDialog::AddCommandRows() {
    std::vector<std::pair<std::string, uint16_t>> outputs;  // table variable, command type
    for (const auto& [code, id] : m_pDisplay->SummaryRecords()) {
        std::string name;
        if (!m_pDisplay->GetVariableName(id, name)) continue;
        std::vector<uint16_t> t;
        if (!m_pDisplay->ReadVariableShorts(name, t) || t.size() != kOutputWords) continue;
        outputs.emplace_back(name, t[kOutputCodeWord]);
    }
    const auto held = [&outputs](uint16_t code) {
        for (const auto& o : outputs)
            if (o.second == code) return true;
        return false;
    };
    for (const auto& [name, code] : outputs) {
        const bool asynchronous = code >= 0x2808 && code <= 0x280B && held(static_cast<uint16_t>(code + 4));
        std::string label;
        if (!m_pDisplay->ReadVariableLabel(name, label)) label.clear();
        AddRow(cp::WidenAnsi(label), LoadResString(CommandTextId(code, asynchronous)));
    }
    AddEmptyRow();
}

// ---- tuning list ----------------------------------------------------------------

COxaCalLstDialog::COxaCalLstDialog(cp::CWnd* parent, CEtaInstance* display, std::wstring title)
    : CDialog(kTemplate, parent), m_pDisplay(display), m_strTitle(std::move(title)) {}

cp::BOOL COxaCalLstDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (m_list.SubclassDlgItem(kList, this)) {
        m_list.SetExtendedStyle(cp::LVS_EX_GRIDLINES | cp::LVS_EX_FULLROWSELECT | cp::LVS_EX_ONECLICKACTIVATE);
        m_list.InsertColumn(0, LoadResString(IDS_COLUMN_TYPE), cp::LVCFMT_LEFT, 70);
        m_list.InsertColumn(1, LoadResString(IDS_COLUMN_NAME), cp::LVCFMT_LEFT, 250);
        m_list.InsertColumn(2, LoadResString(IDS_COLUMN_COMMENT), cp::LVCFMT_LEFT, 2000);
        CollectTuningNames();
        FillTuningDataList();
    }
    return cp::TRUE;
}

cp::BOOL COxaCalLstDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (id != kList || code != cp::LVN_ENDSCROLL) return CDialog::OnNotify(id, code, header, result);
    if (m_pDisplay->m_nHostState <= kRepaintHostState && m_list.IsWindow()) {
        m_list.Invalidate(cp::TRUE);
        m_list.UpdateWindow();
    }
    if (result != nullptr) *result = 0;
    return cp::TRUE;
}

void COxaCalLstDialog::CollectTuningNames() {
    m_names.clear();
    std::vector<std::string> names;
    if (!m_pDisplay->GetVariableList(names)) return;
    for (const auto& name : names) {
        int32_t kind = 0;
        if (!m_pDisplay->ReadInt(calvane::HOST_READ_VAR_KIND, name, kind) || (kind != 0 && kind != 2)) continue;
        bool shown = true;
        for (int32_t code : {calvane::HOST_READ_VAR_ATTR_B, calvane::HOST_READ_VAR_ATTR_A,
                             calvane::HOST_READ_VAR_SYNC_B, calvane::HOST_READ_VAR_28}) {
            int32_t value = 0;
            if (!m_pDisplay->ReadInt(code, name, value) || value == 0) {
                shown = false;
                break;
            }
        }
        int32_t id = 0;
        if (!shown || !m_pDisplay->ReadVariableId(name, id)) continue;
        if ((static_cast<uint32_t>(id) >> 16) == 1) m_names.push_back(name);
    }
}

void COxaCalLstDialog::FillTuningDataList() {
    m_list.DeleteAllItems();
    int row = 0;
    for (const auto& [kind, typeText] : {std::pair{2, 18220u}, std::pair{0, 18221u}}) {
        for (const auto& name : m_names) {
            int32_t k = -1;
            if (!m_pDisplay->ReadInt(calvane::HOST_READ_VAR_KIND, name, k) || k != kind) continue;
            std::string label, comment;
            if (!m_pDisplay->ReadVariableLabel(name, label)) label.clear();
            if (!m_pDisplay->ReadVariableComment(name, comment)) comment.clear();
            const int item = m_list.InsertItem(row, LoadResString(typeText));
            if (item < 0) continue;
            m_list.SetItemText(item, 1, cp::WidenAnsi(label));
            m_list.SetItemText(item, 2, cp::WidenAnsi(comment));
            ++row;
        }
    }
}

}  // namespace etapnl
