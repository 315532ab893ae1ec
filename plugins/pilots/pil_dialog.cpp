#include "pil_dialog.h"

#include <iterator>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "pil_setting.h"

namespace pil {

namespace cp = calvane::platform;

namespace {

std::wstring LoadString(uint32_t id) { return calvane::LoadResString(id); }

constexpr int kInitControls[] = {IDC_INIT_GROUP, IDC_MEMORISED_CHECK, IDC_FORCED_CHECK, IDC_VALUE_SPIN,
                                 IDC_VALUE_SLIDER};

}  // namespace

std::vector<uint16_t> NormaliseEditTable(std::vector<uint16_t> table, uint16_t mask) {
    if (table.size() < kConfigWords) table.resize(kConfigWords, 0);
    table[1] = 2;
    table[2] = 6;
    table[3] = 8;
    uint16_t& f = table[kWordConfig];
    f &= mask;
    PilotType type = kNoType;
    for (int bit = 0; bit <= 12; ++bit)
        if ((f & (1u << bit)) != 0) {
            type = bit < static_cast<int>(kTypeCount) ? static_cast<PilotType>(bit) : kNoType;
            break;
        }
    const uint16_t typeBit = type == kNoType ? 0 : kTypeBits[static_cast<size_t>(type)];
    switch (type) {
        case kCoordinate: f = static_cast<uint16_t>(typeBit | (f & kForcedAtStart)); break;
        case kAverage:
        case kIntegral:
            if ((f & kMemorised) == 0) f &= static_cast<uint16_t>(~kReinitialise);
            f = static_cast<uint16_t>(typeBit | (f & (kMemorised | kReinitialise)));
            break;
        case kDifferential:
            f = typeBit;
            table[kWordValue] = 0x8000;
            table[kWordForced] = 0x8000;
            break;
        case kSignedDivision:
            f = static_cast<uint16_t>(typeBit | (f & kForcedAtStart));
            table[kWordValue] = 0;
            break;
        case kTemporal:
        case kNoType:
            f = typeBit;
            table[kWordValue] = 0;
            table[kWordForced] = 0;
            break;
    }
    return table;
}

COxaCalAffDialog::COxaCalAffDialog(cp::CWnd* parent, CPilInstance* setting, std::wstring title, int module)
    : CDialog(IDD_CONFIG_DIALOG, parent), m_pInstance(setting), m_strTitle(std::move(title)), m_nModule(module) {
    const auto i = static_cast<size_t>(module);
    if (i < setting->m_maskTables.size()) m_maskTable = setting->m_maskTables[i];
    if (m_maskTable.size() < 2) m_maskTable = {4, 0};
    std::vector<uint16_t> table;
    if (i < setting->m_configTables.size()) table = setting->m_configTables[i];
    m_editTable = NormaliseEditTable(std::move(table), m_maskTable[1]);
}

cp::BOOL COxaCalAffDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    m_valueStatic.SubclassDlgItem(IDC_VALUE_STATIC, this);
    m_valueStatic.m_clrEnabledBackground = cp::GetSysColor(cp::COLOR_BTNFACE);
    m_valueStatic.Invalidate();
    if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(IDC_VALUE_SLIDER))) {
        slider->SetRange(0, 0xFFFF);
        slider->SetTicFreq(1024);
    }
    FillConfigCombo();
    UpdateControls();
    WarnIfTypeOverLimit();
    return cp::TRUE;
}

void COxaCalAffDialog::PostNcDestroy() {
    if (m_valueStatic.IsWindow()) m_valueStatic.UnsubclassWindow();
    CDialog::PostNcDestroy();
}

void COxaCalAffDialog::FillConfigCombo() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_TYPE_COMBO));
    if (combo == nullptr || !m_entryTypes.empty()) return;
    combo->InsertString(-1, LoadString(IDS_DESC_NOT_ACTIVATED));
    m_entryTypes.push_back(0);
    int selected = 0;
    for (size_t k = 0; k < kTypeCount; ++k) {
        if ((m_maskTable[1] & kTypeBits[k]) == 0) continue;
        combo->InsertString(-1, LoadString(IDS_TYPE_NAME_FIRST + static_cast<uint32_t>(k)));
        m_entryTypes.push_back(kTypeBits[k]);
        if ((m_editTable[kWordConfig] & kTypeBits[k]) != 0 && selected == 0)
            selected = static_cast<int>(m_entryTypes.size()) - 1;
    }
    combo->SetCurSel(selected);
    m_nSel = selected;
}

uint16_t COxaCalAffDialog::SelectedValue() const {
    return m_nSel >= 0 && static_cast<size_t>(m_nSel) < m_entryTypes.size() ? m_entryTypes[static_cast<size_t>(m_nSel)]
                                                                             : 0;
}

PilotType COxaCalAffDialog::SelectedType() const { return TypeOf(SelectedValue()); }

size_t COxaCalAffDialog::ValueWord() const {
    switch (SelectedType()) {
        case kCoordinate:
        case kSignedDivision: return kWordForced;
        case kAverage:
        case kIntegral: return kWordValue;
        default: return 0;
    }
}

std::string COxaCalAffDialog::ValueText() {
    const PilotType type = SelectedType();
    const uint16_t word = m_editTable[kWordConfig];
    switch (type) {
        case kCoordinate:
        case kSignedDivision:
            if ((word & kForcedAtStart) == 0) return {};
            return m_pInstance->FormatValue(m_editTable[kWordForced], m_nModule, SelectedValue(), true,
                                            m_editTable[kWordValue]);
        default:
            return m_pInstance->FormatValue(m_editTable[kWordValue], m_nModule, SelectedValue(), false, 0);
    }
}

std::wstring COxaCalAffDialog::PilotLabel() {
    const auto i = static_cast<size_t>(m_nModule);
    std::string label;
    if (i < m_pInstance->m_pilotNames.size() && m_pInstance->ReadVariableLabel(m_pInstance->m_pilotNames[i], label))
        return cp::FormatString1(LoadString(IDS_ON_VARIABLE), cp::WidenAnsi(label));
    return LoadString(IDS_MODULE_SELECTION);
}

std::wstring COxaCalAffDialog::InputLabel() {
    std::string name, label;
    if (HasInput(m_editTable, kWordVertical) &&
        m_pInstance->GetVariableName(static_cast<int32_t>(InputId(m_editTable, kWordVertical)), name) &&
        m_pInstance->ReadVariableLabel(name, label))
        return cp::FormatString1(LoadString(IDS_ON_VARIABLE), cp::WidenAnsi(label));
    return LoadString(IDS_ON_VARIABLE_TO_SELECT);
}

void COxaCalAffDialog::ShowValue() { SetDlgItemText(IDC_VALUE_STATIC, cp::WidenAnsi(ValueText())); }

void COxaCalAffDialog::UpdateControls() {
    enum class Mode { Memorisation, Forced, None };
    const PilotType type = SelectedType();
    const uint16_t f = m_editTable[kWordConfig];
    Mode mode = Mode::None;
    std::wstring label;
    uint32_t note = IDS_TYPE_NOTE_NONE;
    switch (type) {
        case kCoordinate: mode = Mode::Forced; label = PilotLabel(); break;
        case kAverage: mode = Mode::Memorisation; label = InputLabel(); break;
        case kDifferential: label = InputLabel(); break;
        case kIntegral: mode = Mode::Memorisation; label = PilotLabel(); break;
        case kTemporal: label = PilotLabel(); break;
        case kSignedDivision: mode = Mode::Forced; label = PilotLabel(); break;
        case kNoType: label = LoadString(IDS_MODULE_SELECTION); break;
    }
    if (type != kNoType) note = IDS_TYPE_NOTE_FIRST + static_cast<uint32_t>(type);
    const size_t word = type == kCoordinate || type == kSignedDivision ? kWordForced : kWordValue;
    if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(IDC_VALUE_SLIDER))) slider->SetPos(m_editTable[word]);
    SetDlgItemText(IDC_NOTE_STATIC, LoadString(note));
    SetDlgItemText(IDC_TYPE_LABEL, label);
    for (int radio : {IDC_STANDARD_RADIO, IDC_UNSIGN_RADIO, IDC_HEXA_RADIO})
        if (cp::CWnd* w = GetDlgItem(radio)) w->ShowWindow(type == kCoordinate ? cp::SW_SHOW : cp::SW_HIDE);
    if (type == kCoordinate) {
        const uint16_t t = m_editTable[kWordValue];
        CheckRadioButton(IDC_STANDARD_RADIO, IDC_HEXA_RADIO,
                         t == 0 ? IDC_STANDARD_RADIO : t < 0x8000 ? IDC_UNSIGN_RADIO : IDC_HEXA_RADIO);
    }
    ShowValue();
    const auto enable = [this](int id, bool on) {
        if (cp::CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? cp::TRUE : cp::FALSE);
    };
    const cp::COLORREF window = cp::GetSysColor(cp::COLOR_WINDOW);
    const cp::COLORREF face = cp::GetSysColor(cp::COLOR_BTNFACE);
    switch (mode) {
        case Mode::Memorisation:
            for (int id : {IDC_INIT_GROUP, IDC_MEMORISED_CHECK, IDC_VALUE_SPIN, IDC_VALUE_SLIDER}) enable(id, true);
            m_valueStatic.m_clrEnabledBackground = window;
            SetDlgItemText(IDC_VALUE_CAPTION, LoadString(IDS_INIT_NO_MEMORISATION));
            if ((f & kMemorised) != 0) {
                CheckDlgButton(IDC_MEMORISED_CHECK, 1);
                enable(IDC_FORCED_CHECK, true);
                CheckDlgButton(IDC_FORCED_CHECK, (f & kReinitialise) != 0 ? 1 : 0);
            } else {
                CheckDlgButton(IDC_MEMORISED_CHECK, 0);
                CheckDlgButton(IDC_FORCED_CHECK, 0);
                enable(IDC_FORCED_CHECK, false);
            }
            break;
        case Mode::Forced: {
            enable(IDC_INIT_GROUP, true);
            enable(IDC_FORCED_CHECK, true);
            enable(IDC_MEMORISED_CHECK, false);
            SetDlgItemText(IDC_VALUE_CAPTION, LoadString(IDS_INIT_BEFORE_CALCULATION));
            const bool forced = (f & kForcedAtStart) != 0;
            CheckDlgButton(IDC_FORCED_CHECK, forced ? 1 : 0);
            enable(IDC_VALUE_SPIN, forced);
            enable(IDC_VALUE_SLIDER, forced);
            m_valueStatic.m_clrEnabledBackground = forced ? window : face;
            break;
        }
        case Mode::None:
            for (int id : kInitControls) enable(id, false);
            m_valueStatic.m_clrEnabledBackground = face;
            SetDlgItemText(IDC_VALUE_CAPTION, LoadString(IDS_INIT_NO_MEMORISATION));
            CheckDlgButton(IDC_MEMORISED_CHECK, 0);
            CheckDlgButton(IDC_FORCED_CHECK, 0);
            break;
    }
    m_valueStatic.Invalidate();
}

void COxaCalAffDialog::OnConfigSelEndOk() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_TYPE_COMBO));
    if (combo == nullptr) return;
    const int sel = combo->GetCurSel();
    if (sel == m_nSel || sel < 0 || static_cast<size_t>(sel) >= m_entryTypes.size()) return;
    m_nSel = sel;
    m_editTable[kWordConfig] &= 0x1FFF;
    uint16_t w5 = 0, w6 = 0;
    switch (SelectedType()) {
        case kCoordinate:
        case kSignedDivision: w6 = 0x8000; break;
        case kDifferential:
        case kIntegral: w5 = w6 = 0x8000; break;
        default: break;
    }
    m_editTable[kWordValue] = w5;
    m_editTable[kWordForced] = w6;
    UpdateControls();
    WarnIfTypeFull();
}

void COxaCalAffDialog::OnInitValueDeltaPos(int delta) {
    const size_t word = ValueWord();
    if (word == 0 || delta == 0) return;
    uint16_t& value = m_editTable[word];
    if (delta < 0 && value != 0xFFFF) {
        ++value;
    } else if (delta > 0 && value != 0) {
        --value;
    } else {
        return;
    }
    ShowValue();
    if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(IDC_VALUE_SLIDER))) slider->SetPos(value);
}

void COxaCalAffDialog::OnInitValueSliderDraw() {
    const size_t word = ValueWord();
    auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(IDC_VALUE_SLIDER));
    if (word == 0 || slider == nullptr) return;
    const int pos = slider->GetPos();
    if (pos < 0 || pos > 0xFFFF || pos == m_editTable[word]) return;
    m_editTable[word] = static_cast<uint16_t>(pos);
    ShowValue();
}

void COxaCalAffDialog::Warn(uint16_t typeBit, uint32_t count) {
    const PilotType type = TypeOf(typeBit);
    if (type == kNoType) return;
    const std::wstring text = LoadString(IDS_TOO_MANY_1) + LoadString(IDS_TYPE_NAME_FIRST + static_cast<uint32_t>(type)) +
                              LoadString(IDS_TOO_MANY_2) + std::to_wstring(count) + LoadString(IDS_TOO_MANY_3) + L" " +
                              std::to_wstring(LimitCount(m_pInstance->m_limits, type));
    cp::AfxMessageBox(text, cp::MB_OK | cp::MB_ICONEXCLAMATION);
}

void COxaCalAffDialog::WarnIfTypeOverLimit() {
    uint32_t count = 0;
    if (!m_pInstance->CheckTypeCount(SelectedValue(), count)) Warn(SelectedValue(), count);
}

void COxaCalAffDialog::WarnIfTypeFull() {
    uint32_t count = 0;
    if (!m_pInstance->CanTakeType(static_cast<size_t>(m_nModule), SelectedValue(), count)) Warn(SelectedValue(), count);
}

cp::BOOL COxaCalAffDialog::OnCommand(int id, int notifyCode) {
    uint16_t& f = m_editTable[kWordConfig];
    if (id == IDC_TYPE_COMBO && notifyCode == cp::CBN_SELENDOK) {
        OnConfigSelEndOk();
        return cp::TRUE;
    }
    if (id == IDC_TYPE_COMBO && notifyCode == cp::CBN_CLOSEUP) {
        if (auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_TYPE_COMBO))) combo->SetCurSel(m_nSel);
        return cp::TRUE;
    }
    if (notifyCode != cp::BN_CLICKED) return CDialog::OnCommand(id, notifyCode);
    const PilotType type = SelectedType();
    switch (id) {
        case IDC_MEMORISED_CHECK:
            if (IsDlgButtonChecked(IDC_MEMORISED_CHECK) != 0) {
                f |= kMemorised | kReinitialise;
            } else {
                f &= 0x3FFF;
            }
            break;
        case IDC_FORCED_CHECK: {
            const bool on = IsDlgButtonChecked(IDC_FORCED_CHECK) != 0;
            uint16_t bit = 0;
            if (type == kCoordinate || type == kSignedDivision) bit = kForcedAtStart;
            if (type == kAverage || type == kIntegral) bit = kReinitialise;
            f = static_cast<uint16_t>(on ? (f | bit) : (f & ~bit));
            break;
        }
        case IDC_HEXA_RADIO: m_editTable[kWordValue] = 0xFFFF; break;
        case IDC_STANDARD_RADIO: m_editTable[kWordValue] = 0; break;
        case IDC_UNSIGN_RADIO: m_editTable[kWordValue] = 1; break;
        default: return CDialog::OnCommand(id, notifyCode);
    }
    UpdateControls();
    return cp::TRUE;
}

cp::BOOL COxaCalAffDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (id == IDC_VALUE_SPIN && code == cp::UDN_DELTAPOS && header != nullptr) {
        OnInitValueDeltaPos(reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta);
        if (result != nullptr) *result = 0;
        return cp::TRUE;
    }
    if (id == IDC_VALUE_SLIDER && code == cp::NM_CUSTOMDRAW) {
        OnInitValueSliderDraw();
        if (result != nullptr) *result = 0;
        return cp::FALSE;
    }
    return CDialog::OnNotify(id, code, header, result);
}

cp::BOOL COxaCalAffDialog::OnHelpInfo(const cp::HELPINFO& info) {
    const PilotType type = SelectedType();
    uint32_t text = 0;
    switch (info.iCtrlId) {
        case IDC_CONFIG_GROUP:
        case IDC_TYPE_COMBO:
        case IDC_TYPE_LABEL: text = IDS_HELP_TYPE; break;
        case IDC_MEMORISED_CHECK:
        case IDC_VALUE_SLIDER:
        case IDC_INIT_GROUP:
        case IDC_VALUE_STATIC:
        case IDC_VALUE_CAPTION:
        case IDC_FORCED_CHECK:
            text = type == kCoordinate || type == kSignedDivision ? IDS_HELP_INIT_FORCED
                   : type == kAverage || type == kIntegral      ? IDS_HELP_INIT_MEMORISED
                                                                : IDS_HELP_INIT_NONE;
            break;
        case IDC_STANDARD_RADIO:
        case IDC_UNSIGN_RADIO:
        case IDC_HEXA_RADIO: text = IDS_HELP_TRANSFORM; break;
        default: break;
    }
    return calvane::ShowContextHelp(text, info);
}

void COxaCalAffDialog::OnOK() {
    const PilotType type = SelectedType();
    uint16_t f = SelectedValue();
    switch (type) {
        case kAverage:
        case kIntegral:
            if (IsDlgButtonChecked(IDC_MEMORISED_CHECK) != 0) {
                f |= kMemorised;
                if (IsDlgButtonChecked(IDC_FORCED_CHECK) != 0) f |= kReinitialise;
            }
            break;
        case kCoordinate:
        case kSignedDivision:
            if (IsDlgButtonChecked(IDC_FORCED_CHECK) != 0) f |= kForcedAtStart;
            break;
        case kDifferential: m_editTable[kWordValue] = 0x8000; break;
        case kTemporal: m_editTable[kWordValue] = 0; break;
        case kNoType:
            m_editTable[kWordValue] = 0;
            m_editTable[kWordVertical] = 0;
            m_editTable[kWordVertical + 1] = kNoInputHigh;
            m_editTable[kWordHorizontal] = 0;
            m_editTable[kWordHorizontal + 1] = kNoInputHigh;
            break;
    }
    m_editTable[kWordConfig] = f;
    m_pInstance->WriteModuleConfig(m_editTable);
    CDialog::OnOK();
}

}  // namespace pil
