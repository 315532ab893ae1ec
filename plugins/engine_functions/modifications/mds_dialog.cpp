#include "mds_dialog.h"

#include <algorithm>

#include "calvane/framework/context_help.h"
#include "calvane/framework/id_slots.h"
#include "calvane/framework/limit_span.h"
#include "calvane/framework/selectable.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "mds_setting.h"
#include "mds_ids.h"

namespace plgmds {

namespace cp = calvane::platform;
namespace fw = calvane::framework;

namespace {

constexpr int kVariableCombo = IDC_VARIABLE_COMBO;
constexpr int kMinText = IDC_MIN_TEXT;
constexpr int kMinSpin = IDC_MIN_SPIN;
constexpr int kMinSlider = IDC_MIN_SLIDER;
constexpr int kMaxText = IDC_MAX_TEXT;
constexpr int kMaxSpin = IDC_MAX_SPIN;
constexpr int kMaxSlider = IDC_MAX_SLIDER;
constexpr int kSameCheck = IDC_SAME_CHECK;
constexpr int kTabs = IDC_TABS;
constexpr int kNote = IDC_NOTE;

constexpr uint32_t kTextNote = IDS_NOTE;
constexpr uint32_t kTextLimitsReversed = IDS_LIMITS_REVERSED;
constexpr uint32_t kTextTab = IDS_TAB;
constexpr uint32_t kTextNoVariable = IDS_NO_VARIABLE;

constexpr size_t kVariables = kFirstVariableWord;
constexpr size_t kLimitWords = kFirstLimitWord;

// The limits are 16-bit words: a variable's range is cut to what they hold.
constexpr int32_t kWordMax = fw::kLimitWordMax;
void ClampToWords(int32_t& rangeMin, int32_t& rangeMax) {
    rangeMin = std::clamp(rangeMin, 0, kWordMax);
    rangeMax = std::clamp(rangeMax, 0, kWordMax);
}
bool ReadWordRange(CMdsInstance& setting, const std::string& name, int32_t& rangeMin, int32_t& rangeMax) {
    if (!setting.ReadVariableRange(name, rangeMin, rangeMax)) return false;
    ClampToWords(rangeMin, rangeMax);
    return true;
}

bool HasName(CMdsInstance& setting, int32_t id, std::string& name) {
    name.clear();
    return id != fw::NO_VARIABLE_ID && setting.GetVariableName(id, name) && !name.empty();
}

void Clamp(std::vector<uint16_t>& t, size_t g, int32_t rangeMin, int32_t rangeMax) {
    uint16_t& minimum = t[kLimitWords + 2 * g];
    uint16_t& maximum = t[kLimitWords + 2 * g + 1];
    // Both limits end inside the range: a minimum above the range's maximum
    // comes down to it too.
    if (int32_t{minimum} < rangeMin) minimum = static_cast<uint16_t>(rangeMin);
    if (int32_t{minimum} > rangeMax) minimum = static_cast<uint16_t>(std::max(rangeMax, rangeMin));
    if (int32_t{maximum} > rangeMax) maximum = static_cast<uint16_t>(rangeMax);
    if (maximum < minimum) maximum = minimum;
}

void Disable(std::vector<uint16_t>& t, size_t g) {
    t[kVariables + 2 * g] = 0;
    t[kVariables + 2 * g + 1] = 0xFFFF;
}

}  // namespace

uint32_t ActivationHelpText(int controlId) {
    if (controlId < kVariableCombo || controlId > kTabs) return 0;
    if (controlId == kVariableCombo || controlId == IDC_VARIABLE_LABEL || controlId == kTabs) return IDS_HELP_VARIABLE;
    if (controlId == kSameCheck || controlId == IDC_SAME_LABEL) return IDS_HELP_SAME;
    return IDS_HELP_LIMITS;
}

std::vector<uint16_t> PrepareActivationTable(CMdsInstance& setting, std::vector<uint16_t> t) {
    if (setting.m_nCheck == calvane::CHECK_FORMAT_WRONG || t.size() != kModificationWords) {
        // A table of the wrong size (or of no size yet) is edited from the
        // default table: three groups not enabled, zero limits.
        t = {34, 3, 4, 6, 8};
        for (size_t g = 0; g < kGroupCount; ++g) t.insert(t.end(), {0, 0xFFFF});
        t.resize(kModificationWords, 0);
    } else if (setting.m_nCheck == calvane::CHECK_FAULTY) {
        for (size_t g = 0; g < kGroupCount; ++g) {
            if (t[kVariables + 2 * g] == 0) continue;
            std::string name;
            if (!setting.GetVariableName(GroupVariableId(t, g), name)) {
                Disable(t, g);
                continue;
            }
            int32_t rangeMin = 0, rangeMax = 0;
            if (ReadWordRange(setting, name, rangeMin, rangeMax)) Clamp(t, g, rangeMin, rangeMax);
        }
    }
    for (size_t g = 0; g < kGroupCount; ++g)
        if (t[kVariables + 2 * g] == 0) t[kLimitWords + 2 * g] = t[kLimitWords + 2 * g + 1] = 0;
    return t;
}

COxaCalMdsDialog::COxaCalMdsDialog(cp::CWnd* parent, CMdsInstance* setting, std::wstring title,
                                   const std::vector<uint16_t>& table)
    : CDialog(kTemplate, parent),
      m_pInstance(setting),
      m_strTitle(std::move(title)),
      m_table(PrepareActivationTable(*setting, table)) {}

COxaCalMdsDialog::~COxaCalMdsDialog() { DetachTexts(); }

void COxaCalMdsDialog::DetachTexts() {
    for (calvane::CColorStatic* text : {&m_minText, &m_maxText})
        if (text->GetSafeHwnd() != nullptr) text->UnsubclassWindow();
}

void COxaCalMdsDialog::PostNcDestroy() {
    DetachTexts();
    CWnd::PostNcDestroy();
}

int32_t COxaCalMdsDialog::GroupId(size_t g) const { return GroupVariableId(m_table, g); }

cp::BOOL COxaCalMdsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(kNote, calvane::LoadResString(kTextNote));
    m_minText.SubclassDlgItem(kMinText, this);
    m_maxText.SubclassDlgItem(kMaxText, this);
    for (calvane::CColorStatic* text : {&m_minText, &m_maxText}) {
        text->m_clrEnabledBackground = cp::GetSysColor(cp::COLOR_WINDOW);
        text->Invalidate();
    }
    m_variables.clear();
    std::vector<std::string> names;
    if (m_pInstance->GetVariableList(names)) {
        fw::SettingSelectableHost<calvane::CSettingInstance> host(*m_pInstance);
        m_variables = fw::SelectableVariables(host, names, fw::StandardMasksOf(*m_pInstance));
    }
    FillTabs();
    return cp::TRUE;
}

void COxaCalMdsDialog::FillTabs() {
    if (auto* tabs = dynamic_cast<cp::CTabCtrl*>(GetDlgItem(kTabs))) {
        tabs->DeleteAllItems();
        for (size_t i = 0; i < kGroupCount; ++i)
            tabs->InsertItem(static_cast<int>(i), calvane::LoadResString(kTextTab) + L"  " + std::to_wstring(i + 1));
        tabs->SetCurSel(0);
    }
    const uint16_t low = m_table[kVariables];
    const uint16_t high = m_table[kVariables + 1];
    const bool same = low != 0 && m_table[kVariables + 2] == low && m_table[kVariables + 4] == low &&
                      m_table[kVariables + 3] == high && m_table[kVariables + 5] == high;
    CheckDlgButton(kSameCheck, same ? 1 : 0);
    m_nGroup = 0;
    ShowGroup();
}

void COxaCalMdsDialog::FillVariableCombo() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(kVariableCombo));
    m_nSelection = 0;
    if (combo == nullptr) return;
    combo->ResetContent();
    std::string name;
    HasName(*m_pInstance, GroupId(static_cast<size_t>(m_nGroup)), name);
    const auto label = [this](const std::string& variable) {
        std::string text;
        return m_pInstance->ReadVariableLabel(variable, text) ? cp::WidenAnsi(text)
                                                              : calvane::LoadResString(kTextNoVariable);
    };
    fw::SettingSelectableHost<calvane::CSettingInstance> host(*m_pInstance);
    if (fw::IsLockedInput(host, name, fw::StandardMasksOf(*m_pInstance))) {
        // A variable this user may not change is shown alone.
        combo->InsertString(-1, label(name));
        combo->SetCurSel(0);
        return;
    }
    combo->InsertString(-1, calvane::LoadResString(kTextNoVariable));
    for (size_t i = 0; i < m_variables.size(); ++i) {
        combo->InsertString(-1, label(m_variables[i]));
        if (m_nSelection == 0 && !name.empty() && m_variables[i] == name) m_nSelection = static_cast<int>(i) + 1;
    }
    combo->SetCurSel(m_nSelection);
}

void COxaCalMdsDialog::ShowGroup() {
    m_bReady = 0;
    const size_t g = static_cast<size_t>(m_nGroup);
    FillVariableCombo();
    std::string name;
    const bool named = HasName(*m_pInstance, GroupId(g), name);
    fw::LimitControlSpan(
        named,
        [&](int32_t& rangeMin, int32_t& rangeMax) { return ReadWordRange(*m_pInstance, name, rangeMin, rangeMax); },
        m_nRangeMin, m_nRangeMax);
    const bool hasVariable = GroupId(g) != fw::NO_VARIABLE_ID;
    const std::pair<int, int> sliders[] = {{kMinSlider, hasVariable ? Minimum(g) : 0},
                                           {kMaxSlider, hasVariable ? Maximum(g) : 0}};
    for (const auto& [id, pos] : sliders)
        if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(id))) {
            slider->SetRange(m_nRangeMin, m_nRangeMax);
            slider->SetPos(pos);
        }
    ShowMinText();
    ShowMaxText();
    for (int id : {kMinSlider, kMaxSlider, kMinSpin, kMaxSpin, kSameCheck})
        if (cp::CWnd* control = GetDlgItem(id)) control->EnableWindow(m_nSelection != 0 ? cp::TRUE : cp::FALSE);
    m_bReady = 1;
}

void COxaCalMdsDialog::ShowValueText(bool maximum) {
    const size_t g = static_cast<size_t>(m_nGroup);
    std::string name;
    std::string text;
    if (HasName(*m_pInstance, GroupId(g), name) &&
        !m_pInstance->FormatValueText(name, maximum ? Maximum(g) : Minimum(g), 0, 0, text))
        text.clear();
    SetDlgItemText(maximum ? kMaxText : kMinText, cp::WidenAnsi(text));
}

void COxaCalMdsDialog::ShowMinText() { ShowValueText(false); }
void COxaCalMdsDialog::ShowMaxText() { ShowValueText(true); }

void COxaCalMdsDialog::OnSliderDraw(bool maximum) {
    if (m_bReady == 0) return;
    auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(maximum ? kMaxSlider : kMinSlider));
    if (slider == nullptr) return;
    const size_t g = static_cast<size_t>(m_nGroup);
    uint16_t& value = maximum ? Maximum(g) : Minimum(g);
    const int pos = std::clamp(slider->GetPos(), 0, kWordMax);
    if (pos == value) return;
    value = static_cast<uint16_t>(pos);
    ShowValueText(maximum);
}

void COxaCalMdsDialog::OnSpin(bool maximum, int delta) {
    const size_t g = static_cast<size_t>(m_nGroup);
    uint16_t& value = maximum ? Maximum(g) : Minimum(g);
    if (delta < 0 && int32_t{value} < m_nRangeMax) {
        ++value;
    } else if (delta > 0 && int32_t{value} > m_nRangeMin) {
        --value;
    } else {
        return;
    }
    if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(maximum ? kMaxSlider : kMinSlider)))
        slider->SetPos(value);
    ShowValueText(maximum);
}

void COxaCalMdsDialog::SetGroupVariable(size_t g, int32_t id) {
    if (id == fw::NO_VARIABLE_ID) {
        Disable(m_table, g);
        Minimum(g) = Maximum(g) = 0;
        return;
    }
    m_table[kVariables + 2 * g] = static_cast<uint16_t>(static_cast<uint32_t>(id) & 0xFFFF);
    m_table[kVariables + 2 * g + 1] = static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    ClampGroup(g);
}

void COxaCalMdsDialog::ClampGroup(size_t g) { Clamp(m_table, g, m_nRangeMin, m_nRangeMax); }

void COxaCalMdsDialog::OnVariableSelected() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(kVariableCombo));
    if (combo == nullptr) return;
    const int entry = combo->GetCurSel();
    if (entry < 0 || entry == m_nSelection) return;
    const std::string name = entry >= 1 && static_cast<size_t>(entry) <= m_variables.size()
                                 ? m_variables[static_cast<size_t>(entry) - 1]
                                 : std::string();
    int32_t id = fw::NO_VARIABLE_ID;
    if (!name.empty() && m_pInstance->VariableExists(name) && !m_pInstance->ReadVariableId(name, id)) {
        // The id cannot be read (the read showed its box): the group stays
        // as it was, and so does the list.
        combo->SetCurSel(m_nSelection);
        return;
    }
    m_nSelection = entry;
    const bool all = IsDlgButtonChecked(kSameCheck) != 0;
    if (id == fw::NO_VARIABLE_ID) {
        m_nRangeMin = m_nRangeMax = 0;
    } else {
        int32_t rangeMin = m_nRangeMin, rangeMax = m_nRangeMax;
        if (ReadWordRange(*m_pInstance, name, rangeMin, rangeMax)) {
            m_nRangeMin = rangeMin;
            m_nRangeMax = rangeMax;
        }
    }
    for (size_t g = 0; g < kGroupCount; ++g)
        if (all || g == static_cast<size_t>(m_nGroup)) SetGroupVariable(g, id);
    ShowGroup();
    if (cp::CWnd* list = GetDlgItem(kVariableCombo)) list->SetFocus();
}

void COxaCalMdsDialog::OnVariableCloseUp() {
    if (auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(kVariableCombo))) combo->SetCurSel(m_nSelection);
}

void COxaCalMdsDialog::OnSameVariableClicked() {
    if (IsDlgButtonChecked(kSameCheck) == 0) return;
    const size_t current = static_cast<size_t>(m_nGroup);
    const int32_t id = GroupId(current);
    for (size_t g = 0; g < kGroupCount; ++g) {
        if (id != fw::NO_VARIABLE_ID) {
            SetGroupVariable(g, id);
        } else {
            Disable(m_table, g);
            Minimum(g) = static_cast<uint16_t>(m_nRangeMin);
            Maximum(g) = static_cast<uint16_t>(m_nRangeMax);
        }
    }
}

bool COxaCalMdsDialog::OnTabChanging() {
    const size_t g = static_cast<size_t>(m_nGroup);
    if (GroupId(g) == fw::NO_VARIABLE_ID || Maximum(g) >= Minimum(g)) return false;
    calvane::ShowErrorBox(calvane::LoadResString(kTextLimitsReversed));
    return true;
}

void COxaCalMdsDialog::OnTabChange() {
    if (auto* tabs = dynamic_cast<cp::CTabCtrl*>(GetDlgItem(kTabs))) {
        const int sel = tabs->GetCurSel();
        if (sel >= 0 && sel < static_cast<int>(kGroupCount)) m_nGroup = sel;
    }
    ShowGroup();
}

cp::BOOL COxaCalMdsDialog::OnCommand(int id, int notifyCode) {
    if (id == kSameCheck && notifyCode == cp::BN_CLICKED) {
        OnSameVariableClicked();
        return cp::TRUE;
    }
    if (id == kVariableCombo && notifyCode == cp::CBN_SELENDOK) {
        OnVariableSelected();
        return cp::TRUE;
    }
    if (id == kVariableCombo && notifyCode == cp::CBN_CLOSEUP) {
        OnVariableCloseUp();
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

cp::BOOL COxaCalMdsDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (code == cp::NM_CUSTOMDRAW && (id == kMinSlider || id == kMaxSlider)) {
        OnSliderDraw(id == kMaxSlider);
        if (result != nullptr) *result = 0;  // the default drawing
        return cp::TRUE;
    }
    if (code == cp::UDN_DELTAPOS && (id == kMinSpin || id == kMaxSpin)) {
        if (header != nullptr) OnSpin(id == kMaxSpin, reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta);
        if (result != nullptr) *result = 0;  // the up-down moves too
        return cp::TRUE;
    }
    if (id == kTabs && code == cp::TCN_SELCHANGING) {
        const bool refused = OnTabChanging();
        if (result != nullptr) *result = refused ? 1 : 0;
        return cp::TRUE;
    }
    if (id == kTabs && code == cp::TCN_SELCHANGE) {
        OnTabChange();
        if (result != nullptr) *result = 0;
        return cp::TRUE;
    }
    return CDialog::OnNotify(id, code, header, result);
}

void COxaCalMdsDialog::OnOK() {
    for (size_t g = 0; g < kGroupCount; ++g) {
        if (Maximum(g) >= Minimum(g)) continue;
        // The first group with reversed limits is shown; the dialog stays.
        m_nGroup = static_cast<int>(g);
        if (auto* tabs = dynamic_cast<cp::CTabCtrl*>(GetDlgItem(kTabs))) tabs->SetCurSel(m_nGroup);
        ShowGroup();
        calvane::ShowErrorBox(calvane::LoadResString(kTextLimitsReversed));
        return;
    }
    m_pInstance->WriteConfigIfChanged(m_table);
    CDialog::OnOK();
}

cp::BOOL COxaCalMdsDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(ActivationHelpText(info.iCtrlId), info);
}

}  // namespace plgmds
