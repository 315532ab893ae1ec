#include "cal_pages.h"

#include <cstdio>

#include "cal_ids.h"
#include "calvane/framework/context_help.h"
#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace plgcal {

namespace cp = calvane::platform;
namespace fw = calvane::framework;

namespace {

std::wstring Zero4(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%.4u", static_cast<unsigned>(v));
    return cp::WidenAnsi(text);
}

std::wstring Unsigned(int v) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(v));
    return cp::WidenAnsi(text);
}

void Attach(calvane::CColorStatic& text, int id, cp::CWnd* parent) {
    if (parent->GetDlgItem(id) != nullptr) text.SubclassDlgItem(id, parent);
}
void Detach(calvane::CColorStatic& text) {
    if (text.IsWindow()) text.UnsubclassWindow();
}

void FocusOn(cp::CWnd* dialog, int id) {
    if (cp::CWnd* control = dialog->GetDlgItem(id)) control->SetFocus();
}

}  // namespace

// ---- potentiometer pages ---------------------------------------------------------------

COxaCalPotDialog::COxaCalPotDialog(cp::CWnd* parent, CCalInstance* instance, PotPage page, std::wstring title,
                                   int32_t entry)
    : CDialog(InfoOf(page).templateId, parent),
      m_pInstance(instance),
      m_page(page),
      m_strTitle(std::move(title)),
      m_nEntry(entry) {
    const size_t i = static_cast<size_t>(entry);
    const std::vector<uint16_t> empty;
    const auto& stored = i < instance->m_itemConfigs.size() ? instance->m_itemConfigs[i] : empty;
    m_curve = CurveToEdit(stored, instance->EntryStatus(i));
    m_bCalculated = instance->EntryCalculated(i);
    const bool pedal = page == PotPage::Pedal;
    m_liveId = pedal ? IDC_PED_LIVE : IDC_POT_LIVE;
    m_lowId = pedal ? IDC_PED_MINI : IDC_POT_MIN;
    m_highId = pedal ? IDC_PED_MAXI : IDC_POT_MAX;
}

COxaCalPotDialog::~COxaCalPotDialog() = default;

cp::BOOL COxaCalPotDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    Attach(m_live, m_liveId, this);
    Attach(m_low, m_lowId, this);
    Attach(m_high, m_highId, this);
    return cp::FALSE;
}

void COxaCalPotDialog::OnDestroy() {
    Detach(m_live);
    Detach(m_low);
    Detach(m_high);
    CDialog::OnDestroy();
}

void COxaCalPotDialog::ShowValue(int controlId, int v) {
    std::wstring text;
    const std::string display = m_pInstance->GetDisplayNameAt(static_cast<size_t>(m_nEntry));
    if (m_bCalculated && !display.empty()) {
        std::string formatted;
        if (m_pInstance->FormatValueText(display, v, 0, 0, formatted)) text = cp::WidenAnsi(formatted);
    } else {
        // A calculated value without a display name is shown as a number.
        text = Zero4(v);
    }
    SetDlgItemText(controlId, text);
}

void COxaCalPotDialog::SetLiveValue(int v) {
    m_nLive = v;
    if (IsWindow()) ShowValue(m_liveId, v);
}

void COxaCalPotDialog::OnOK() {
    StopSequence();
    const PotPageInfo& info = InfoOf(m_page);
    const int a = LowValue(), b = HighValue();
    if (a == -1 || b == -1) {
        calvane::ShowErrorBox(calvane::LoadResString(info.missingText));
        return;
    }
    if ((b > a ? b - a : a - b) < POT_MIN_SPAN) {
        if (!m_bCalculated) {
            calvane::ShowErrorBox(calvane::LoadResString(info.tooCloseText));
            return;
        }
        calvane::ShowErrorBox(calvane::LoadResString(info.closeWarningText));
    }
    StoreTensions(m_curve, a, b);
    m_pInstance->WritePotTable(m_page, m_curve);
    EndDialog(cp::IDOK);
}

COxaCalPedDialog::COxaCalPedDialog(cp::CWnd* parent, CCalInstance* instance, std::wstring title, int32_t entry)
    : COxaCalPotDialog(parent, instance, PotPage::Pedal, std::move(title), entry) {}

cp::BOOL COxaCalPedDialog::OnInitDialog() {
    COxaCalPotDialog::OnInitDialog();
    SetDlgItemText(IDC_PED_LIVE_CAPTION, calvane::LoadResString(IDS_PED_LIVE_CAPTION));
    SetDlgItemText(IDC_PED_MINI_CAPTION, calvane::LoadResString(IDS_PED_MINI_CAPTION));
    SetDlgItemText(IDC_PED_MAXI_CAPTION, calvane::LoadResString(IDS_PED_MAXI_CAPTION));
    SetDlgItemText(IDC_PED_NOTE, calvane::LoadResString(IDS_PED_HELP));
    FocusOn(this, IDC_PED_RECORD_MINI);
    return cp::FALSE;
}

cp::BOOL COxaCalPedDialog::OnCommand(int id, int notifyCode) {
    if (notifyCode == cp::BN_CLICKED && (id == IDC_PED_RECORD_MINI || id == IDC_PED_RECORD_MAXI)) {
        if (m_nLive == -1) return cp::TRUE;
        if (id == IDC_PED_RECORD_MINI) {
            m_nMini = m_nLive;
            ShowValue(IDC_PED_MINI, m_nMini);
            FocusOn(this, IDC_PED_RECORD_MAXI);
        } else {
            m_nMaxi = m_nLive;
            ShowValue(IDC_PED_MAXI, m_nMaxi);
            FocusOn(this, cp::IDOK);
        }
        return cp::TRUE;
    }
    return COxaCalPotDialog::OnCommand(id, notifyCode);
}

COxaCalForcedDialog::COxaCalForcedDialog(cp::CWnd* parent, CCalInstance* instance, PotPage page, std::wstring title,
                                         int32_t entry)
    : COxaCalPotDialog(parent, instance, page, std::move(title), entry) {
    m_seq.settleMs = InfoOf(page).settleMs;
}

cp::BOOL COxaCalForcedDialog::OnInitDialog() {
    COxaCalPotDialog::OnInitDialog();
    SetDlgItemText(IDC_POT_NOTE, calvane::LoadResString(InfoOf(m_page).helpText));
    FocusOn(this, IDC_POT_RUN);
    return cp::FALSE;
}

cp::BOOL COxaCalForcedDialog::OnCommand(int id, int notifyCode) {
    if (id == IDC_POT_RUN && notifyCode == cp::BN_CLICKED) {
        m_seq.state = MOTOR_FORCE_HIGH;
        SetDlgItemText(IDC_POT_MIN, L"");
        SetDlgItemText(IDC_POT_MAX, L"");
        return cp::TRUE;
    }
    return COxaCalPotDialog::OnCommand(id, notifyCode);
}

void COxaCalForcedDialog::OnTimerStep() {
    if (m_seq.state == MOTOR_IDLE) return;
    const auto step = m_seq.Tick(static_cast<uint32_t>(m_pInstance->ClockNow()), m_nLive);
    if (step.force) {
        if (*step.force == POT_FORCE_RELEASE) {
            m_pInstance->ReleasePageOutput(m_page);
        } else {
            m_pInstance->ForcePageOutput(m_page, *step.force);
        }
    }
    if (step.maxDone) ShowValue(IDC_POT_MAX, m_seq.max);
    if (step.minDone) {
        ShowValue(IDC_POT_MIN, m_seq.min);
        FocusOn(this, cp::IDOK);
    }
}

std::unique_ptr<COxaCalPotDialog> MakePotDialog(PotPage page, cp::CWnd* parent, CCalInstance* instance,
                                                std::wstring title, int32_t entry) {
    switch (page) {
        case PotPage::Pedal: return std::make_unique<COxaCalPedDialog>(parent, instance, std::move(title), entry);
        case PotPage::Motor: return std::make_unique<COxaCalPelDialog>(parent, instance, std::move(title), entry);
        case PotPage::Throttle: return std::make_unique<COxaCalPapDialog>(parent, instance, std::move(title), entry);
        case PotPage::Egr: break;
    }
    return std::make_unique<COxaCalEgrDialog>(parent, instance, std::move(title), entry);
}

// ---- tick-over page ------------------------------------------------------------------------

COxaCalRacDialog::COxaCalRacDialog(cp::CWnd* parent, CCalInstance* instance, std::wstring title, int base, int offset,
                                   int pedal)
    : CDialog(IDD_CAL_TICKOVER, parent),
      m_nBase(base),
      m_nOffset(offset),
      m_nPedalTarget(pedal),
      m_pInstance(instance),
      m_strTitle(std::move(title)) {
    int32_t live = 0;
    if (!instance->ReadOneInt(kPedalPosition, live)) live = 0;
    m_nLive = live;
}

COxaCalRacDialog::~COxaCalRacDialog() = default;

void COxaCalRacDialog::DoDataExchange(cp::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    cp::DDX_Text(dx, IDC_RAC_BASE, m_nBase);
    cp::DDV_MinMaxInt(dx, m_nBase, 0, 65535);
    cp::DDX_Text(dx, IDC_RAC_OFFSET, m_nOffset);
    cp::DDV_MinMaxInt(dx, m_nOffset, 0, 65535);
    cp::DDX_Text(dx, IDC_RAC_TARGET, m_nPedalTarget);
    cp::DDV_MinMaxInt(dx, m_nPedalTarget, 0, 1000);
    // The live position is only shown, never saved.
    if (!dx->m_bSaveAndValidate) SetDlgItemText(IDC_RAC_LIVE, std::to_wstring(m_nLive));
}

cp::BOOL COxaCalRacDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(IDC_RAC_HELP, calvane::LoadResString(IDS_RAC_HELP));
    SetDlgItemText(IDC_RAC_LIVE_LABEL, calvane::LoadResString(IDS_RAC_LIVE_CAPTION));
    SetDlgItemText(IDC_RAC_TARGET_LABEL, calvane::LoadResString(IDS_RAC_TARGET_CAPTION));
    SetDlgItemText(IDC_RAC_RECORD_LABEL, calvane::LoadResString(IDS_RAC_RECORD_CAPTION));
    SetDlgItemText(IDC_RAC_PEDAL_GROUP, calvane::LoadResString(IDS_RAC_GROUP_CAPTION));
    Attach(m_liveText, IDC_RAC_LIVE, this);
    if (auto* bar = static_cast<cp::CProgressCtrl*>(GetDlgItem(IDC_RAC_PROGRESS))) {
        bar->SetRange32(0, 5000);
        bar->SetPos(0);
    }
    return cp::TRUE;
}

void COxaCalRacDialog::OnDestroy() {
    Detach(m_liveText);
    CDialog::OnDestroy();
}

cp::BOOL COxaCalRacDialog::OnCommand(int id, int notifyCode) {
    if (id == IDC_RAC_RECORD && notifyCode == cp::BN_CLICKED) {
        int32_t connection = -1;
        if (m_pInstance->ReadConnectionState(connection) && connection != -1) {
            m_nPedalTarget = 0;
            SetDlgItemText(IDC_RAC_TARGET, Unsigned(0));
            m_nStamp = static_cast<uint32_t>(m_pInstance->ClockNow());
            m_bRecording = true;
        }
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalRacDialog::OnOK() {
    if (!UpdateData(cp::TRUE)) return;
    m_pInstance->WriteTickOverValues(m_nBase, m_nOffset, m_nPedalTarget);
    EndDialog(cp::IDOK);
}

void COxaCalRacDialog::OnTimerStep() {
    if (!m_bRecording) return;
    if (m_nPedalTarget < m_nLive) {
        m_nPedalTarget = m_nLive;
        SetDlgItemText(IDC_RAC_TARGET, Unsigned(m_nPedalTarget));
    }
    uint32_t elapsed = static_cast<uint32_t>(m_pInstance->ClockNow()) - m_nStamp;
    if (elapsed > 4999) {
        m_bRecording = false;
        elapsed = 0;
    }
    if (auto* bar = static_cast<cp::CProgressCtrl*>(GetDlgItem(IDC_RAC_PROGRESS))) bar->SetPos(static_cast<int>(elapsed));
}

void COxaCalRacDialog::SetLivePosition(int v) {
    m_nLive = v;
    std::string text;
    if (m_pInstance->FormatValueText(kPedalPosition, v, 0, 0, text)) SetDlgItemText(IDC_RAC_LIVE, cp::WidenAnsi(text));
}

// ---- engine mark pages ---------------------------------------------------------------------

namespace {

constexpr calvane::HelpRange kTdcHelp[] = {
    {IDC_TDC_GROUP, IDC_TDC_SLIDER, IDS_HELP_TDC_MARK},
    {IDC_TDC_DEGREE_SPIN, IDC_TDC_DEGREE_SPIN, IDS_HELP_TDC_MARK},
    {IDC_TDC_TENTH_SPIN, IDC_TDC_TENTH_SPIN, IDS_HELP_TDC_MARK},
    {IDC_TDC_FIXED_SPIN, IDC_TDC_FIXED_SPIN, IDS_HELP_TDC_PHASE},
    {IDC_TDC_FIXED, IDC_TDC_FIXED, IDS_HELP_TDC_PHASE},
    {IDC_TDC_FIXED_GROUP, IDC_TDC_FIXED_NOTE, IDS_HELP_TDC_PHASE},
};
constexpr calvane::HelpRange kIntakeHelp[] = {
    {IDC_PHA_GROUP, IDC_PHA_SLIDER, IDS_HELP_INTAKE},
    {IDC_PHA_DEGREE_SPIN, IDC_PHA_DEGREE_SPIN, IDS_HELP_INTAKE},
    {IDC_PHA_TENTH_SPIN, IDC_PHA_TENTH_SPIN, IDS_HELP_INTAKE},
};
constexpr calvane::HelpRange kExhaustHelp[] = {
    {IDC_PHE_GROUP, IDC_PHE_SLIDER, IDS_HELP_EXHAUST},
    {IDC_PHE_DEGREE_SPIN, IDC_PHE_DEGREE_SPIN, IDS_HELP_EXHAUST},
    {IDC_PHE_TENTH_SPIN, IDC_PHE_TENTH_SPIN, IDS_HELP_EXHAUST},
};

}  // namespace

COxaCalMarkDialog::COxaCalMarkDialog(cp::CWnd* parent, CCalInstance* instance, MarkPage page, std::wstring title,
                                     int32_t raw)
    : CDialog(InfoOf(page).templateId, parent),
      m_nRaw(raw),
      m_pInstance(instance),
      m_page(page),
      m_strTitle(std::move(title)) {}

COxaCalMarkDialog::~COxaCalMarkDialog() = default;

cp::BOOL COxaCalMarkDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const MarkPageInfo& info = InfoOf(m_page);
    SetWindowText(m_strTitle);
    Attach(m_degrees, info.degreesText, this);
    Attach(m_hundredths, info.hundredthsText, this);
    if (m_page == MarkPage::Tdc) {
        Attach(m_fixed, IDC_TDC_FIXED, this);
        if (!m_pInstance->FixedPhaseExists()) {
            for (int id : {IDC_TDC_FIXED_GROUP, IDC_TDC_FIXED_NOTE, IDC_TDC_FIXED_SPIN, IDC_TDC_FIXED})
                if (cp::CWnd* c = GetDlgItem(id)) c->EnableWindow(cp::FALSE);
        } else {
            m_pInstance->SetFixedPhase(0);
        }
    }
    if (auto* slider = static_cast<cp::CSliderCtrl*>(GetDlgItem(info.slider))) {
        slider->SetRange(0, 720);
        m_bIgnoreDraw = true;
        slider->SetPos(static_cast<int>(fw::AngleToCentidegrees(static_cast<uint32_t>(m_nRaw)) / 100));
        slider->SetTicFreq(10);
    }
    ShowAngle();
    return cp::TRUE;
}

void COxaCalMarkDialog::OnDestroy() {
    Detach(m_degrees);
    Detach(m_hundredths);
    Detach(m_fixed);
    CDialog::OnDestroy();
}

void COxaCalMarkDialog::ShowAngle() {
    const MarkPageInfo& info = InfoOf(m_page);
    SetDlgItemText(info.degreesText, DegreesText(static_cast<uint32_t>(m_nRaw)));
    SetDlgItemText(info.hundredthsText, HundredthsText(static_cast<uint32_t>(m_nRaw)));
}

void COxaCalMarkDialog::ApplyCentidegrees(int64_t c) {
    const int32_t raw = static_cast<int32_t>(CentidegreesToRaw(c));
    m_bIgnoreDraw = true;
    if (auto* slider = static_cast<cp::CSliderCtrl*>(GetDlgItem(InfoOf(m_page).slider)))
        slider->SetPos(static_cast<int>(c / 100));
    if (raw == m_nRaw) return;
    m_nRaw = raw;
    m_pInstance->SetMarkAdvance(m_page, raw);
    ShowAngle();
}

cp::BOOL COxaCalMarkDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    const MarkPageInfo& info = InfoOf(m_page);
    if (code == cp::NM_CUSTOMDRAW && id == info.slider) {
        if (result != nullptr) *result = 0;
        if (m_bIgnoreDraw) {
            m_bIgnoreDraw = false;
            return cp::TRUE;
        }
        auto* slider = static_cast<cp::CSliderCtrl*>(GetDlgItem(info.slider));
        if (slider == nullptr) return cp::TRUE;
        const int64_t p = SliderDegrees(slider->GetPos());
        // A repaint of the slider at the whole degree of the tuned angle
        // keeps the tenths the tuner set.
        if (p == fw::AngleToCentidegrees(static_cast<uint32_t>(m_nRaw)) / 100) return cp::TRUE;
        const int32_t raw = static_cast<int32_t>(DegreesToRaw(p));
        if (raw != m_nRaw) {
            m_nRaw = raw;
            m_pInstance->SetMarkAdvance(m_page, raw);
            ShowAngle();
        }
        return cp::TRUE;
    }
    if (code == cp::UDN_DELTAPOS && header != nullptr) {
        const int delta = reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta;
        if (result != nullptr) *result = 0;
        const int64_t c = fw::AngleToCentidegrees(static_cast<uint32_t>(m_nRaw));
        if (id == info.degreeSpin || id == info.tenthSpin) {
            if (delta == 0) return cp::TRUE;
            const bool up = delta < 0;
            ApplyCentidegrees(id == info.degreeSpin ? StepWholeDegree(c, up) : StepTenth(c, up));
            return cp::TRUE;
        }
        if (m_page == MarkPage::Tdc && id == IDC_TDC_FIXED_SPIN) {
            if (m_nFixedDeg == -1) {
                m_nFixedDeg = 360;
                m_pInstance->SetFixedPhase(32768);
            } else {
                if (delta == 0) return cp::TRUE;
                m_nFixedDeg = StepFixedPhase(m_nFixedDeg, delta < 0);
                m_pInstance->SetFixedPhase(FixedPhaseRaw(m_nFixedDeg));
            }
            SetDlgItemText(IDC_TDC_FIXED, FixedPhaseText(m_nFixedDeg));
            return cp::TRUE;
        }
    }
    return CDialog::OnNotify(id, code, header, result);
}

void COxaCalMarkDialog::ReleaseFixedPhase() {
    if (m_page != MarkPage::Tdc || m_nFixedDeg == -1) return;
    // A refused release stays pending with the setting, tried again at the
    // next reset and at unload.
    m_pInstance->ReleaseFixedPhase();
    m_nFixedDeg = -1;
}

void COxaCalMarkDialog::OnOK() {
    ReleaseFixedPhase();
    m_pInstance->EndEditAction(m_pInstance->MarkAction(m_page));
}

void COxaCalMarkDialog::OnCancel() {
    ReleaseFixedPhase();
    m_pInstance->CancelMark(m_page);
}

cp::BOOL COxaCalMarkDialog::OnHelpInfo(const cp::HELPINFO& info) {
    uint32_t text = 0;
    switch (m_page) {
        case MarkPage::Tdc: text = calvane::FindHelpText(kTdcHelp, info.iCtrlId); break;
        case MarkPage::Intake: text = calvane::FindHelpText(kIntakeHelp, info.iCtrlId); break;
        case MarkPage::Exhaust: text = calvane::FindHelpText(kExhaustHelp, info.iCtrlId); break;
    }
    if (text == 0) return CDialog::OnHelpInfo(info);
    return calvane::ShowContextHelp(text, info);
}

}  // namespace plgcal
