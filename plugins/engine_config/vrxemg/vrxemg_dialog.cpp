#include "vrxemg_dialog.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "vrxemg_pages.h"
#include "vrxemg_setting.h"
#include "vrxemg_check.h"
#include "vrxemg_tables.h"
#include "vrxemg_ids.h"

namespace vrxemg {

namespace cp = calvane::platform;

namespace {

// Engine page controls.
constexpr int kCylinderCombo = IDC_CYLINDER_COMBO;
constexpr int kRegularRadio = IDC_REGULAR_RADIO;
constexpr int kSpecificRadio = IDC_SPECIFIC_RADIO;
constexpr int kAngleEdit = IDC_ANGLE_EDIT;
constexpr int kOccurrenceCombo = IDC_OCCURRENCE_COMBO;
constexpr int kTeethCombo = IDC_TEETH_COMBO;
constexpr int kRpmEdit = IDC_RPM_EDIT;
struct KindRadio { int id, kind; };
constexpr KindRadio kKindRadios[] = {{IDC_SAME_TEETH_RADIO, 0}, {IDC_EXTRA_TOOTH_RADIO, 1}, {IDC_MISSING_1_RADIO, -1},
                                     {IDC_MISSING_2_RADIO, -2}, {IDC_MISSING_3_RADIO, -3}, {IDC_MISSING_4_RADIO, -4}};
constexpr int kEngineControls[] = {IDC_ENGINE_GROUP, IDC_CYLINDER_COMBO, IDC_CYLINDER_LABEL, IDC_REGULAR_RADIO,
                                   IDC_SPECIFIC_RADIO, IDC_ANGLE_EDIT, IDC_ANGLE_LABEL, IDC_FLYWHEEL_GROUP,
                                   IDC_SAME_TEETH_RADIO, IDC_EXTRA_TOOTH_RADIO, IDC_MISSING_1_RADIO,
                                   IDC_MISSING_2_RADIO, IDC_MISSING_3_RADIO, IDC_MISSING_4_RADIO, IDC_OCCURRENCE_COMBO,
                                   IDC_OCCURRENCE_LABEL, IDC_TEETH_COMBO, IDC_TEETH_LABEL, IDC_SYNC_GROUP, IDC_RPM_EDIT,
                                   IDC_RPM_LABEL};
// Phase page controls.
constexpr int kTypeCombo = IDC_TYPE_COMBO;
constexpr int kPhaseTeethCombo = IDC_PHASE_TEETH_COMBO;
constexpr int kStartCombo = IDC_START_COMBO;
constexpr int kTypeLabel = IDC_TYPE_LABEL;
constexpr int kPhaseTeethLabel = IDC_PHASE_TEETH_LABEL;
constexpr int kStartLabel = IDC_START_LABEL;
constexpr int kPhaseControls[] = {IDC_PHASE_GROUP, IDC_TYPE_COMBO, IDC_TYPE_LABEL, IDC_PHASE_TEETH_COMBO,
                                  IDC_PHASE_TEETH_LABEL, IDC_START_COMBO, IDC_START_LABEL};

constexpr uint32_t kTextEngineTab = IDS_ENGINE_TAB;
constexpr uint32_t kTextEngineHelp = IDS_ENGINE_HELP;
constexpr uint32_t kTextPhaseTab = IDS_PHASE_TAB;
constexpr uint32_t kTextPhaseHelp = IDS_PHASE_HELP;
constexpr uint32_t kTextPhaseMarks = IDS_PHASE_MARKS;
constexpr uint32_t kTextSyncRounds = IDS_SYNC_ROUNDS_18301;
constexpr uint32_t kTextStartTooth = IDS_START_TOOTH;
constexpr uint32_t kTextRpmRange = IDS_RPM_RANGE;
constexpr uint32_t kTextMinimumAngle = IDS_MINIMUM_ANGLE;
constexpr uint32_t kTextAngleRange = IDS_ANGLE_RANGE;
constexpr int kMinimumAngle = 2731;  // 30 degrees

using emg::Enable;
using emg::FillCombo;
using emg::SelectedValue;
using emg::SelectValue;
using emg::TwoDigits;

}  // namespace

uint32_t EmgDialogHelpText(int id) {
    if (id < IDC_FLYWHEEL_GROUP || id > IDC_SYNC_GROUP) return 0;
    for (int none : {IDC_NOTE_GROUP, IDC_HELP_STATIC, IDC_START_COMBO, IDC_START_LABEL, IDC_TAB, IDC_PLACEMENT_STATIC,
                     1048, 1049})
        if (id == none) return 0;
    for (int angle : {IDC_REGULAR_RADIO, IDC_SPECIFIC_RADIO, IDC_CYLINDER_LABEL, IDC_ENGINE_GROUP, IDC_ANGLE_EDIT,
                      IDC_ANGLE_LABEL, IDC_CYLINDER_COMBO})
        if (id == angle) return IDS_ANGLE_CONTROLS_HELP;
    for (int phase : {IDC_PHASE_TEETH_COMBO, IDC_PHASE_TEETH_LABEL, IDC_TYPE_COMBO, IDC_PHASE_GROUP, IDC_TYPE_LABEL})
        if (id == phase) return IDS_PHASE_CONTROLS_HELP;
    for (int sync : {IDC_RPM_EDIT, IDC_RPM_LABEL, IDC_SYNC_GROUP})
        if (id == sync) return IDS_SYNC_CONTROLS_HELP;
    return IDS_FLYWHEEL_CONTROLS_HELP;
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

    // A single reference for the phase types that need one; every other
    // type (also one the ECU does not know) offers up to four.
    const bool severalRefs = !(m_nPhaseType == 0 || (m_nPhaseType >= 3 && m_nPhaseType <= 6));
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
    Enable(d, IDC_SAME_TEETH_RADIO, regular);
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
    if (m_bSpecific) {
        d->SetDlgItemText(kAngleEdit, m_shownAngle.Show(static_cast<uint32_t>(m_nAngle)));
    } else {
        m_shownAngle.Clear();
        d->SetDlgItemText(kAngleEdit, std::wstring());
    }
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
    const int64_t angle = m_shownAngle.Read(m_strAngle, emg::AngleUnits::Middle);
    if (m_bSpecific && emg::RefuseAngleBeyondWord(angle, kTextAngleRange)) return 0;
    m_nAngle = static_cast<int>(std::min(angle, emg::kAngleWordUnits - 1));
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
    emg::Messages messages = CheckEditedConfiguration(T2(), T1(), caps);
    // A few targets pass the rules and still have no description (no window
    // of the size the cylinders ask for): the engine page's rebuild then left
    // no flywheel tables, and such copies are never written. The ECU check
    // reports the same data with the same text.
    if (messages.empty()) {
        std::vector<uint16_t> t2 = T2(), t3, t4, t5, t6;
        if (!BuildFlywheelTables(t2, T1(), t3, t4, t5, t6)) messages.push_back(emg::kMsgFlywheelTablesDiffer);
    }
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
