// The gear box editors.
#include "gea_editor.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "gea_edit_table.h"
#include "gea_setting.h"
#include "gea_tables.h"

namespace gea {

namespace cp = calvane::platform;

namespace {

constexpr GearPageIds kFullGears = {IDD_GEA_GEARS,       IDC_GEAR_TABS,       IDC_GEAR_COUNT,     IDC_GEAR_NAME,
                                    IDC_GEAR_LOW_SLIDER, IDC_GEAR_LOW_SPIN,   IDC_GEAR_LOW_TEXT,  IDC_GEAR_HIGH_SLIDER,
                                    IDC_GEAR_HIGH_SPIN,  IDC_GEAR_HIGH_TEXT,  IDC_GEAR_RECORD,    IDC_GEAR_HELP,
                                    IDS_NOTE_GEARS};
constexpr GearPageIds kLimitedGears = {IDD_GEA_LIMITED_GEARS, IDC_LGEAR_TABS,       0, 0,
                                       IDC_LGEAR_LOW_SLIDER,  IDC_LGEAR_LOW_SPIN,   IDC_LGEAR_LOW_TEXT,
                                       IDC_LGEAR_HIGH_SLIDER, IDC_LGEAR_HIGH_SPIN,  IDC_LGEAR_HIGH_TEXT,
                                       IDC_LGEAR_RECORD,      IDC_LGEAR_HELP,       IDS_NOTE_LIMITED_GEARS};
constexpr SwitchPageIds kFullSwitch = {IDD_GEA_SWITCH,        IDC_SWITCH_KIND,       IDC_SWITCH_KIND_LABEL,
                                       IDC_SWITCH_UP_SLIDER,  IDC_SWITCH_UP_SPIN,    IDC_SWITCH_UP_TEXT,
                                       IDC_SWITCH_DOWN_SLIDER, IDC_SWITCH_DOWN_SPIN, IDC_SWITCH_DOWN_TEXT,
                                       IDC_SWITCH_HELP,       IDS_NOTE_SWITCH};
constexpr SwitchPageIds kLimitedSwitch = {IDD_GEA_LIMITED_SWITCH, 0, 0,
                                          IDC_LSWITCH_UP_SLIDER,  IDC_LSWITCH_UP_SPIN,   IDC_LSWITCH_UP_TEXT,
                                          IDC_LSWITCH_DOWN_SLIDER, IDC_LSWITCH_DOWN_SPIN, IDC_LSWITCH_DOWN_TEXT,
                                          IDC_LSWITCH_HELP,       IDS_NOTE_LIMITED_SWITCH};

constexpr size_t kWordBlanking = kWordBlankingTime, kWordDownRpm = kWordDownshiftRpm, kWordUpRpm = kWordUpshiftRpm,
                 kWordUpPedal = kWordUpshiftPedal;
constexpr size_t kWordDownLevel = kWordDownshiftLevel, kWordUpLevel = kWordUpshiftLevel;

template <class T>
T* Item(const cp::CWnd* dlg, int id) {
    return id == 0 ? nullptr : dynamic_cast<T*>(dlg->GetDlgItem(id));
}

void Enable(const cp::CWnd* dlg, int id, bool enable) {
    if (cp::CWnd* c = id == 0 ? nullptr : dlg->GetDlgItem(id)) c->EnableWindow(enable ? cp::TRUE : cp::FALSE);
}

std::wstring TwoDigits(unsigned n) {
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"%.2u", n);
    return text;
}

const StringLoader kLoad = [](uint32_t id) { return calvane::LoadResString(id); };

uint16_t ClampWord(int32_t value, int32_t minimum, int32_t maximum) {
    if (value > maximum) value = maximum;
    else if (value < minimum) value = minimum;
    return static_cast<uint16_t>(std::clamp<int32_t>(value, 0, 0xFFFF));
}

}  // namespace

// ---- the help table ------------------------------------------------------------

uint32_t GearboxHelpText(bool full, int controlId) {
    static constexpr calvane::HelpRange kFull[] = {
        {IDC_GEAR_TABS, IDC_GEAR_TABS, IDS_HELP_GEAR_TABS},
        {IDC_GEAR_COUNT, IDC_GEAR_COUNT, IDS_HELP_GEAR_COUNT},
        {IDC_GEAR_COUNT_LABEL, IDC_GEAR_COUNT_LABEL, IDS_HELP_GEAR_COUNT},
        {IDC_GEAR_NAME, IDC_GEAR_NAME, IDS_HELP_GEAR_NAME},
        {IDC_GEAR_NAME_LABEL, IDC_GEAR_NAME_LABEL, IDS_HELP_GEAR_NAME},
        {IDC_GEAR_LOW_TEXT, IDC_GEAR_HIGH_TEXT, IDS_HELP_GEAR_WINDOW},
        {IDC_GEAR_LOW_LABEL, IDC_GEAR_LOW_LABEL, IDS_HELP_GEAR_WINDOW},
        {IDC_GEAR_HIGH_LABEL, IDC_GEAR_HIGH_LABEL, IDS_HELP_GEAR_WINDOW},
        {IDC_GEAR_LOW_SPIN, IDC_GEAR_LOW_SPIN, IDS_HELP_GEAR_WINDOW},
        {IDC_GEAR_LOW_SLIDER, IDC_GEAR_HIGH_GROUP, IDS_HELP_GEAR_WINDOW},
        {IDC_GEAR_HIGH_SLIDER, IDC_GEAR_HIGH_SLIDER, IDS_HELP_GEAR_WINDOW},
        {IDC_GEAR_HIGH_SPIN, IDC_GEAR_HIGH_SPIN, IDS_HELP_GEAR_WINDOW},
        {IDC_SHIFT_UP_RPM, IDC_SHIFT_UP_RPM, IDS_HELP_UP_RPM},
        {IDC_SHIFT_UP_RPM_LABEL, IDC_SHIFT_UP_RPM_LABEL, IDS_HELP_UP_RPM},
        {IDC_SHIFT_UP_PEDAL, IDC_SHIFT_UP_PEDAL, IDS_HELP_UP_PEDAL},
        {IDC_SHIFT_UP_PEDAL_LABEL, IDC_SHIFT_UP_PEDAL_LABEL, IDS_HELP_UP_PEDAL},
        {IDC_SHIFT_DOWN_RPM, IDC_SHIFT_DOWN_RPM, IDS_HELP_DOWN_RPM},
        {IDC_SHIFT_DOWN_RPM_LABEL, IDC_SHIFT_DOWN_RPM_LABEL, IDS_HELP_DOWN_RPM},
        {IDC_SHIFT_BLANKING, IDC_SHIFT_BLANKING_LABEL, IDS_HELP_BLANKING},
        {IDC_GEAR_RECORD, IDC_GEAR_RECORD_LABEL, IDS_HELP_RECORD},
        {IDC_SWITCH_KIND, IDC_SWITCH_KIND_LABEL, IDS_HELP_SWITCH_KIND},
        {IDC_SWITCH_UP_GROUP, IDC_SWITCH_UP_LABEL, IDS_HELP_UP_LEVEL},
        {IDC_SWITCH_DOWN_GROUP, IDC_SWITCH_DOWN_LABEL, IDS_HELP_DOWN_LEVEL},
    };
    static constexpr calvane::HelpRange kLimited[] = {
        {IDC_LGEAR_TABS, IDC_LGEAR_TABS, IDS_HELP_LIMITED_TABS},
        {IDC_LGEAR_LOW_GROUP, IDC_LGEAR_HIGH_LABEL, IDS_HELP_GEAR_WINDOW},
        {IDC_LGEAR_HIGH_GROUP, IDC_LGEAR_HIGH_GROUP, IDS_HELP_GEAR_WINDOW},
        {IDC_LGEAR_RECORD, IDC_LGEAR_RECORD_LABEL, IDS_HELP_RECORD},
        {IDC_LSWITCH_UP_GROUP, IDC_LSWITCH_UP_SPIN, IDS_HELP_UP_LEVEL},
        {IDC_LSWITCH_DOWN_GROUP, IDC_LSWITCH_DOWN_SLIDER, IDS_HELP_DOWN_LEVEL},
    };
    const uint32_t text = full ? calvane::FindHelpText(kFull, controlId) : calvane::FindHelpText(kLimited, controlId);
    if (text != 0) return text;
    return full ? IDS_HELP_EDITOR : IDS_HELP_LIMITED_EDITOR;
}

// ---- the dialog ---------------------------------------------------------------------

CGeaEditor::CGeaEditor(CGeaInstance& instance, cp::CWnd* parent, std::wstring title, bool full)
    : cp::CDialog(IDD_GEA_EDITOR, parent),
      m_instance(instance),
      m_strTitle(std::move(title)),
      m_bFull(full),
      m_gears(this, full ? kFullGears : kLimitedGears),
      m_shift(this),
      m_switch(this, full ? kFullSwitch : kLimitedSwitch),
      m_sheet(calvane::LoadResString(IDS_SHEET_CAPTION), nullptr) {
    EditLimits limits;
    // Only a table that did not pass is repaired, within the inputs' ranges.
    if (instance.m_nCheck < 1) {
        InputRange((instance.m_nPositionKind & kKindCalculated) != 0, instance.m_strPositionSource,
                   limits.positionMin, limits.positionMax);
        InputRange((instance.m_nSwitchKind & kKindCalculated) != 0, instance.m_strSwitchSource, limits.switchMin,
                   limits.switchMax);
    }
    limits.maxGears = instance.m_nMaxGears;
    limits.allowedSwitchKinds = instance.m_nAllowedSwitchKinds;
    limits.switchKind = instance.m_nSwitchKind;
    m_table = PrepareEditedTable(instance.m_config, instance.m_nCheck, limits);
    m_sheet.AddPage(&m_gears);
    if (m_bFull) m_sheet.AddPage(&m_shift);
    m_sheet.AddPage(&m_switch);
}

CGeaEditor::~CGeaEditor() { m_sheet.DestroyWindow(); }

void CGeaEditor::InputRange(bool calculated, const std::string& source, int32_t& minimum, int32_t& maximum) {
    minimum = 0;
    maximum = 5000;
    if (!calculated) return;
    int32_t lo = 0, hi = 0;
    if (m_instance.ReadVariableRange(source, lo, hi)) {
        minimum = lo;
        maximum = hi;
    }
}

std::wstring CGeaEditor::ValueText(const std::string& source, int32_t value) {
    if (!source.empty()) {
        std::string text;
        if (m_instance.FormatValueText(source, value, 0, 0, text)) return cp::WidenAnsi(text);
        return {};
    }
    return std::to_wstring(static_cast<unsigned>(value));
}

cp::BOOL CGeaEditor::OnInitDialog() {
    cp::CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (!m_sheet.Create(this, cp::WS_CHILD | cp::WS_VISIBLE | cp::WS_TABSTOP)) {
        EndDialog(cp::IDCANCEL);
        return cp::TRUE;
    }
    if (cp::CWnd* place = GetDlgItem(IDC_GEA_SHEET_PLACE)) {
        cp::RECT r;
        place->GetWindowRect(&r);
        ScreenToClient(&r);
        m_sheet.MoveWindow(r);
        if (cp::CTabCtrl* tab = m_sheet.GetTabControl()) tab->MoveWindow(0, 0, r.Width(), r.Height());
    }
    // Every page once, so that each page's controls exist; then the first.
    for (int i = 1; i < m_sheet.GetPageCount(); ++i) m_sheet.SetActivePage(i);
    m_sheet.SetActivePage(0);
    m_bInitialised = 1;
    return cp::TRUE;
}

void CGeaEditor::OnOK() {
    // Every page's leaving test, from the page after the active one.
    const int count = m_sheet.GetPageCount();
    const int active = std::max(0, m_sheet.GetActiveIndex());
    for (int k = 1; k <= count; ++k) {
        if (!m_sheet.SetActivePage((active + k) % count)) return;
    }
    if ((m_instance.m_nFlags & calvane::SF_SESSION_OPEN) != 0) m_instance.WriteConfigIfChanged(m_table);
    EndDialog(cp::IDOK);
}

cp::BOOL CGeaEditor::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(GearboxHelpText(m_bFull, info.iCtrlId), info);
}

int CGeaEditor::RecordGears() {
    int32_t state = -1;
    if (m_instance.m_nIndex <= 7 || !m_instance.ReadConnectionState(state) || state == -1) {
        calvane::ShowErrorBox(calvane::LoadResString(IDS_NO_CONNECTION));
        return 0;
    }
    if (m_pRecord != nullptr) return 0;
    const std::wstring title = calvane::LoadResString(IDS_RECORD_TITLE) + L" " + m_instance.m_strMachine;
    CGeaRecordDialog dialog(cp::AfxGetMainWnd(), this, title);
    m_pRecord = &dialog;
    // The recording belongs to the editor's action: RST and CLS end it first.
    const intptr_t result = m_instance.RunInnerDialog(dialog);
    m_pRecord = nullptr;
    return result == cp::IDCANCEL ? 0 : 1;
}

void CGeaEditor::OnDestroy() {
    if (m_pRecord != nullptr) m_pRecord->EndDialog(cp::IDCANCEL);
    cp::CDialog::OnDestroy();
}

// ---- the recording -------------------------------------------------------------------

CGeaRecordDialog::CGeaRecordDialog(cp::CWnd* parent, CGeaEditor* editor, std::wstring title)
    : cp::CDialog(IDD_GEA_RECORD, parent),
      m_strTitle(std::move(title)),
      m_pEditor(editor),
      m_recording(GearCount(editor->m_table)) {}

cp::BOOL CGeaRecordDialog::OnInitDialog() {
    cp::CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    Enable(this, cp::IDOK, false);
    SetDlgItemText(IDC_REC_HELP, calvane::LoadResString(IDS_NOTE_RECORD));
    SetDlgItemText(IDC_REC_VALUE, calvane::LoadResString(IDS_WAITING_TO_RECORD));
    if (GearCount(m_pEditor->m_table) > 0) SetDlgItemText(IDC_REC_GEAR, FormatGearName(GearAt(m_pEditor->m_table, 0).name, kLoad));
    if (auto* progress = Item<cp::CProgressCtrl>(this, IDC_REC_PROGRESS)) {
        progress->SetRange32(0, static_cast<int>(kRecordingTime));
        progress->SetPos(0);
    }
    if (cp::CWnd* next = GetDlgItem(IDC_REC_NEXT)) next->SetFocus();
    return cp::FALSE;
}

uint32_t CGeaRecordDialog::Clock() {
    int32_t clock = 0;
    if (!m_pEditor->m_instance.ReadHostClock(clock)) clock = 0;
    return static_cast<uint32_t>(clock);
}

void CGeaRecordDialog::OnOK() {
    if (m_bFinished != 0) EndDialog(cp::IDOK);
}

cp::BOOL CGeaRecordDialog::OnCommand(int id, int code) {
    if (id == IDC_REC_NEXT && code == cp::BN_CLICKED) {
        if (m_recording.Sampling()) return cp::TRUE;
        const uint32_t level = static_cast<uint32_t>(m_pEditor->m_instance.m_liveLevel);
        if (m_recording.Start(level, Clock())) SetDlgItemText(IDC_REC_VALUE, std::to_wstring(level));
        return cp::TRUE;
    }
    return cp::CDialog::OnCommand(id, code);
}

void CGeaRecordDialog::OnRecordingTick() {
    if (!m_recording.Sampling()) return;
    const uint32_t level = static_cast<uint32_t>(m_pEditor->m_instance.m_liveLevel);
    auto* progress = Item<cp::CProgressCtrl>(this, IDC_REC_PROGRESS);
    switch (m_recording.OnTick(level, Clock())) {
    case GearRecording::Tick::Idle:
        return;
    case GearRecording::Tick::Running:
        if (progress != nullptr) progress->SetPos(static_cast<int>(m_recording.Elapsed()));
        SetDlgItemText(IDC_REC_VALUE, std::to_wstring(m_recording.Average()));
        return;
    case GearRecording::Tick::TooHigh:
        calvane::ShowErrorBox(calvane::LoadResString(IDS_RECORD_TOO_HIGH));
        EndDialog(cp::IDCANCEL);
        return;
    case GearRecording::Tick::GearStored:
        if (progress != nullptr) progress->SetPos(0);
        SetDlgItemText(IDC_REC_VALUE, calvane::LoadResString(IDS_WAITING_TO_RECORD));
        if (m_recording.Gear() < GearCount(m_pEditor->m_table))
            SetDlgItemText(IDC_REC_GEAR, FormatGearName(GearAt(m_pEditor->m_table, m_recording.Gear()).name, kLoad));
        return;
    case GearRecording::Tick::Finished: {
        if (progress != nullptr) progress->SetPos(0);
        CGeaInstance& s = m_pEditor->m_instance;
        int32_t minimum = 0, maximum = 5000;
        m_pEditor->InputRange((s.m_nPositionKind & kKindCalculated) != 0, s.m_strPositionSource, minimum, maximum);
        ApplyGearWindows(m_pEditor->m_table, ComputeGearWindows(m_recording.Averages(), minimum, maximum));
        m_bFinished = 1;
        EndDialog(cp::IDOK);
        return;
    }
    }
}

// ---- the gears page ---------------------------------------------------------------

CGeaGearPage::CGeaGearPage(CGeaEditor* editor, const GearPageIds& ids)
    : cp::CPropertyPage(ids.templateId), m_pEditor(editor), m_ids(ids) {}

cp::BOOL CGeaGearPage::OnInitDialog() {
    cp::CPropertyPage::OnInitDialog();
    CGeaInstance& s = m_pEditor->m_instance;
    std::vector<uint16_t>& t = m_pEditor->m_table;
    SetDlgItemText(m_ids.helpStatic, calvane::LoadResString(m_ids.note));
    m_low.SubclassDlgItem(m_ids.lowText, this);
    m_high.SubclassDlgItem(m_ids.highText, this);
    m_low.m_clrEnabledBackground = m_high.m_clrEnabledBackground = cp::GetSysColor(cp::COLOR_WINDOW);
    m_pEditor->InputRange((s.m_nPositionKind & kKindCalculated) != 0, s.m_strPositionSource, m_nMin, m_nMax);
    m_nGears = GearCount(t);
    m_nTab = 0;
    if (auto* count = Item<cp::CComboBox>(this, m_ids.countCombo)) {
        count->ResetContent();
        m_counts.clear();
        // A descriptor may allow more gears than a table can hold.
        const uint32_t counts = std::min<uint32_t>(s.m_nMaxGears, static_cast<uint32_t>(kMaxTableGears));
        for (uint32_t n = 1; n <= counts; ++n) {
            const int i = count->AddString(TwoDigits(n));
            count->SetItemData(i, n);
            m_counts.push_back(static_cast<uint16_t>(n));
        }
        count->SetCurSel(static_cast<int>(m_nGears) - 1);
    }
    if (auto* name = Item<cp::CComboBox>(this, m_ids.nameCombo)) {
        name->ResetContent();
        m_names = {kGearReverse, kGearNeutral};
        name->AddString(calvane::LoadResString(IDS_REVERSE));
        name->AddString(calvane::LoadResString(IDS_NEUTRAL));
        for (uint32_t n = 1; n <= std::min(s.m_nMaxGears, kMaxGearNumber); ++n) {
            name->AddString(TwoDigits(n));
            m_names.push_back(static_cast<uint16_t>(kGearNeutral + n));
        }
    }
    if (auto* tabs = Item<cp::CTabCtrl>(this, m_ids.tabs)) {
        tabs->DeleteAllItems();
        for (size_t g = 0; g < m_nGears; ++g) tabs->InsertItem(static_cast<int>(g), FormatGearName(GearAt(t, g).name, kLoad));
        tabs->SetCurSel(0);
    }
    for (int id : {m_ids.lowSlider, m_ids.highSlider})
        if (auto* slider = Item<cp::CSliderCtrl>(this, id)) slider->SetRange(m_nMin, m_nMax);
    ShowGear();
    if (m_ids.countCombo != 0) {
        if (cp::CWnd* count = GetDlgItem(m_ids.countCombo)) count->SetFocus();
        return cp::FALSE;
    }
    return cp::TRUE;
}

void CGeaGearPage::ShowGear() {
    const std::vector<uint16_t>& t = m_pEditor->m_table;
    if (static_cast<size_t>(m_nTab) >= GearCount(t)) return;
    const GearEntry g = GearAt(t, static_cast<size_t>(m_nTab));
    if (auto* high = Item<cp::CSliderCtrl>(this, m_ids.highSlider)) high->SetPos(g.high);
    if (auto* low = Item<cp::CSliderCtrl>(this, m_ids.lowSlider)) low->SetPos(g.low);
    const std::string& source = m_pEditor->m_instance.m_strPositionSource;
    const bool calculated = (m_pEditor->m_instance.m_nPositionKind & kKindCalculated) != 0;
    SetDlgItemText(m_ids.highText, m_pEditor->ValueText(calculated ? source : std::string(), g.high));
    SetDlgItemText(m_ids.lowText, m_pEditor->ValueText(calculated ? source : std::string(), g.low));
    if (auto* name = Item<cp::CComboBox>(this, m_ids.nameCombo)) {
        const auto it = std::find(m_names.begin(), m_names.end(), g.name);
        m_nName = it == m_names.end() ? 1 : static_cast<int>(it - m_names.begin());
        name->SetCurSel(m_nName);
    }
}

bool CGeaGearPage::CurrentGearValid() {
    const std::vector<uint16_t>& t = m_pEditor->m_table;
    if (static_cast<size_t>(m_nTab) >= GearCount(t)) return true;
    const GearEntry g = GearAt(t, static_cast<size_t>(m_nTab));
    if (g.high >= g.low) return true;
    if (cp::CWnd* low = GetDlgItem(m_ids.lowSlider)) low->SetFocus();
    calvane::ShowErrorBox(calvane::LoadResString(IDS_GEAR_WINDOW_REVERSED));
    return false;
}

void CGeaGearPage::SetPosition(bool high, int32_t value) {
    std::vector<uint16_t>& t = m_pEditor->m_table;
    if (static_cast<size_t>(m_nTab) >= GearCount(t)) return;
    GearEntry g = GearAt(t, static_cast<size_t>(m_nTab));
    (high ? g.high : g.low) = ClampWord(value, m_nMin, m_nMax);
    SetGear(t, static_cast<size_t>(m_nTab), g);
    const bool calculated = (m_pEditor->m_instance.m_nPositionKind & kKindCalculated) != 0;
    const std::string source = calculated ? m_pEditor->m_instance.m_strPositionSource : std::string();
    SetDlgItemText(high ? m_ids.highText : m_ids.lowText, m_pEditor->ValueText(source, high ? g.high : g.low));
}

void CGeaGearPage::ApplyCount(size_t count) {
    auto* tabs = Item<cp::CTabCtrl>(this, m_ids.tabs);
    std::vector<uint16_t>& t = m_pEditor->m_table;
    const size_t before = GearCount(t);
    if (count == before) return;
    ApplyGearCount(t, count, m_nMin, m_nMax);
    const size_t now = GearCount(t);
    m_nGears = now;
    if (tabs == nullptr) return;
    for (size_t g = before; g < now; ++g) tabs->InsertItem(static_cast<int>(g), FormatGearName(GearAt(t, g).name, kLoad));
    for (size_t g = before; g > now; --g) tabs->DeleteItem(static_cast<int>(g - 1));
    if (static_cast<size_t>(m_nTab) >= now) {
        m_nTab = static_cast<int>(now) - 1;
        tabs->SetCurSel(m_nTab);
        ShowGear();
    }
}

cp::BOOL CGeaGearPage::OnCommand(int id, int code) {
    if (id == m_ids.countCombo && m_ids.countCombo != 0) {
        auto* count = Item<cp::CComboBox>(this, id);
        if (count == nullptr) return cp::TRUE;
        if (code == cp::CBN_SELENDOK) {
            if (!CurrentGearValid()) {
                count->SetCurSel(static_cast<int>(m_nGears) - 1);
                return cp::TRUE;
            }
            const int sel = count->GetCurSel();
            if (sel >= 0) ApplyCount(static_cast<size_t>(count->GetItemData(sel)));
        } else if (code == cp::CBN_CLOSEUP) {
            count->SetCurSel(static_cast<int>(m_nGears) - 1);
        }
        return cp::TRUE;
    }
    if (id == m_ids.nameCombo && m_ids.nameCombo != 0) {
        auto* name = Item<cp::CComboBox>(this, id);
        if (name == nullptr) return cp::TRUE;
        if (code == cp::CBN_SELENDOK) {
            const int sel = name->GetCurSel();
            std::vector<uint16_t>& t = m_pEditor->m_table;
            if (sel >= 0 && static_cast<size_t>(sel) < m_names.size() && static_cast<size_t>(m_nTab) < GearCount(t)) {
                m_nName = sel;
                GearEntry g = GearAt(t, static_cast<size_t>(m_nTab));
                g.name = m_names[static_cast<size_t>(sel)];
                SetGear(t, static_cast<size_t>(m_nTab), g);
                if (auto* tabs = Item<cp::CTabCtrl>(this, m_ids.tabs)) tabs->SetItemText(m_nTab, FormatGearName(g.name, kLoad));
            }
        } else if (code == cp::CBN_CLOSEUP) {
            name->SetCurSel(m_nName);
        }
        return cp::TRUE;
    }
    if (id == m_ids.record && code == cp::BN_CLICKED) {
        if (m_pEditor->RecordGears() == 1) ShowGear();
        return cp::TRUE;
    }
    return cp::CPropertyPage::OnCommand(id, code);
}

cp::BOOL CGeaGearPage::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (code == cp::NM_CUSTOMDRAW && (id == m_ids.lowSlider || id == m_ids.highSlider)) {
        if (auto* slider = Item<cp::CSliderCtrl>(this, id)) SetPosition(id == m_ids.highSlider, slider->GetPos());
        return cp::FALSE;
    }
    if (code == cp::UDN_DELTAPOS && (id == m_ids.lowSpin || id == m_ids.highSpin) && header != nullptr) {
        const bool high = id == m_ids.highSpin;
        const std::vector<uint16_t>& t = m_pEditor->m_table;
        if (static_cast<size_t>(m_nTab) < GearCount(t)) {
            const GearEntry g = GearAt(t, static_cast<size_t>(m_nTab));
            int32_t value = high ? g.high : g.low;
            const int delta = reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta;
            if (delta < 0 && value < m_nMax) ++value;
            else if (delta > 0 && value > m_nMin) --value;
            SetPosition(high, value);
            if (auto* slider = Item<cp::CSliderCtrl>(this, high ? m_ids.highSlider : m_ids.lowSlider)) slider->SetPos(value);
        }
        if (result != nullptr) *result = 1;  // the spin's own position is not used
        return cp::TRUE;
    }
    if (id == m_ids.tabs && code == cp::TCN_SELCHANGE) {
        auto* tabs = Item<cp::CTabCtrl>(this, id);
        if (tabs == nullptr) return cp::TRUE;
        if (!CurrentGearValid()) {
            tabs->SetCurSel(m_nTab);
            return cp::TRUE;
        }
        m_nTab = std::max(0, tabs->GetCurSel());
        ShowGear();
        return cp::TRUE;
    }
    return cp::CPropertyPage::OnNotify(id, code, header, result);
}

cp::BOOL CGeaGearPage::OnKillActive() {
    if (m_pEditor->m_bInitialised != 0 && !CurrentGearValid()) return cp::FALSE;
    return cp::TRUE;
}

// ---- the shift page -------------------------------------------------------------------

CGeaShiftPage::CGeaShiftPage(CGeaEditor* editor) : cp::CPropertyPage(IDD_GEA_SHIFT), m_pEditor(editor) {}

void CGeaShiftPage::DoDataExchange(cp::CDataExchange* dx) {
    cp::DDX_Text(dx, IDC_SHIFT_BLANKING, m_nBlanking);
    cp::DDX_Text(dx, IDC_SHIFT_DOWN_RPM, m_nDownRpm);
    cp::DDX_Text(dx, IDC_SHIFT_UP_RPM, m_nUpRpm);
    cp::DDX_Text(dx, IDC_SHIFT_UP_PEDAL, m_nUpPedal);
}

cp::BOOL CGeaShiftPage::OnInitDialog() {
    cp::CPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_SHIFT_HELP, calvane::LoadResString(IDS_NOTE_SHIFT));
    const std::vector<uint16_t>& t = m_pEditor->m_table;
    m_nBlanking = WordOrZero(t, kWordBlanking);
    m_nDownRpm = WordOrZero(t, kWordDownRpm);
    m_nUpRpm = WordOrZero(t, kWordUpRpm);
    m_nUpPedal = WordOrZero(t, kWordUpPedal);
    UpdateData(cp::FALSE);
    return cp::TRUE;
}

cp::BOOL CGeaShiftPage::OnKillActive() {
    if (m_pEditor->m_bInitialised == 0) return cp::TRUE;
    UpdateData(cp::TRUE);  // an unreadable field has its own message; the tests still run
    struct Limit {
        int value, maximum, control;
        uint32_t text;
    };
    const Limit limits[] = {
        {m_nBlanking, 10000, IDC_SHIFT_BLANKING, IDS_BLANKING_OUT_OF_LIMITS},
        {m_nDownRpm, 60000, IDC_SHIFT_DOWN_RPM, IDS_RPM_OUT_OF_LIMITS},
        {m_nUpRpm, 60000, IDC_SHIFT_UP_RPM, IDS_RPM_OUT_OF_LIMITS},
        {m_nUpPedal, 1000, IDC_SHIFT_UP_PEDAL, IDS_THROTTLE_OUT_OF_LIMITS},
    };
    for (const Limit& l : limits) {
        // The edits take digits only; a negative number is out of limits too.
        if (l.value > l.maximum || l.value < 0) {
            if (cp::CWnd* c = GetDlgItem(l.control)) c->SetFocus();
            calvane::ShowErrorBox(calvane::LoadResString(l.text));
            return cp::FALSE;
        }
    }
    std::vector<uint16_t>& t = m_pEditor->m_table;
    if (t.size() > kWordUpPedal) {
        t[kWordBlanking] = static_cast<uint16_t>(m_nBlanking);
        t[kWordDownRpm] = static_cast<uint16_t>(m_nDownRpm);
        t[kWordUpRpm] = static_cast<uint16_t>(m_nUpRpm);
        t[kWordUpPedal] = static_cast<uint16_t>(m_nUpPedal);
    }
    return cp::TRUE;
}

// ---- the switch page ------------------------------------------------------------------

CGeaSwitchPage::CGeaSwitchPage(CGeaEditor* editor, const SwitchPageIds& ids)
    : cp::CPropertyPage(ids.templateId), m_pEditor(editor), m_ids(ids) {}

cp::BOOL CGeaSwitchPage::OnInitDialog() {
    cp::CPropertyPage::OnInitDialog();
    CGeaInstance& s = m_pEditor->m_instance;
    std::vector<uint16_t>& t = m_pEditor->m_table;
    SetDlgItemText(m_ids.helpStatic, calvane::LoadResString(m_ids.note));
    m_up.SubclassDlgItem(m_ids.upText, this);
    m_down.SubclassDlgItem(m_ids.downText, this);
    m_up.m_clrEnabledBackground = m_down.m_clrEnabledBackground = cp::GetSysColor(cp::COLOR_WINDOW);
    const bool calculated = (s.m_nSwitchKind & kKindCalculated) != 0;
    m_pEditor->InputRange(calculated, s.m_strSwitchSource, m_nMin, m_nMax);
    if (m_ids.kindLabel != 0) {
        std::wstring label = calvane::LoadResString(IDS_SWITCH_SELECTION);
        const std::wstring word = calvane::LoadResString(SwitchKindLabelId(s.m_nSwitchKind));
        if (const size_t at = label.find(L"%1"); at != std::wstring::npos) label.replace(at, 2, word);
        SetDlgItemText(m_ids.kindLabel, label);
    }
    if (auto* kind = Item<cp::CComboBox>(this, m_ids.kindCombo); kind != nullptr && t.size() > kWordSwitchKind) {
        kind->ResetContent();
        m_kinds.clear();
        m_nKind = -1;
        if (calculated) {
            t[kWordSwitchKind] = static_cast<uint16_t>(t[kWordSwitchKind] & ~3u);
            std::string label;
            if (!s.ReadVariableLabel(s.m_strSwitchSource, label)) label.clear();
            kind->AddString(cp::WidenAnsi(label));
            m_kinds.push_back(0);
            m_nKind = 0;
        } else {
            if ((s.m_nAllowedSwitchKinds & 1) != 0 && (s.m_nSwitchKind & kSwitchSupportsOnOff) != 0) {
                kind->AddString(calvane::LoadResString(IDS_ON_OFF_SWITCH));
                m_kinds.push_back(1);
                if ((t[kWordSwitchKind] & 1) != 0) m_nKind = static_cast<int>(m_kinds.size()) - 1;
            }
            if ((s.m_nAllowedSwitchKinds & 2) != 0 && (s.m_nSwitchKind & kSwitchSupportsAnalog) != 0) {
                kind->AddString(calvane::LoadResString(IDS_ANALOG_SWITCH));
                m_kinds.push_back(2);
                if ((t[kWordSwitchKind] & 2) != 0 && m_nKind < 0) m_nKind = static_cast<int>(m_kinds.size()) - 1;
            }
        }
        kind->SetCurSel(m_nKind);
    }
    UpdateLevels();
    return cp::TRUE;
}

void CGeaSwitchPage::UpdateLevels() {
    std::vector<uint16_t>& t = m_pEditor->m_table;
    if (t.size() <= kWordUpLevel) return;
    auto* up = Item<cp::CSliderCtrl>(this, m_ids.upSlider);
    auto* down = Item<cp::CSliderCtrl>(this, m_ids.downSlider);
    const bool onOff = (t[kWordSwitchKind] & 1) != 0;
    if (onOff) {
        t[kWordDownLevel] = 0;
        t[kWordUpLevel] = 0xFFFF;
        for (auto* s : {up, down})
            if (s != nullptr) {
                s->SetRange(0, 0xFFFF);
                s->SetPos(0);
            }
        SetDlgItemText(m_ids.upText, L"");
        SetDlgItemText(m_ids.downText, L"");
    } else {
        t[kWordDownLevel] = ClampWord(t[kWordDownLevel], m_nMin, m_nMax);
        t[kWordUpLevel] = ClampWord(t[kWordUpLevel], m_nMin, m_nMax);
        for (auto* s : {up, down})
            if (s != nullptr) s->SetRange(m_nMin, m_nMax);
        if (up != nullptr) up->SetPos(t[kWordUpLevel]);
        if (down != nullptr) down->SetPos(t[kWordDownLevel]);
        SetLevel(true, t[kWordUpLevel]);
        SetLevel(false, t[kWordDownLevel]);
    }
    for (int id : {m_ids.upSlider, m_ids.upSpin, m_ids.upText, m_ids.downSlider, m_ids.downSpin, m_ids.downText})
        Enable(this, id, !onOff);
}

void CGeaSwitchPage::SetLevel(bool up, int32_t value) {
    std::vector<uint16_t>& t = m_pEditor->m_table;
    if (t.size() <= kWordUpLevel || (t[kWordSwitchKind] & 1) != 0) return;
    const uint16_t v = ClampWord(value, m_nMin, m_nMax);
    t[up ? kWordUpLevel : kWordDownLevel] = v;
    CGeaInstance& s = m_pEditor->m_instance;
    const bool calculated = (s.m_nSwitchKind & kKindCalculated) != 0;
    SetDlgItemText(up ? m_ids.upText : m_ids.downText, m_pEditor->ValueText(calculated ? s.m_strSwitchSource : std::string(), v));
}

cp::BOOL CGeaSwitchPage::OnCommand(int id, int code) {
    if (id == m_ids.kindCombo && m_ids.kindCombo != 0) {
        auto* kind = Item<cp::CComboBox>(this, id);
        std::vector<uint16_t>& t = m_pEditor->m_table;
        if (kind == nullptr || t.size() <= kWordSwitchKind) return cp::TRUE;
        if (code == cp::CBN_SELENDOK) {
            const int sel = kind->GetCurSel();
            if (sel >= 0 && sel != m_nKind && static_cast<size_t>(sel) < m_kinds.size()) {
                m_nKind = sel;
                t[kWordSwitchKind] = static_cast<uint16_t>((t[kWordSwitchKind] & ~3u) | m_kinds[static_cast<size_t>(sel)]);
                UpdateLevels();
            }
        } else if (code == cp::CBN_CLOSEUP) {
            kind->SetCurSel(m_nKind);
        }
        return cp::TRUE;
    }
    return cp::CPropertyPage::OnCommand(id, code);
}

cp::BOOL CGeaSwitchPage::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    const std::vector<uint16_t>& t = m_pEditor->m_table;
    if (code == cp::NM_CUSTOMDRAW && (id == m_ids.upSlider || id == m_ids.downSlider)) {
        if (auto* slider = Item<cp::CSliderCtrl>(this, id)) SetLevel(id == m_ids.upSlider, slider->GetPos());
        return cp::FALSE;
    }
    if (code == cp::UDN_DELTAPOS && (id == m_ids.upSpin || id == m_ids.downSpin) && header != nullptr) {
        const bool up = id == m_ids.upSpin;
        if (t.size() > kWordUpLevel && (t[kWordSwitchKind] & 1) == 0) {
            int32_t value = t[up ? kWordUpLevel : kWordDownLevel];
            const int delta = reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta;
            if (delta < 0 && value < m_nMax) ++value;
            else if (delta > 0 && value > m_nMin) --value;
            SetLevel(up, value);
            if (auto* slider = Item<cp::CSliderCtrl>(this, up ? m_ids.upSlider : m_ids.downSlider)) slider->SetPos(value);
        }
        if (result != nullptr) *result = 1;
        return cp::TRUE;
    }
    return cp::CPropertyPage::OnNotify(id, code, header, result);
}

}  // namespace gea
