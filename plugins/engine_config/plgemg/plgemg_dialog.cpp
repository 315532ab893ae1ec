#include "plgemg_dialog.h"

#include <algorithm>
#include <utility>

#include "../common/page_helpers.h"
#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "plgemg_check.h"
#include "plgemg_setting.h"

namespace plgemg {

namespace cp = calvane::platform;

namespace {

using emg::Enable;
using emg::FillCombo;
using emg::FillTwoDigitCombo;
using emg::SelectedValue;
using emg::SelectValue;

struct KindRadio {
    int id, kind;
};
constexpr KindRadio kKindRadios[] = {{IDC_SAME_TEETH_RADIO, 0},
                                     {IDC_EXTRA_TOOTH_RADIO, 1},
                                     {IDC_MISSING_1_RADIO, -1},
                                     {IDC_MISSING_2_RADIO, -2}};

// The help text of each control under help; the others have none.
constexpr calvane::HelpRange kHelp[] = {
    {IDC_FLYWHEEL_GROUP, IDC_EXTRA_TOOTH_RADIO, IDS_FLYWHEEL_HELP},  // 1055 to 1059
    {IDC_TEETH_COMBO, IDC_TEETH_LABEL, IDS_FLYWHEEL_HELP},
    {IDC_REGULAR_RADIO, IDC_REGULAR_RADIO, IDS_CYLINDERS_HELP},
    {IDC_SPECIFIC_RADIO, IDC_SPECIFIC_RADIO, IDS_CYLINDERS_HELP},
    {IDC_CYLINDER_LABEL, IDC_CYLINDER_LABEL, IDS_CYLINDERS_HELP},
    {IDC_ENGINE_GROUP, IDC_ANGLE_LABEL, IDS_CYLINDERS_HELP},  // 1073 to 1075
    {IDC_CYLINDER_COMBO, IDC_CYLINDER_COMBO, IDS_CYLINDERS_HELP},
    {IDC_INTAKE_MARKS_COMBO, IDC_INTAKE_MARKS_COMBO, IDS_INTAKE_PHASE_HELP},
    {IDC_INTAKE_MARKS_LABEL, IDC_INTAKE_MARKS_LABEL, IDS_INTAKE_PHASE_HELP},
    {IDC_INTAKE_TYPE_COMBO, IDC_INTAKE_TYPE_COMBO, IDS_INTAKE_PHASE_HELP},
    {IDC_INTAKE_GROUP, IDC_INTAKE_TYPE_LABEL, IDS_INTAKE_PHASE_HELP},  // 1076, 1077
    {IDC_EXHAUST_MARKS_COMBO, IDC_EXHAUST_MARKS_COMBO, IDS_EXHAUST_PHASE_HELP},
    {IDC_EXHAUST_MARKS_LABEL, IDC_EXHAUST_MARKS_LABEL, IDS_EXHAUST_PHASE_HELP},
    {IDC_EXHAUST_TYPE_COMBO, IDC_EXHAUST_TYPE_COMBO, IDS_EXHAUST_PHASE_HELP},
    {IDC_EXHAUST_GROUP, IDC_EXHAUST_GROUP, IDS_EXHAUST_PHASE_HELP},
    {IDC_EXHAUST_TYPE_LABEL, IDC_EXHAUST_TYPE_LABEL, IDS_EXHAUST_PHASE_HELP},
    {IDC_RPM_EDIT, IDC_RPM_LABEL, IDS_SYNC_HELP},  // 1107, 1108
    {IDC_SYNC_GROUP, IDC_SYNC_GROUP, IDS_SYNC_HELP},
    {IDC_LEADING_GROUP, IDC_LEAD_EXHAUST_RADIO, IDS_LEADING_PHASE_HELP},  // 1119 to 1121
};

}  // namespace

uint32_t EmgDialogHelpText(int id) { return calvane::FindHelpText(kHelp, id); }

// ---------------------------------------------------------------- engine page

void COxaCalMot::LoadFromTables() {
    COxaCalEmgDialog* d = m_pOwner;
    const uint16_t mask = d->m_cylinderMask[1];
    m_choices = ReadEngineChoices(d->T2(), d->T1(), mask);
    m_cylinderList = emg::AllowedCylinderCounts(mask);
    m_teethList = TeethCounts();

    const bool specific = m_choices.cylinders % 2 == 0 && m_choices.specificAvailable && m_choices.specific;
    CheckDlgButton(IDC_SPECIFIC_RADIO, specific ? 1 : 0);
    CheckDlgButton(IDC_REGULAR_RADIO, specific ? 0 : 1);
    FillTwoDigitCombo(this, IDC_CYLINDER_COMBO, m_cylinderList, m_choices.cylinders, 0);
    m_choices.teeth = FillTwoDigitCombo(this, IDC_TEETH_COMBO, m_teethList, m_choices.teeth, m_choices.teeth);
    UpdateFlywheelRadios();
    RefreshEdits();
}

void COxaCalMot::UpdateFlywheelRadios() {
    Enable(this, IDC_SAME_TEETH_RADIO, m_choices.regularAllowed);
    for (const auto& r : kKindRadios) CheckDlgButton(r.id, r.kind == m_choices.kind ? 1 : 0);
}

void COxaCalMot::RefreshEdits() {
    if (m_choices.cylinders % 2 == 0 && m_choices.specificAvailable) {
        Enable(this, IDC_SPECIFIC_RADIO, true);
        m_choices.specific = IsDlgButtonChecked(IDC_SPECIFIC_RADIO) != 0;
    } else {
        Enable(this, IDC_SPECIFIC_RADIO, false);
        m_choices.specific = false;
        CheckDlgButton(IDC_REGULAR_RADIO, 1);
        CheckDlgButton(IDC_SPECIFIC_RADIO, 0);
    }
    if (m_choices.specific) {
        SetDlgItemText(IDC_ANGLE_EDIT, m_shownAngle.Show(static_cast<uint32_t>(m_choices.angle)));
    } else {
        m_shownAngle.Clear();
        SetDlgItemText(IDC_ANGLE_EDIT, std::wstring());
    }
    Enable(this, IDC_ANGLE_EDIT, m_choices.specific);
    SetDlgItemText(IDC_RPM_EDIT, std::to_wstring(m_choices.rpm));
    Enable(this, IDC_RPM_EDIT, true);
}

cp::BOOL COxaCalMot::OnCommand(int id, int code) {
    if (code == cp::CBN_SELENDOK && (id == IDC_CYLINDER_COMBO || id == IDC_TEETH_COMBO)) {
        if (id == IDC_CYLINDER_COMBO) m_choices.cylinders = SelectedValue(this, id, m_cylinderList, m_choices.cylinders);
        else m_choices.teeth = SelectedValue(this, id, m_teethList, m_choices.teeth);
        UpdateFlywheelRadios();
        RefreshEdits();
        return cp::TRUE;
    }
    if (code == cp::CBN_CLOSEUP && (id == IDC_CYLINDER_COMBO || id == IDC_TEETH_COMBO)) {
        if (id == IDC_CYLINDER_COMBO) SelectValue(this, id, m_cylinderList, m_choices.cylinders);
        else SelectValue(this, id, m_teethList, m_choices.teeth);
        return cp::TRUE;
    }
    if (code != cp::BN_CLICKED) return CDialog::OnCommand(id, code);
    if (id == IDC_REGULAR_RADIO || id == IDC_SPECIFIC_RADIO) {
        UpdateFlywheelRadios();
        RefreshEdits();
        return cp::TRUE;
    }
    for (const auto& r : kKindRadios) {
        if (r.id != id) continue;
        m_choices.kind = r.kind;
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, code);
}

int COxaCalMot::ValidatePage() {
    COxaCalEmgDialog* d = m_pOwner;
    GetDlgItemText(IDC_ANGLE_EDIT, m_strAngle);
    GetDlgItemText(IDC_RPM_EDIT, m_strRpm);
    const auto rpm = emg::ParseWordText(m_strRpm);
    if (!rpm) {
        calvane::ShowErrorBox(calvane::LoadResString(IDS_RPM_RANGE));
        return 0;
    }
    const int64_t angle = m_shownAngle.Read(m_strAngle, emg::AngleUnits::FirstShown);
    // 720 degrees or more does not fit the angle word: refused, never wrapped.
    if (m_choices.specific && emg::RefuseAngleBeyondWord(angle, IDS_ANGLE_RANGE)) return 0;
    m_choices.rpm = static_cast<int>(*rpm);
    if (m_choices.specific) m_choices.angle = static_cast<int>(angle);

    std::vector<uint16_t>& t1 = d->T1();
    if (t1.size() < 3) t1.resize(3, 0);
    t1[1] = static_cast<uint16_t>(m_choices.cylinders);
    t1[2] = static_cast<uint16_t>(m_choices.specific ? m_choices.angle : 0);
    auto& t = d->m_tables;
    UpdateFlywheelTables(d->T2(), t1, t[emg::kItemT3], t[emg::kItemT4], t[emg::kItemT5], t[emg::kItemT6],
                         m_choices.teeth, m_choices.kind, m_choices.rpm);
    return 1;
}

// ----------------------------------------------------------------- phase page

void COxaCalPha::LoadFromTables() {
    COxaCalEmgDialog* d = m_pOwner;
    const std::vector<uint16_t>& t2 = d->T2();
    const auto word = [&](size_t i) { return i < t2.size() ? t2[i] : uint16_t{0}; };
    const auto load = [&](Side& side, uint16_t mask, size_t typeWord, size_t marksWord) {
        side.types = AllowedPhaseTypes(mask);
        const int stored = word(typeWord);
        side.choice.type = std::find(side.types.begin(), side.types.end(), stored) != side.types.end() ? stored : 0;
        side.choice.marks = word(marksWord) & 0xFF;
        side.listed = {-1, -1};
    };
    load(m_intake, d->m_intakeMask[1], kT2IntakeType, kT2IntakeMarks);
    load(m_exhaust, d->m_exhaustMask[1], kT2ExhaustType, kT2ExhaustMarks);
    m_bLeadingChoice = m_intake.types.size() > 1 && m_exhaust.types.size() > 1;
    FillTypeCombo(m_intake);
    FillTypeCombo(m_exhaust);
    m_bLeadIntake = LeadsOnIntake(m_intake.choice.type, m_exhaust.choice.type, word(kT2IntakeMarks));
    Enable(this, IDC_LEAD_INTAKE_RADIO, m_bLeadingChoice);
    Enable(this, IDC_LEAD_EXHAUST_RADIO, m_bLeadingChoice);
    CheckDlgButton(IDC_LEAD_INTAKE_RADIO, m_bLeadIntake ? 1 : 0);
    CheckDlgButton(IDC_LEAD_EXHAUST_RADIO, m_bLeadIntake ? 0 : 1);
    FillMarksCombo(m_intake);
    FillMarksCombo(m_exhaust);
    UpdateLeadingRadios();
}

void COxaCalPha::FillTypeCombo(Side& side) {
    std::vector<std::wstring> texts;
    // Each type by its own text: the table does not hold them in type order.
    for (int t : side.types) texts.push_back(calvane::LoadResString(kPhaseTypeTextIds[t]));
    side.choice.type = FillCombo(this, side.typeCombo, side.types, texts, side.choice.type, 0);
    const bool choice = side.types.size() >= 2;
    for (int id : {side.typeCombo, side.marksCombo, side.typeLabel, side.marksLabel}) Enable(this, id, choice);
}

void COxaCalPha::FillMarksCombo(Side& side) {
    const MarksRange range = MarksRangeOf(side.choice.type);
    side.choice.marks = MarksWithin(side.choice.type, side.choice.marks);
    if (!(range == side.listed)) {
        side.listed = range;
        side.marksList.clear();
        for (int v = range.low; v <= range.high; ++v) side.marksList.push_back(v);
        FillTwoDigitCombo(this, side.marksCombo, side.marksList, side.choice.marks, 0);
    } else {
        SelectValue(this, side.marksCombo, side.marksList, side.choice.marks);
    }
    if (side.types.size() >= 2) Enable(this, side.marksCombo, side.choice.type != kPhaseNone);
}

void COxaCalPha::UpdateLeadingRadios() {
    const bool intakeMarked = IsMarkedPhase(m_intake.choice.type);
    const bool exhaustMarked = IsMarkedPhase(m_exhaust.choice.type);
    // The choice follows what the radios show: a marked phase alone leads,
    // also when the ECU offers no choice of the leading camshaft.
    if (!(intakeMarked && exhaustMarked)) m_bLeadIntake = !exhaustMarked;
    if (!m_bLeadingChoice) return;
    const bool both = intakeMarked && exhaustMarked;
    CheckDlgButton(IDC_LEAD_INTAKE_RADIO, m_bLeadIntake ? 1 : 0);
    CheckDlgButton(IDC_LEAD_EXHAUST_RADIO, m_bLeadIntake ? 0 : 1);
    Enable(this, IDC_LEAD_INTAKE_RADIO, both || m_bLeadIntake);
    Enable(this, IDC_LEAD_EXHAUST_RADIO, both || !m_bLeadIntake);
}

cp::BOOL COxaCalPha::OnCommand(int id, int code) {
    Side* side = id == m_intake.typeCombo || id == m_intake.marksCombo     ? &m_intake
                 : id == m_exhaust.typeCombo || id == m_exhaust.marksCombo ? &m_exhaust
                                                                           : nullptr;
    if (side && code == cp::CBN_SELENDOK) {
        if (id == side->typeCombo) {
            side->choice.type = SelectedValue(this, id, side->types, side->choice.type);
            FillMarksCombo(m_intake);
            FillMarksCombo(m_exhaust);
            UpdateLeadingRadios();
        } else {
            side->choice.marks = SelectedValue(this, id, side->marksList, side->choice.marks);
        }
        return cp::TRUE;
    }
    if (side && code == cp::CBN_CLOSEUP) {
        if (id == side->typeCombo) SelectValue(this, id, side->types, side->choice.type);
        else SelectValue(this, id, side->marksList, side->choice.marks);
        return cp::TRUE;
    }
    if (code == cp::BN_CLICKED && (id == IDC_LEAD_INTAKE_RADIO || id == IDC_LEAD_EXHAUST_RADIO)) {
        m_bLeadIntake = id == IDC_LEAD_INTAKE_RADIO;
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, code);
}

int COxaCalPha::ValidatePage() {
    WritePhaseChoices(m_pOwner->T2(), m_intake.choice, m_exhaust.choice, m_bLeadIntake);
    return 1;
}

// --------------------------------------------------------------------- dialog

COxaCalEmgDialog::COxaCalEmgDialog(cp::CWnd* parent, COldEmgInstance* instance, std::wstring title,
                                   std::vector<std::vector<uint16_t>> tables, emg::CapabilityMask cylinderMask,
                                   emg::CapabilityMask intakeMask, emg::CapabilityMask exhaustMask)
    : CDialog(IDD_ENGINE_CONFIG, parent),
      m_pInstance(instance),
      m_strTitle(std::move(title)),
      m_tables(std::move(tables)),
      m_cylinderMask(cylinderMask),
      m_intakeMask(intakeMask),
      m_exhaustMask(exhaustMask) {
    m_tables.resize(emg::kItemCount);
}

COxaCalEmgDialog::~COxaCalEmgDialog() { DestroyWindow(); }

std::vector<uint16_t>& COxaCalEmgDialog::T1() { return m_tables[emg::kItemT1]; }
std::vector<uint16_t>& COxaCalEmgDialog::T2() { return m_tables[emg::kItemT2]; }

cp::BOOL COxaCalEmgDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (auto* tab = static_cast<cp::CTabCtrl*>(GetDlgItem(IDC_TAB))) {
        tab->InsertItem(0, calvane::LoadResString(IDS_ENGINE_TAB));
        tab->InsertItem(1, calvane::LoadResString(IDS_PHASE_TAB));
        tab->SetCurSel(0);
    }
    m_nPage = -1;
    m_pEnginePage = std::make_unique<COxaCalMot>(this);
    m_pPhasePage = std::make_unique<COxaCalPha>(this);
    if (!emg::CreateChildPages(*this, {{m_pEnginePage.get(), IDD_ENGINE_PAGE}, {m_pPhasePage.get(), IDD_PHASE_PAGE}},
                               IDC_PLACEMENT_STATIC, IDS_PAGES_FAILED)) {
        m_pEnginePage.reset();
        m_pPhasePage.reset();
        EndDialog(cp::IDCANCEL);
        return cp::TRUE;
    }
    ShowPage(0);
    return cp::TRUE;
}

void COxaCalEmgDialog::ShowPage(int index) {
    if (index == m_nPage || (index != 0 && index != 1) || !m_pEnginePage || !m_pPhasePage) return;
    m_nPage = index;
    if (index == 0) {
        m_pPhasePage->ShowWindow(cp::SW_HIDE);
        m_pEnginePage->ShowWindow(cp::SW_SHOW);
        SetDlgItemText(IDC_HELP_STATIC, calvane::LoadResString(IDS_ENGINE_HELP));
        m_pEnginePage->LoadFromTables();
    } else {
        m_pEnginePage->ShowWindow(cp::SW_HIDE);
        m_pPhasePage->ShowWindow(cp::SW_SHOW);
        SetDlgItemText(IDC_HELP_STATIC, calvane::LoadResString(IDS_PHASE_HELP));
        m_pPhasePage->LoadFromTables();
    }
}

int COxaCalEmgDialog::ValidateShownPage() {
    if (m_nPage == 0 && m_pEnginePage) return m_pEnginePage->ValidatePage();
    if (m_nPage == 1 && m_pPhasePage) return m_pPhasePage->ValidatePage();
    return 1;
}

cp::BOOL COxaCalEmgDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (id != IDC_TAB) return CDialog::OnNotify(id, code, header, result);
    if (code == cp::TCN_SELCHANGING) {
        // A page that does not validate keeps the tab.
        const int ok = ValidateShownPage();
        if (result) *result = ok ? 0 : 1;
        return cp::TRUE;
    }
    if (code == cp::TCN_SELCHANGE) {
        if (auto* tab = static_cast<cp::CTabCtrl*>(GetDlgItem(IDC_TAB))) ShowPage(tab->GetCurSel());
        if (result) *result = 0;
        return cp::TRUE;
    }
    return CDialog::OnNotify(id, code, header, result);
}

int COxaCalEmgDialog::ValidateConfiguration() {
    const EngineCapabilities caps{m_cylinderMask[1], m_intakeMask[1], m_exhaustMask[1]};
    const emg::Messages messages = CheckEditedConfiguration(T2(), T1(), caps);
    // One "\n"-led line per fault, as the report window takes them.
    const std::wstring text =
        emg::ComposeReportText(messages, [](uint32_t textId) { return calvane::LoadResString(textId); });
    m_pInstance->ShowEditFaults(text);
    return text.empty() ? 1 : 0;
}

void COxaCalEmgDialog::OnOK() {
    if (!ValidateShownPage()) return;
    if (!ValidateConfiguration()) return;
    EndDialog(cp::IDOK);
    m_pInstance->WriteChangedTables(m_tables);
}

cp::BOOL COxaCalEmgDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(EmgDialogHelpText(info.iCtrlId), info);
}

void COxaCalEmgDialog::OnDestroy() {
    for (cp::CDialog* page : {static_cast<cp::CDialog*>(m_pEnginePage.get()), static_cast<cp::CDialog*>(m_pPhasePage.get())})
        if (page) page->DestroyWindow();
    m_pEnginePage.reset();
    m_pPhasePage.reset();
    CDialog::OnDestroy();
}

}  // namespace plgemg
