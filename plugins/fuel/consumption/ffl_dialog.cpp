#include "ffl_dialog.h"

#include <algorithm>
#include <functional>

#include "calvane/framework/context_help.h"
#include "calvane/framework/limit_span.h"
#include "calvane/framework/selectable.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "ffl_setting.h"
#include "ffl_ids.h"

namespace plgffl {

namespace cp = calvane::platform;

namespace {

constexpr int kCombo = IDC_COMBO;
constexpr int kMinDisplay = IDC_MIN_DISPLAY;
constexpr int kMinSlider = IDC_MIN_SLIDER;
constexpr int kMaxDisplay = IDC_MAX_DISPLAY;
constexpr int kMaxSlider = IDC_MAX_SLIDER;
constexpr int kNoteStatic = IDC_NOTE_STATIC;
constexpr int kCalculationCheck = IDC_CALCULATION_CHECK;
constexpr int kMinSteps[] = {IDC_MIN_STEP_100, IDC_MIN_STEP_10, IDC_MIN_STEP_1};
constexpr int kMaxSteps[] = {IDC_MAX_STEP_100, IDC_MAX_STEP_10, IDC_MAX_STEP_1};
constexpr int kStepSizes[] = {100, 10, 1};

constexpr int kCliNoteStatic = IDC_CLI_NOTE_STATIC;
constexpr int kCliNotActivated = IDC_CLI_NOT_ACTIVATED;
constexpr int kCliActivated = IDC_CLI_ACTIVATED;
constexpr int kCliNoExternal = IDC_CLI_NO_EXTERNAL;
constexpr int kCliExternal = IDC_CLI_EXTERNAL;

constexpr uint32_t kTextFullNote = IDS_FULL_NOTE;
constexpr uint32_t kTextRestrictedNote = IDS_RESTRICTED_NOTE;
constexpr uint32_t kTextMinAboveMax = IDS_MIN_ABOVE_MAX;
constexpr uint32_t kTextNoExternalReset = IDS_NO_EXTERNAL_RESET;

using calvane::kFirstLiveIndex;

constexpr calvane::HelpRange kHelp[] = {
    {IDC_COMBO, IDC_COMBO, IDS_HELP_RESET_VARIABLE},
    {IDC_VARIABLE_LABEL, IDC_VARIABLE_LABEL, IDS_HELP_RESET_VARIABLE},
    {IDC_RESET_GROUP, IDC_RESET_GROUP, IDS_HELP_RESET_VARIABLE},
    {IDC_MIN_GROUP, IDC_MIN_SLIDER, IDS_HELP_LIMITS},
    {IDC_MAX_GROUP, IDC_MAX_SLIDER, IDS_HELP_LIMITS},
    {IDC_CALCULATION_GROUP, IDC_CALCULATION_CHECK, IDS_HELP_CALCULATION},
};

int32_t ResetId(const std::vector<uint16_t>& t) {
    return static_cast<int32_t>((static_cast<uint32_t>(t[kResetIdHigh]) << 16) | t[kResetIdLow]);
}

void ClearReset(std::vector<uint16_t>& t) {
    t[kResetIdLow] = 0;
    t[kResetIdHigh] = 0xFFFF;
    t[kResetMin] = 0;
    t[kResetMax] = 0;
}

// The minimum into the range, then the maximum into the range and not below
// the minimum.
void ClampResetValues(std::vector<uint16_t>& t, int32_t minimum, int32_t maximum) {
    int64_t low = t[kResetMin];
    int64_t high = t[kResetMax];
    low = std::min<int64_t>(std::max<int64_t>(low, minimum), maximum);
    high = std::max<int64_t>(std::min<int64_t>(high, maximum), low);
    t[kResetMin] = static_cast<uint16_t>(low);
    t[kResetMax] = static_cast<uint16_t>(high);
}

enum class Lookup { Found, Absent, Failed };

// The variable of an id, looked up as GetVariableName does: by the host's
// name of the id, else among all names. Unlike a plain look-up, a refused
// call is not taken for a missing variable: the configuration it names is
// kept.
Lookup FindVariable(CFflInstance& setting, int32_t id, std::string& name) {
    calvane::Reply named;
    if (setting.Call(calvane::HOST_GET_VAR_NAME, "", calvane::Sent::Int(id), calvane::Shape::Text, &named, true) == 0) {
        name = named.Text();
        return Lookup::Found;
    }
    std::vector<std::string> names;
    if (!setting.GetVariableList(names)) return Lookup::Failed;
    bool failed = false;
    for (const auto& candidate : names) {
        calvane::Reply reply;
        if (setting.Call(calvane::HOST_VAR_EXISTS, candidate, calvane::Sent::None(), calvane::Shape::Integer, &reply,
                         true) != 0) {
            failed = true;
            continue;
        }
        if (reply.Int() == id) {
            name = candidate;
            return Lookup::Found;
        }
    }
    return failed ? Lookup::Failed : Lookup::Absent;
}

using RangeReader = std::function<bool(const std::string&, int32_t&, int32_t&)>;

// The copy that an editor opens on: a faulty table is replaced by the
// default one; the reset variable must exist and the values lie within its
// range.
std::vector<uint16_t> PrepareCopy(CFflInstance& setting, std::vector<uint16_t> table, const RangeReader& range) {
    if (setting.m_nCheck == calvane::CHECK_FORMAT_WRONG || table.size() != kTableWords) {
        table = DefaultFuelConsumptionTable;
        return table;
    }
    if (setting.m_nCheck == calvane::CHECK_FAULTY && table[kResetIdLow] != 0) {
        std::string name;
        const Lookup found = FindVariable(setting, ResetId(table), name);
        if (found == Lookup::Absent) {
            table[kResetIdLow] = 0;
            table[kResetIdHigh] = 0xFFFF;
        } else if (found == Lookup::Found) {
            int32_t minimum = 0, maximum = 0;
            if (range(name, minimum, maximum)) ClampResetValues(table, minimum, maximum);
        }
    }
    if (table[kResetIdLow] == 0) {
        table[kResetMin] = 0;
        table[kResetMax] = 0;
    }
    return table;
}

}  // namespace

uint32_t FuelConsumptionHelpText(int controlId) { return calvane::FindHelpText(kHelp, controlId); }

// ---------------------------------------------------------------- full editor

COxaCalFflDialog::COxaCalFflDialog(cp::CWnd* parent, CFflInstance* setting, std::wstring title,
                                   const std::vector<uint16_t>& table)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)) {
    m_table = PrepareCopy(*setting, table, [this](const std::string& name, int32_t& lo, int32_t& hi) {
        return GetVariableRange(name, lo, hi);
    });
    if (m_table[kFlags] > 1) m_table[kFlags] = 1;
    m_pSetting->m_pCalDialog = this;
}

COxaCalFflDialog::~COxaCalFflDialog() {
    if (m_pSetting->m_pCalDialog == this) m_pSetting->m_pCalDialog = nullptr;
}

cp::BOOL COxaCalFflDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The whole template's height; a window taller than three quarters of
    // the desktop is shrunk to that, its position kept, and scrolls.
    GetWindowRect(&m_rcOpen);
    cp::RECT client;
    GetClientRect(&client);
    m_nFullHeight = client.Height();
    m_nClientHeight = client.Height();
    const int most = cp::GetSystemMetrics(cp::SM_CYSCREEN) * 3 / 4;
    if (m_rcOpen.Height() > most) {
        MoveWindow(m_rcOpen.left, m_rcOpen.top, m_rcOpen.Width(), most, cp::TRUE);
        GetWindowRect(&m_rcOpen);
    }
    SetWindowText(m_strTitle);
    SetDlgItemText(kNoteStatic, calvane::LoadResString(kTextFullNote));
    for (auto* display : {&m_minDisplay, &m_maxDisplay}) {
        display->SubclassDlgItem(display == &m_minDisplay ? kMinDisplay : kMaxDisplay, this);
        display->m_clrEnabledBackground = cp::GetSysColor(cp::COLOR_WINDOW);
    }
    BuildResetVariableList();
    UpdateControls();
    return cp::TRUE;
}

void COxaCalFflDialog::PostNcDestroy() {
    if (m_minDisplay.IsWindow()) m_minDisplay.UnsubclassWindow();
    if (m_maxDisplay.IsWindow()) m_maxDisplay.UnsubclassWindow();
    CDialog::PostNcDestroy();
}

void COxaCalFflDialog::BuildResetVariableList() {
    m_candidates.clear();
    std::vector<std::string> names;
    if (!m_pSetting->GetVariableList(names)) return;
    calvane::framework::SettingSelectableHost<CFflInstance> host(*m_pSetting);
    const auto masks = calvane::framework::StandardMasksOf(*m_pSetting);
    m_candidates = calvane::framework::SelectableVariables(host, names, masks);
}

bool COxaCalFflDialog::GetVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) {
    // A category that cannot be read (its box shown) names no two-state
    // list: the variable's own range applies.
    int32_t category = 0;
    if (m_pSetting->ReadVariableCategory(name, category) &&
        (category & (m_pSetting->m_lstAan | m_pSetting->m_lstArs)) != 0) {
        std::string texts[3];
        bool read = true;
        for (int v = 0; v < 3 && read; ++v) read = m_pSetting->FormatValueText(name, v, 0, 0, texts[v]);
        if (read && texts[0] != texts[1] && texts[1] == texts[2]) {
            minimum = 0;
            maximum = 1;
            return true;
        }
    }
    return m_pSetting->ReadVariableRange(name, minimum, maximum);
}

std::string COxaCalFflDialog::CurrentVariable() {
    std::string name;
    if (m_table[kResetIdLow] == 0 || !m_pSetting->GetVariableName(ResetId(m_table), name)) return {};
    return name;
}

void COxaCalFflDialog::FillResetVariableCombo(int32_t currentId) {
    auto* combo = static_cast<cp::CComboBox*>(GetDlgItem(kCombo));
    combo->ResetContent();
    std::string current;
    if (currentId != -1 && !m_pSetting->GetVariableName(currentId, current)) current.clear();
    const auto label = [this](const std::string& name) {
        std::string text;
        if (!m_pSetting->ReadVariableLabel(name, text)) return calvane::LoadResString(kTextNoExternalReset);
        return cp::WidenAnsi(text);
    };
    if (!current.empty()) {
        calvane::framework::SettingSelectableHost<CFflInstance> host(*m_pSetting);
        if (calvane::framework::IsLockedInput(host, current, calvane::framework::StandardMasksOf(*m_pSetting))) {
            combo->InsertString(-1, label(current));
            combo->SetCurSel(0);
            m_nSelection = 0;
            return;
        }
    }
    combo->InsertString(-1, calvane::LoadResString(kTextNoExternalReset));
    int selected = 0;
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        combo->InsertString(-1, label(m_candidates[i]));
        if (!current.empty() && m_candidates[i] == current) selected = static_cast<int>(i) + 1;
    }
    combo->SetCurSel(selected);
    m_nSelection = selected;
}

void COxaCalFflDialog::UpdateControls() {
    m_bReady = 0;
    auto* minSlider = static_cast<cp::CSliderCtrl*>(GetDlgItem(kMinSlider));
    auto* maxSlider = static_cast<cp::CSliderCtrl*>(GetDlgItem(kMaxSlider));
    auto* combo = static_cast<cp::CComboBox*>(GetDlgItem(kCombo));
    const bool on = (m_table[kFlags] & CONSUMPTION_ENABLED) != 0;
    CheckDlgButton(kCalculationCheck, on ? 1 : 0);
    if (on) {
        GetDlgItem(kFullResetButton)->EnableWindow(m_pSetting->m_nIndex >= kFirstLiveIndex);
        const int32_t id = m_table[kResetIdLow] != 0 ? ResetId(m_table) : -1;
        FillResetVariableCombo(id);
        const std::string name = CurrentVariable();
        int32_t lo = 0, hi = 0;
        calvane::framework::LimitControlSpan(
            !name.empty(), [&](int32_t& minimum, int32_t& maximum) { return GetVariableRange(name, minimum, maximum); },
            lo, hi);
        m_nRangeMin = lo;
        m_nRangeMax = hi;
        for (auto* slider : {minSlider, maxSlider}) slider->SetRange(lo, hi, cp::TRUE);
        minSlider->SetPos(name.empty() ? 0 : m_table[kResetMin]);
        maxSlider->SetPos(name.empty() ? 0 : m_table[kResetMax]);
        ShowMinValue();
        ShowMaxValue();
        combo->EnableWindow(cp::TRUE);
        const cp::BOOL enable = m_nSelection != 0 ? cp::TRUE : cp::FALSE;
        for (auto* slider : {minSlider, maxSlider}) slider->EnableWindow(enable);
        for (int sid : kMinSteps) GetDlgItem(sid)->EnableWindow(enable);
        for (int sid : kMaxSteps) GetDlgItem(sid)->EnableWindow(enable);
    } else {
        GetDlgItem(kFullResetButton)->EnableWindow(cp::FALSE);
        for (auto* slider : {minSlider, maxSlider}) slider->EnableWindow(cp::FALSE);
        for (int sid : kMinSteps) GetDlgItem(sid)->EnableWindow(cp::FALSE);
        for (int sid : kMaxSteps) GetDlgItem(sid)->EnableWindow(cp::FALSE);
        combo->ResetContent();
        combo->EnableWindow(cp::FALSE);
        SetDlgItemText(kMinDisplay, L"");
        SetDlgItemText(kMaxDisplay, L"");
    }
    m_bReady = 1;
}

void COxaCalFflDialog::ShowMinValue() {
    const std::string name = CurrentVariable();
    std::string text;
    if (!name.empty() && !m_pSetting->FormatValueText(name, m_table[kResetMin], 0, 0, text)) text.clear();
    SetDlgItemText(kMinDisplay, cp::WidenAnsi(text));
}

void COxaCalFflDialog::ShowMaxValue() {
    const std::string name = CurrentVariable();
    std::string text;
    if (!name.empty() && !m_pSetting->FormatValueText(name, m_table[kResetMax], 0, 0, text)) text.clear();
    SetDlgItemText(kMaxDisplay, cp::WidenAnsi(text));
}

cp::BOOL COxaCalFflDialog::OnCommand(int id, int notifyCode) {
    if (id == kCalculationCheck && notifyCode == cp::BN_CLICKED) {
        OnActivateCalculation();
        return cp::TRUE;
    }
    if (id == kFullResetButton && notifyCode == cp::BN_CLICKED) {
        OnResetNow();
        return cp::TRUE;
    }
    if (id == kCombo && notifyCode == cp::CBN_SELENDOK) {
        OnSelectResetVariable();
        return cp::TRUE;
    }
    if (id == kCombo && notifyCode == cp::CBN_CLOSEUP) {
        static_cast<cp::CComboBox*>(GetDlgItem(kCombo))->SetCurSel(m_nSelection);
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalFflDialog::OnActivateCalculation() {
    m_table[kFlags] = IsDlgButtonChecked(kCalculationCheck) != 0 ? 1 : 0;
    UpdateControls();
}

void COxaCalFflDialog::OnResetNow() {
    GetDlgItem(kFullResetButton)->EnableWindow(cp::FALSE);
    m_pSetting->ResetConsumptionNow();
}

void COxaCalFflDialog::OnSelectResetVariable() {
    auto* combo = static_cast<cp::CComboBox*>(GetDlgItem(kCombo));
    const int selection = combo->GetCurSel();
    if (selection == m_nSelection || selection < 0) return;
    m_nSelection = selection;
    const size_t entry = static_cast<size_t>(selection);
    int32_t id = -1;
    if (entry >= 1 && entry <= m_candidates.size()) id = m_pSetting->ReadVariableIdIfExists(m_candidates[entry - 1]);
    if (id == -1) {
        ClearReset(m_table);
        m_nRangeMin = m_nRangeMax = 0;
    } else {
        m_table[kResetIdLow] = static_cast<uint16_t>(static_cast<uint32_t>(id) & 0xFFFF);
        m_table[kResetIdHigh] = static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
        int32_t lo = 0, hi = 0;
        if (GetVariableRange(m_candidates[entry - 1], lo, hi)) ClampResetValues(m_table, lo, hi);
    }
    UpdateControls();
    combo->SetFocus();
}

void COxaCalFflDialog::FollowSlider(int sliderId) {
    if (!m_bReady) return;
    const int pos = static_cast<cp::CSliderCtrl*>(GetDlgItem(sliderId))->GetPos();
    const size_t word = sliderId == kMinSlider ? kResetMin : kResetMax;
    if (pos == m_table[word]) return;
    m_table[word] = static_cast<uint16_t>(pos);
    if (word == kResetMin) ShowMinValue();
    else ShowMaxValue();
}

void COxaCalFflDialog::OnSize(unsigned type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (m_nFullHeight <= 0) return;
    m_nClientHeight = cy;
    cp::SCROLLINFO info;
    info.fMask = cp::SIF_RANGE | cp::SIF_PAGE;
    if (cy < m_nFullHeight) {
        info.nMin = 0;
        info.nMax = m_nFullHeight - 1;
        info.nPage = static_cast<unsigned>(cy);
        SetScrollInfo(cp::SB_VERT, info, cp::TRUE);
        if (m_nScrollPos > m_nFullHeight - cy) ScrollTo(m_nFullHeight - cy);
    } else {
        SetScrollInfo(cp::SB_VERT, info, cp::TRUE);  // range and page 0
        ScrollTo(0);
    }
}

void COxaCalFflDialog::ScrollTo(int pos) {
    const int last = std::max(0, m_nFullHeight - m_nClientHeight);
    pos = std::clamp(pos, 0, last);
    if (pos == m_nScrollPos) return;
    const int delta = m_nScrollPos - pos;
    m_nScrollPos = pos;
    SetScrollPos(cp::SB_VERT, pos, cp::TRUE);
    ScrollWindow(0, delta);
}

void COxaCalFflDialog::OnVScroll(unsigned code, int pos, cp::CWnd* bar) {
    if (bar != nullptr) return CDialog::OnVScroll(code, pos, bar);  // an up-down's, not the window's
    switch (code) {
    case cp::SB_LINEUP: ScrollTo(m_nScrollPos - m_nLineStep); break;
    case cp::SB_LINEDOWN: ScrollTo(m_nScrollPos + m_nLineStep); break;
    case cp::SB_PAGEUP: ScrollTo(m_nScrollPos - m_nClientHeight); break;
    case cp::SB_PAGEDOWN: ScrollTo(m_nScrollPos + m_nClientHeight); break;
    case cp::SB_THUMBTRACK: ScrollTo(pos); break;
    default: break;  // thumb position and the rest do nothing
    }
}

void COxaCalFflDialog::OnSizing(unsigned edge, cp::RECT* rect) {
    CDialog::OnSizing(edge, rect);
    if (rect == nullptr) return;
    // The width stays the opening one; the height grows at most to it.
    const int width = m_rcOpen.Width();
    if (edge == cp::WMSZ_LEFT || edge == 4 /* WMSZ_TOPLEFT */ || edge == 7 /* WMSZ_BOTTOMLEFT */)
        rect->right = rect->left + width;
    else
        rect->left = rect->right - width;
    if (rect->Height() > m_rcOpen.Height()) {
        if (edge == cp::WMSZ_TOP || edge == 4 || edge == 5 /* WMSZ_TOPRIGHT */)
            rect->top = rect->bottom - m_rcOpen.Height();
        else
            rect->bottom = rect->top + m_rcOpen.Height();
    }
}

void COxaCalFflDialog::OnHScroll(unsigned code, int pos, cp::CWnd* bar) {
    if (bar != nullptr && (bar->GetDlgCtrlID() == kMinSlider || bar->GetDlgCtrlID() == kMaxSlider)) {
        FollowSlider(bar->GetDlgCtrlID());
        return;
    }
    CDialog::OnHScroll(code, pos, bar);
}

void COxaCalFflDialog::Step(int upDownId, int delta) {
    bool minimum = false;
    int size = 0;
    for (int i = 0; i < 3; ++i) {
        if (kMinSteps[i] == upDownId) minimum = true, size = kStepSizes[i];
        if (kMaxSteps[i] == upDownId) size = kStepSizes[i];
    }
    const size_t word = minimum ? kResetMin : kResetMax;
    int64_t value = m_table[word];
    if (delta < 0) value = std::min<int64_t>(value + size, m_nRangeMax);
    else if (delta > 0) value = std::max<int64_t>(value - size, m_nRangeMin);
    m_table[word] = static_cast<uint16_t>(value);
    static_cast<cp::CSliderCtrl*>(GetDlgItem(minimum ? kMinSlider : kMaxSlider))->SetPos(static_cast<int>(value));
    if (minimum) ShowMinValue();
    else ShowMaxValue();
}

cp::BOOL COxaCalFflDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (code == cp::NM_CUSTOMDRAW && (id == kMinSlider || id == kMaxSlider)) {
        FollowSlider(id);
        return cp::FALSE;
    }
    const bool step = std::find(std::begin(kMinSteps), std::end(kMinSteps), id) != std::end(kMinSteps) ||
                      std::find(std::begin(kMaxSteps), std::end(kMaxSteps), id) != std::end(kMaxSteps);
    if (code == cp::UDN_DELTAPOS && step && header != nullptr) {
        Step(id, reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta);
        if (result != nullptr) *result = 0;
        return cp::TRUE;
    }
    return CDialog::OnNotify(id, code, header, result);
}

void COxaCalFflDialog::OnOK() {
    if (m_table[kFlags] == 0) ClearReset(m_table);
    if (m_table[kResetMax] >= m_table[kResetMin]) {
        EndDialog(cp::IDOK);
        m_pSetting->WriteConfigIfChanged(m_table);
        return;
    }
    UpdateControls();
    cp::AfxMessageBox(calvane::LoadResString(kTextMinAboveMax), cp::MB_OK | cp::MB_ICONSTOP);
}

cp::BOOL COxaCalFflDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(FuelConsumptionHelpText(info.iCtrlId), info);
}

// ---------------------------------------------------------------- restricted editor

COxaCliFflDialog::COxaCliFflDialog(cp::CWnd* parent, CFflInstance* setting, std::wstring title,
                                   const std::vector<uint16_t>& table)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)) {
    m_table = PrepareCopy(*setting, table, [setting](const std::string& name, int32_t& lo, int32_t& hi) {
        return setting->ReadVariableRange(name, lo, hi);
    });
    m_pSetting->m_pCliDialog = this;
}

COxaCliFflDialog::~COxaCliFflDialog() {
    if (m_pSetting->m_pCliDialog == this) m_pSetting->m_pCliDialog = nullptr;
}

cp::BOOL COxaCliFflDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(kCliNoteStatic, calvane::LoadResString(kTextRestrictedNote));
    const bool on = m_table[kFlags] != 0;
    if (m_pSetting->m_nIndex < kFirstLiveIndex || !on) GetDlgItem(kRestrictedResetButton)->EnableWindow(cp::FALSE);
    if (on) {
        CheckDlgButton(kCliActivated, 1);
        GetDlgItem(kCliNotActivated)->EnableWindow(cp::FALSE);
        const bool external = m_table[kResetIdLow] != 0;
        CheckDlgButton(external ? kCliExternal : kCliNoExternal, 1);
        GetDlgItem(external ? kCliNoExternal : kCliExternal)->EnableWindow(cp::FALSE);
    } else {
        CheckDlgButton(kCliNotActivated, 1);
        for (int id : {kCliActivated, kCliNoExternal, kCliExternal}) GetDlgItem(id)->EnableWindow(cp::FALSE);
    }
    return cp::TRUE;
}

cp::BOOL COxaCliFflDialog::OnCommand(int id, int notifyCode) {
    if (id == kRestrictedResetButton && notifyCode == cp::BN_CLICKED) {
        OnResetNow();
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCliFflDialog::OnResetNow() {
    GetDlgItem(kRestrictedResetButton)->EnableWindow(cp::FALSE);
    m_pSetting->ResetConsumptionNow();
}

void COxaCliFflDialog::OnOK() {
    EndDialog(cp::IDOK);
    m_pSetting->WriteConfigIfChanged(m_table);
}

}  // namespace plgffl
