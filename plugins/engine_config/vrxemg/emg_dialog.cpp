#include "emg_dialog.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "emg_pages.h"
#include "emg_setting.h"
#include "vrxemg_check.h"
#include "vrxemg_tables.h"

namespace vrxemg {

namespace cp = calvane::platform;

namespace {

// Engine page controls.
constexpr int kCylinderCombo = 1052;
constexpr int kRegularRadio = 1025;
constexpr int kSpecificRadio = 1032;
constexpr int kAngleEdit = 1042;
constexpr int kOccurrenceCombo = 1029;
constexpr int kTeethCombo = 1026;
constexpr int kRpmEdit = 1050;
struct KindRadio { int id, kind; };
constexpr KindRadio kKindRadios[] = {{1021, 0}, {1024, 1}, {1022, -1}, {1023, -2}, {1034, -3}, {1036, -4}};
constexpr int kEngineControls[] = {1041, 1052, 1037, 1025, 1032, 1042, 1043, 1020, 1021, 1024, 1022, 1023,
                                   1034, 1036, 1029, 1031, 1026, 1027, 1053, 1050, 1051};
// Phase page controls.
constexpr int kTypeCombo = 1040;
constexpr int kPhaseTeethCombo = 1033;
constexpr int kStartCombo = 1035;
constexpr int kTypeLabel = 1045;
constexpr int kPhaseTeethLabel = 1038;
constexpr int kStartLabel = 1039;
constexpr int kPhaseControls[] = {1044, 1040, 1045, 1033, 1038, 1035, 1039};

constexpr uint32_t kTextEngineTab = 17200;
constexpr uint32_t kTextEngineHelp = 17201;
constexpr uint32_t kTextPhaseTab = 17500;
constexpr uint32_t kTextPhaseHelp = 17501;
constexpr uint32_t kTextPhaseMarks = 18300;
constexpr uint32_t kTextSyncRounds = 18301;
constexpr uint32_t kTextStartTooth = 19010;
constexpr uint32_t kTextRpmRange = 18122;
constexpr uint32_t kTextMinimumAngle = 18123;
constexpr uint32_t kTextAngleRange = 18124;
constexpr int kMinimumAngle = 2731;  // 30 degrees
// An angle is a 16-bit word of 720/65536 degree units: 720 degrees or more
// cannot be written.
constexpr int64_t kAngleUnits = 65536;

std::wstring TwoDigits(int v) {
    wchar_t b[16];
    std::swprintf(b, std::size(b), L"%.2u", static_cast<unsigned>(v));
    return b;
}

cp::CComboBox* Combo(cp::CWnd* dlg, int id) { return static_cast<cp::CComboBox*>(dlg->GetDlgItem(id)); }

void Enable(cp::CWnd* dlg, int id, bool enable) {
    if (cp::CWnd* c = dlg->GetDlgItem(id)) c->EnableWindow(enable ? cp::TRUE : cp::FALSE);
}

// Refills a combo with the texts and selects the entry of `wanted` (entry 0
// when absent); the value of the selected entry, or `none` without entries.
int FillCombo(cp::CWnd* dlg, int id, const std::vector<int>& values, const std::vector<std::wstring>& texts,
              int wanted, int none) {
    cp::CComboBox* combo = Combo(dlg, id);
    if (!combo) return none;
    combo->ResetContent();
    for (const auto& t : texts) combo->AddString(t);
    if (values.empty()) return none;
    const auto it = std::find(values.begin(), values.end(), wanted);
    const size_t at = it == values.end() ? 0 : static_cast<size_t>(it - values.begin());
    combo->SetCurSel(static_cast<int>(at));
    return values[at];
}

void SelectValue(cp::CWnd* dlg, int id, const std::vector<int>& values, int value) {
    const auto it = std::find(values.begin(), values.end(), value);
    if (cp::CComboBox* combo = Combo(dlg, id); combo && it != values.end())
        combo->SetCurSel(static_cast<int>(it - values.begin()));
}

// The value behind the selected entry of a combo (`fallback` without one).
int SelectedValue(cp::CWnd* dlg, int id, const std::vector<int>& values, int fallback) {
    cp::CComboBox* combo = Combo(dlg, id);
    const int sel = combo ? combo->GetCurSel() : -1;
    return sel >= 0 && static_cast<size_t>(sel) < values.size() ? values[static_cast<size_t>(sel)] : fallback;
}

}  // namespace

uint32_t EmgDialogHelpText(int id) {
    if (id < 1020 || id > 1053) return 0;
    for (int none : {1028, 1030, 1035, 1039, 1046, 1047, 1048, 1049})
        if (id == none) return 0;
    for (int angle : {1025, 1032, 1037, 1041, 1042, 1043, 1052})
        if (id == angle) return 20008;
    for (int phase : {1033, 1038, 1040, 1044, 1045})
        if (id == phase) return 20004;
    for (int sync : {1050, 1051, 1053})
        if (id == sync) return 20009;
    return 20007;
}

// ---------------------------------------------------------------- engine page

void COxaCalMot::Init() {
    COxaCalEmgDialog* d = m_pOwner;
    const uint16_t mask = d->m_cylinderMask[1];
    const EngineChoices c = ReadEngineChoices(d->T2(), d->T1(), mask);
    m_nPhaseType = c.phaseType;
    m_bSpecificAllowed = SpecificAngleAllowed(mask, c.phaseType) ? 1 : 0;
    m_cylinderList = AllowedCylinderCounts(mask);
    m_nRpm = c.rpm;
    m_nTeeth = c.teeth;
    m_nRefsMinus1 = c.refsMinus1;
    m_nKind = c.kind;
    m_nCylinders = c.cylinders;
    m_nAngle = c.angle;
    m_bSpecific = c.specific ? 1 : 0;

    const bool severalRefs = m_nPhaseType == 1 || m_nPhaseType == 2;
    m_occurrenceList = severalRefs ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0};
    std::vector<std::wstring> texts;
    for (int i : m_occurrenceList) texts.push_back(TwoDigits(i + 1));
    FillCombo(d, kOccurrenceCombo, m_occurrenceList, texts, m_nRefsMinus1, 0);

    const bool specific = m_nCylinders % 2 == 0 && m_bSpecificAllowed && m_bSpecific;
    d->CheckDlgButton(kSpecificRadio, specific ? 1 : 0);
    d->CheckDlgButton(kRegularRadio, specific ? 0 : 1);

    texts.clear();
    for (int n : m_cylinderList) texts.push_back(TwoDigits(n));
    FillCombo(d, kCylinderCombo, m_cylinderList, texts, m_nCylinders, 0);
    Refresh();
}

void COxaCalMot::Refresh() {
    COxaCalEmgDialog* d = m_pOwner;
    const bool regular = RegularTargetAllowed(m_nPhaseType, m_nRefsMinus1);
    Enable(d, 1021, regular);
    if (!regular && m_nKind == 0) m_nKind = -2;
    for (const auto& r : kKindRadios) d->CheckDlgButton(r.id, r.kind == m_nKind ? 1 : 0);

    const int references = m_nRefsMinus1 + 1;
    m_teethList = AllowedTeethCounts(references, m_nKind);
    std::vector<std::wstring> texts;
    for (int b : m_teethList) texts.push_back(TwoDigits(b));
    m_nTeeth = FillCombo(d, kTeethCombo, m_teethList, texts, m_nTeeth, m_nTeeth);

    if (m_nCylinders % 2 == 0 && m_bSpecificAllowed) {
        Enable(d, kSpecificRadio, true);
        m_bSpecific = d->IsDlgButtonChecked(kSpecificRadio) != 0 ? 1 : 0;
    } else {
        Enable(d, kSpecificRadio, false);
        m_bSpecific = 0;
        d->CheckDlgButton(kRegularRadio, 1);
        d->CheckDlgButton(kSpecificRadio, 0);
    }
    d->SetDlgItemText(kAngleEdit, m_bSpecific ? FormatAngle(static_cast<uint32_t>(m_nAngle)) : std::wstring());
    Enable(d, kAngleEdit, m_bSpecific != 0);
    d->SetDlgItemText(kRpmEdit, std::to_wstring(m_nRpm));
    Enable(d, kRpmEdit, true);
}

void COxaCalMot::Show(bool show) {
    for (int id : kEngineControls)
        if (cp::CWnd* c = m_pOwner->GetDlgItem(id)) c->ShowWindow(show ? cp::SW_SHOW : cp::SW_HIDE);
}

bool COxaCalMot::OnCommand(int id, int code) {
    COxaCalEmgDialog* d = m_pOwner;
    if (code == cp::CBN_SELENDOK) {
        if (id == kCylinderCombo) m_nCylinders = SelectedValue(d, id, m_cylinderList, m_nCylinders);
        else if (id == kOccurrenceCombo) m_nRefsMinus1 = SelectedValue(d, id, m_occurrenceList, m_nRefsMinus1);
        else if (id == kTeethCombo) m_nTeeth = SelectedValue(d, id, m_teethList, m_nTeeth);
        else return false;
        Refresh();
        return true;
    }
    if (code == cp::CBN_CLOSEUP) {
        if (id == kCylinderCombo) SelectValue(d, id, m_cylinderList, m_nCylinders);
        else if (id == kOccurrenceCombo) SelectValue(d, id, m_occurrenceList, m_nRefsMinus1);
        else if (id == kTeethCombo) SelectValue(d, id, m_teethList, m_nTeeth);
        else return false;
        return true;
    }
    if (code != cp::BN_CLICKED) return false;
    if (id == kRegularRadio || id == kSpecificRadio) {
        d->CheckDlgButton(kRegularRadio, id == kRegularRadio ? 1 : 0);
        d->CheckDlgButton(kSpecificRadio, id == kSpecificRadio ? 1 : 0);
        Refresh();
        return true;
    }
    for (const auto& r : kKindRadios) {
        if (r.id != id) continue;
        m_nKind = r.kind;
        Refresh();
        return true;
    }
    return false;
}

int COxaCalMot::ValidatePage() {
    COxaCalEmgDialog* d = m_pOwner;
    d->GetDlgItemText(kAngleEdit, m_strAngle);
    d->GetDlgItemText(kRpmEdit, m_strRpm);
    const auto rpm = ParseWordText(m_strRpm);
    if (!rpm) {
        calvane::ShowErrorBox(calvane::LoadResString(kTextRpmRange));
        return 0;
    }
    m_nRpm = static_cast<int>(*rpm);
    const int64_t angle = ParseAngleText(m_strAngle);
    if (m_bSpecific && angle >= kAngleUnits) {
        calvane::ShowErrorBox(calvane::LoadResString(kTextAngleRange));
        return 0;
    }
    m_nAngle = static_cast<int>(std::min(angle, kAngleUnits - 1));
    if (m_bSpecific && m_nAngle < kMinimumAngle) {
        calvane::ShowErrorBox(calvane::LoadResString(kTextMinimumAngle));
        return 0;
    }
    std::vector<uint16_t>& t1 = d->T1();
    if (t1.size() < 3) t1.resize(3, 0);
    t1[2] = static_cast<uint16_t>(m_bSpecific ? m_nAngle : 0);
    t1[1] = static_cast<uint16_t>(m_nCylinders);
    UpdateFlywheelTables();
    return 1;
}

void COxaCalMot::UpdateFlywheelTables() {
    COxaCalEmgDialog* d = m_pOwner;
    std::vector<uint16_t>& t2 = d->T2();
    if (t2.size() <= kT2Rebuilt) t2.resize(kT2Rebuilt + 1, 0);
    t2[kT2Flywheel] = EncodeFlywheelWord(m_nTeeth, m_nRefsMinus1 + 1, m_nKind);
    t2[kT2SyncRpm] = static_cast<uint16_t>(m_nRpm);
    t2[kT2Rebuilt] = 0xFFFF;
    auto& t = d->m_tables;
    BuildFlywheelTables(t2, t[kItemT1], t[kItemT3], t[kItemT4], t[kItemT5], t[kItemT6]);
}

// ----------------------------------------------------------------- phase page

void COxaCalPha::Init() {
    COxaCalEmgDialog* d = m_pOwner;
    const std::vector<uint16_t>& t2 = d->T2();
    m_typeList = AllowedPhaseTypes(d->m_phaseMask[1], t2);
    const int stored = (t2.size() > kT2PhaseType ? t2[kT2PhaseType] : 0) & 0xFF;
    m_nType = std::find(m_typeList.begin(), m_typeList.end(), stored) != m_typeList.end() ? stored : 0;
    const uint16_t teeth = t2.size() > kT2PhaseTeeth ? t2[kT2PhaseTeeth] : 0;
    m_nPhaseTeeth = m_nType == 0 ? 0 : (teeth & 0xFF);
    m_nStartTooth = (m_nType == 0 || m_nType == 6) ? 0 : (teeth >> 8);
    m_nListedType = m_nTeethLow = m_nTeethHigh = m_bStartStale = m_nStartMax = -1;
    const bool choice = m_typeList.size() >= 2;
    for (int id : {kTypeCombo, kPhaseTeethCombo, kStartCombo, kTypeLabel, kPhaseTeethLabel, kStartLabel})
        Enable(d, id, choice);
    FillTypes();
    FillTeeth();
    FillStart();
}

void COxaCalPha::FillTypes() {
    std::vector<std::wstring> texts;
    for (int t : m_typeList) texts.push_back(calvane::LoadResString(kPhaseTypeTextIds[t]));
    m_nType = FillCombo(m_pOwner, kTypeCombo, m_typeList, texts, m_nType, 0);
}

void COxaCalPha::FillTeeth() {
    COxaCalEmgDialog* d = m_pOwner;
    const std::vector<int> values = PhaseTeethChoices(m_nType, d->T2());
    const int low = values.empty() ? -1 : values.front();
    const int high = values.empty() ? -1 : values.back();
    if (m_nType != m_nListedType || low != m_nTeethLow || high != m_nTeethHigh) {
        m_teethList = values;
        m_nListedType = m_nType;
        m_nTeethLow = low;
        m_nTeethHigh = high;
        std::vector<std::wstring> texts;
        for (int v : values) texts.push_back(TwoDigits(v));
        // An empty range leaves no phase teeth to choose: the page holds 0.
        m_nPhaseTeeth = FillCombo(d, kPhaseTeethCombo, values, texts, m_nPhaseTeeth, 0);
    }
    d->SetDlgItemText(kPhaseTeethLabel, calvane::LoadResString(m_nType == 6 ? kTextSyncRounds : kTextPhaseMarks));
    if (m_typeList.size() >= 2) Enable(d, kPhaseTeethCombo, m_nType != 0);
}

void COxaCalPha::FillStart() {
    COxaCalEmgDialog* d = m_pOwner;
    const int highest = HighestStartTooth(m_nType, d->T2());
    if (m_bStartStale != 0 || highest != m_nStartMax) {
        m_bStartStale = 0;
        m_nStartMax = highest;
        m_startList.clear();
        std::vector<std::wstring> texts;
        const std::wstring base = calvane::LoadResString(kTextStartTooth);
        for (int i = 0; i <= std::max(highest, 0); ++i) {
            m_startList.push_back(i);
            texts.push_back(i == 0 ? base : base + L"+" + std::to_wstring(i));
        }
        m_nStartTooth = FillCombo(d, kStartCombo, m_startList, texts, m_nStartTooth, 0);
    }
    if (m_typeList.size() >= 2) Enable(d, kStartCombo, m_nType >= 1 && m_nType <= 5);
}

void COxaCalPha::Show(bool show) {
    for (int id : kPhaseControls)
        if (cp::CWnd* c = m_pOwner->GetDlgItem(id)) c->ShowWindow(show ? cp::SW_SHOW : cp::SW_HIDE);
}

bool COxaCalPha::OnCommand(int id, int code) {
    COxaCalEmgDialog* d = m_pOwner;
    if (code == cp::CBN_SELENDOK) {
        if (id == kTypeCombo) {
            m_nType = SelectedValue(d, id, m_typeList, m_nType);
            FillTypes();
            FillTeeth();
            FillStart();
        } else if (id == kPhaseTeethCombo) {
            m_nPhaseTeeth = SelectedValue(d, id, m_teethList, m_nPhaseTeeth);
        } else if (id == kStartCombo) {
            m_nStartTooth = SelectedValue(d, id, m_startList, m_nStartTooth);
        } else {
            return false;
        }
        return true;
    }
    if (code == cp::CBN_CLOSEUP) {
        if (id == kTypeCombo) SelectValue(d, id, m_typeList, m_nType);
        else if (id == kPhaseTeethCombo) SelectValue(d, id, m_teethList, m_nPhaseTeeth);
        else if (id == kStartCombo) SelectValue(d, id, m_startList, m_nStartTooth);
        else return false;
        return true;
    }
    return false;
}

int COxaCalPha::ValidatePage() {
    WritePhaseChoices(m_pOwner->T2(), m_nType, m_nPhaseTeeth, m_nStartTooth);
    return 1;
}

// --------------------------------------------------------------------- dialog

COxaCalEmgDialog::COxaCalEmgDialog(cp::CWnd* parent, CEmgInstance* instance, std::wstring title,
                                   std::vector<std::vector<uint16_t>> tables, emg::CapabilityMask cylinderMask,
                                   emg::CapabilityMask phaseMask, emg::CapabilityMask secondPhaseMask)
    : CDialog(kTemplate, parent),
      m_pInstance(instance),
      m_strTitle(std::move(title)),
      m_tables(std::move(tables)),
      m_cylinderMask(cylinderMask),
      m_phaseMask(phaseMask),
      m_secondPhaseMask(secondPhaseMask) {
    m_tables.resize(kItemCount);
}

std::vector<uint16_t>& COxaCalEmgDialog::T1() { return m_tables[kItemT1]; }
std::vector<uint16_t>& COxaCalEmgDialog::T2() { return m_tables[kItemT2]; }

cp::BOOL COxaCalEmgDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (auto* tab = static_cast<cp::CTabCtrl*>(GetDlgItem(kTab))) {
        tab->InsertItem(0, calvane::LoadResString(kTextEngineTab));
        tab->InsertItem(1, calvane::LoadResString(kTextPhaseTab));
        tab->SetCurSel(0);
    }
    m_nPage = -1;
    m_enginePage.Init();
    m_phasePage.Init();
    ShowPage(0);
    return cp::TRUE;
}

void COxaCalEmgDialog::ShowPage(int index) {
    if (index == m_nPage || (index != 0 && index != 1)) return;
    m_nPage = index;
    m_phasePage.Show(index == 1);
    m_enginePage.Show(index == 0);
    SetDlgItemText(kHelpStatic, calvane::LoadResString(index == 0 ? kTextEngineHelp : kTextPhaseHelp));
    if (index == 0) m_enginePage.Init();
    else m_phasePage.Init();
}

cp::BOOL COxaCalEmgDialog::OnCommand(int id, int notifyCode) {
    if (m_nPage == 0 && m_enginePage.OnCommand(id, notifyCode)) return cp::TRUE;
    if (m_nPage == 1 && m_phasePage.OnCommand(id, notifyCode)) return cp::TRUE;
    return CDialog::OnCommand(id, notifyCode);
}

cp::BOOL COxaCalEmgDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (id != kTab) return CDialog::OnNotify(id, code, header, result);
    if (code == cp::TCN_SELCHANGING) {
        const int ok = m_nPage == 1 ? m_phasePage.ValidatePage() : m_enginePage.ValidatePage();
        if (result) *result = ok ? 0 : 1;
        return cp::TRUE;
    }
    if (code == cp::TCN_SELCHANGE) {
        if (auto* tab = static_cast<cp::CTabCtrl*>(GetDlgItem(kTab))) ShowPage(tab->GetCurSel());
        if (result) *result = 0;
        return cp::TRUE;
    }
    return CDialog::OnNotify(id, code, header, result);
}

int COxaCalEmgDialog::ValidateConfiguration() {
    EngineCapabilities caps;
    caps.cylinders = m_cylinderMask[1];
    caps.phaseTypes = m_phaseMask[1];
    caps.secondPhase = m_secondPhaseMask[1];
    const emg::Messages messages = CheckEditedConfiguration(T2(), T1(), caps);
    // One "\n"-led line per fault, as the report window takes them.
    const std::wstring text =
        emg::ComposeReportText(messages, [](uint32_t textId) { return calvane::LoadResString(textId); });
    m_pInstance->ShowEditFaults(text);
    return text.empty() ? 1 : 0;
}

void COxaCalEmgDialog::OnOK() {
    if (!m_enginePage.ValidatePage()) return;
    m_phasePage.ValidatePage();
    if (!ValidateConfiguration()) return;
    EndDialog(cp::IDOK);
    m_pInstance->WriteChangedTables(m_tables);
}

cp::BOOL COxaCalEmgDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(EmgDialogHelpText(info.iCtrlId), info);
}

}  // namespace vrxemg
