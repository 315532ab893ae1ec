#include "cmd_aff_dialog.h"

#include <algorithm>
#include <iterator>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "cmd_peak_dialog.h"
#include "cmd_setting.h"
#include "cmd_tables.h"

namespace plgcmd {

namespace cp = calvane::platform;

namespace {

// The category lists, in the order they are filled: their combo, the last
// code of their category and the first code past its plain variants.
struct Category {
    int combo;
    CommandTypeCode last, twinStart, twinFirst;
};
constexpr Category kCategories[COxaCalAffDialog::kCombos] = {
    {IDC_ONOFF_TYPES, 0x180F, 0x1010, 0x1800},
    {IDC_PWM_TYPES, 0x280F, 0x2010, 0x2800},
    {IDC_ANGULAR_TYPES, 0x380F, 0x3010, 0x3800},
    {IDC_SYNC_TYPES, 0x480F, 0x4010, 0x4800},
};

constexpr uint16_t kPushPullBits = kModePushPullChosen | kModePushPullFixed;  // 0x8800
constexpr uint16_t kPeakHoldBits = kModePeakHoldChosen | kModePeakHoldFixed;  // 0x4400
constexpr uint16_t kFixedModes = kModePushPullFixed | kModePeakHoldFixed;     // 0x0C00
constexpr uint32_t kMap1Flags = kMapFlag1 | kMapFlagMotor1 | kMapFlagMotor2;  // 0x3000001
constexpr uint32_t kMap2Flags = kMapFlag2 | kMapFlagPhaseMap;                 // 0x40002
// The last on-off code: above it word 16 is a parameter.
constexpr CommandTypeCode kLastOnOffCode = 0x180F;

// A table that configures nothing: not used, no modes beyond `modes`, no
// scale inputs, no parameter, no peak and hold.
void MakeNotUsed(std::vector<uint16_t>& t, uint16_t modes) {
    t[kTabType] = kCodeNotUsed;
    t[kTabMode] = modes;
    for (size_t w = kTabMap1Vertical; w <= kTabMap2Horizontal + 1; w += 2) {
        t[w] = 0;
        t[w + 1] = 0xFFFF;
    }
    for (size_t w = kTabParameter; w <= kTabHoldCurrent; ++w) t[w] = 0;
}

void ClearScaleInputs(std::vector<uint16_t>& t, size_t first) {
    t[first] = 0, t[first + 1] = 0xFFFF, t[first + 2] = 0, t[first + 3] = 0xFFFF;
}

// v raised to the next multiple of step when it is not one.
uint16_t RoundUpToStep(uint16_t v, uint16_t step) {
    if (v % step == 0) return v;
    return static_cast<uint16_t>((v / step + 1) * step);
}

bool Has(uint32_t word, uint32_t bits) { return (word & bits) != 0; }

}  // namespace

COxaCalAffDialog::COxaCalAffDialog(cp::CWnd* parent, CCmdInstance* setting, std::wstring title, int32_t output,
                                   int32_t outputCount)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)), m_nOutput(output),
      m_nOutputCount(outputCount) {
    const auto& outputs = setting->m_outputs.outputs();
    if (output < 0 || static_cast<size_t>(output) >= outputs.size()) return;
    const OutputData& o = outputs[static_cast<size_t>(output)];
    m_description.assign(o.description.begin(), o.description.end());
    m_table = o.table;
    m_allowedTypes = BuildAllowedTypes(m_description);
    // The precheck lets only tables of 20 words through; a table of another
    // size leaves the dialog unable to open (OnInitDialog).
    if (m_table.size() != kTableWords) return;

    const int32_t p = Partner();
    if (p >= 0) {
        const OutputData& partner = outputs[static_cast<size_t>(p)];
        m_partnerDescription.assign(partner.description.begin(), partner.description.end());
        m_partnerAllowedTypes = BuildAllowedTypes(m_partnerDescription);
        m_bPartnerMayBeTwin = std::any_of(m_partnerAllowedTypes.begin(), m_partnerAllowedTypes.end(),
                                          [](CommandTypeCode c) { return IsTwinType(c); })
                                  ? 1
                                  : 0;
        if (setting->GetOutputState(static_cast<size_t>(p)) == kStatePassed) m_partnerTable = partner.table;
    }

    std::vector<uint16_t>& t = m_table;
    if (std::find(m_allowedTypes.begin(), m_allowedTypes.end(), t[kTabType]) == m_allowedTypes.end())
        MakeNotUsed(t, 0);
    const uint16_t d1 = m_description[kDescModes];
    // Modes fixed by the output.
    if (Has(d1, kModePushPullFixed)) t[kTabMode] = static_cast<uint16_t>((t[kTabMode] & ~kModePushPullChosen) | kModePushPullFixed);
    if (Has(d1, kModePeakHoldFixed)) t[kTabMode] = static_cast<uint16_t>((t[kTabMode] & ~kModePeakHoldChosen) | kModePeakHoldFixed);
    // Modes needed by the type.
    const auto needs = static_cast<uint32_t>(Attribute(t[kTabType], kAttrModeMask));
    if (Has(needs, kModePushPullFixed) && !Has(t[kTabMode], kModePushPullFixed)) {
        t[kTabMode] |= kModePushPullChosen;
        if (!Has(needs, kModePeakHoldFixed)) t[kTabMode] &= static_cast<uint16_t>(~kModePeakHoldChosen);
    }
    if (Has(needs, kModePeakHoldFixed) && !Has(t[kTabMode], kModePeakHoldFixed)) {
        t[kTabMode] |= kModePeakHoldChosen;
        if (!Has(needs, kModePushPullFixed)) t[kTabMode] &= static_cast<uint16_t>(~kModePushPullChosen);
    }
    // Peak and hold, brought inside the output's limits and steps.
    const uint16_t step = m_description[kDescCurrentStep];
    if (Has(d1, kPeakHoldBits) && step != 0) {
        if (t[kTabPeakDuration] == 0 && t[kTabHoldCurrent] == 0) {
            t[kTabPeakCurrent] = 0;
            if (!Has(needs, kModePeakHoldFixed)) t[kTabMode] &= static_cast<uint16_t>(~kModePeakHoldChosen);
        } else {
            t[kTabPeakCurrent] = RoundUpToStep(t[kTabPeakCurrent], step);
            t[kTabHoldCurrent] = RoundUpToStep(t[kTabHoldCurrent], step);
            t[kTabPeakDuration] = std::min(t[kTabPeakDuration], m_description[kDescPeakDuration]);
            t[kTabPeakCurrent] = std::min(t[kTabPeakCurrent], m_description[kDescPeakCurrent]);
            t[kTabHoldCurrent] = std::min(t[kTabHoldCurrent], m_description[kDescPeakCurrent]);
        }
    }
    LimitParameter();
    for (size_t w = 0; w < std::size(kLayoutMarks); ++w) t[1 + w] = kLayoutMarks[w];
}

int32_t COxaCalAffDialog::Partner() const {
    if (m_description.size() <= kDescPartner) return -1;
    const int32_t p = m_description[kDescPartner];
    return p < m_nOutputCount ? p : -1;
}

bool COxaCalAffDialog::PartnerPresent() const { return m_partnerTable.size() == kTableWords; }
uint16_t COxaCalAffDialog::PartnerModes() const {
    return m_partnerDescription.size() > kDescModes ? m_partnerDescription[kDescModes] : 0;
}
uint16_t COxaCalAffDialog::PartnerMode() const { return PartnerPresent() ? m_partnerTable[kTabMode] : 0; }
CommandTypeCode COxaCalAffDialog::PartnerType() const { return PartnerPresent() ? m_partnerTable[kTabType] : 0; }

int COxaCalAffDialog::Attribute(uint32_t code, int attribute) const {
    return CommandTypeAttribute(m_pSetting->limits(), code, attribute);
}

void COxaCalAffDialog::LimitParameter() {
    const CommandTypeCode type = m_table[kTabType];
    m_nParamMin = Attribute(type, kAttrParamMin);
    m_nParamMax = Attribute(type, kAttrParamMax);
    // Inside the range; the maximum wins when the minimum lies above it.
    int32_t value = m_table[kTabParameter];
    if (value < m_nParamMin) value = m_nParamMin;
    if (value > m_nParamMax) value = m_nParamMax;
    m_nParamValue = value;
}

void COxaCalAffDialog::DoDataExchange(cp::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    cp::DDX_Text(dx, IDC_PARAMETER, m_nParamValue);
}

cp::BOOL COxaCalAffDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (m_table.size() != kTableWords) {
        EndDialog(cp::IDCANCEL);
        return cp::TRUE;
    }
    m_bTwinTypesOffered = 1;
    m_bNegativePart = 0;
    if (Partner() >= 0) {
        if (m_pSetting->GetOutputState(static_cast<size_t>(Partner())) != kStatePassed) {
            const std::wstring advice = L"\n" + calvane::LoadResString(IDS_CORRECT_TWIN_FIRST);
            if (IsTwinType(m_table[kTabType])) {
                m_bTwinTypesOffered = 0;
                m_table[kTabType] = kCodeNotUsed;
                cp::AfxMessageBox(calvane::LoadResString(IDS_POSITIVE_WITHHELD) + advice, cp::MB_OK | cp::MB_ICONEXCLAMATION);
            } else if (m_bPartnerMayBeTwin) {
                cp::AfxMessageBox(calvane::LoadResString(IDS_TUNE_POSITIVE_FIRST) + advice, cp::MB_OK | cp::MB_ICONEXCLAMATION);
            }
        } else if (IsTwinType(PartnerType())) {
            m_bNegativePart = 1;
            m_table[kTabType] = kCodeNotUsed;
        }
    }
    if (m_bNegativePart) FillNegativeCombos();
    else FillCombos();
    UpdateParameterControls();
    UpdateModeControls();
    return cp::TRUE;
}

void COxaCalAffDialog::FillCombos() {
    const std::wstring notUsed = calvane::LoadResString(static_cast<uint32_t>(Attribute(kCodeNotUsed, kAttrShortNameId)));
    size_t next = 1;  // the allowed list after its first entry, 0x0001
    for (size_t c = 0; c < kCombos; ++c) {
        auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(kCategories[c].combo));
        std::vector<CommandTypeCode>& codes = m_comboTypes[c];
        codes.assign(1, kCodeNotUsed);
        m_nSelection[c] = 0;
        if (combo != nullptr) {
            combo->EnableWindow(cp::TRUE);
            combo->ResetContent();
            combo->AddString(notUsed);
        }
        for (; next < m_allowedTypes.size() && m_allowedTypes[next] <= kCategories[c].last; ++next) {
            const CommandTypeCode code = m_allowedTypes[next];
            if (code >= kCategories[c].twinStart && !m_bTwinTypesOffered) continue;
            codes.push_back(code);
            if (combo != nullptr)
                combo->AddString(calvane::LoadResString(static_cast<uint32_t>(Attribute(code, kAttrShortNameId))));
            if (code == m_table[kTabType]) m_nSelection[c] = static_cast<int32_t>(codes.size() - 1);
        }
        if (combo != nullptr) combo->SetCurSel(m_nSelection[c]);
    }
}

void COxaCalAffDialog::FillNegativeCombos() {
    const CommandTypeCode partner = PartnerType();
    for (size_t c = 0; c < kCombos; ++c) {
        const Category& k = kCategories[c];
        const bool here = partner >= k.twinFirst && partner <= k.last;
        const auto text = static_cast<uint32_t>(here ? Attribute(partner, kAttrNegativeShortNameId)
                                                     : Attribute(kCodeNotUsed, kAttrShortNameId));
        m_comboTypes[c].assign(1, kCodeNotUsed);
        m_nSelection[c] = 0;
        auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(k.combo));
        if (combo == nullptr) continue;
        combo->ResetContent();
        combo->AddString(calvane::LoadResString(text));
        combo->SetCurSel(0);
        combo->EnableWindow(cp::FALSE);
    }
}

void COxaCalAffDialog::UpdateParameterControls() {
    LimitParameter();
    const CommandTypeCode type = m_table[kTabType];
    const auto show = [this](int id, bool shown) {
        if (cp::CWnd* w = GetDlgItem(id)) w->ShowWindow(shown ? cp::SW_SHOW : cp::SW_HIDE);
    };
    const auto modeMask = static_cast<uint32_t>(Attribute(type, kAttrModeMask));
    const auto showInversion = [&](uint32_t text) {
        if (!Has(modeMask, kModeInverted)) {
            show(IDC_INVERSION, false);
            return;
        }
        SetDlgItemText(IDC_INVERSION, calvane::LoadResString(text));
        show(IDC_INVERSION, true);
        CheckDlgButton(IDC_INVERSION, Has(m_table[kTabMode], kModeInverted) ? 1 : 0);
    };
    uint32_t help = static_cast<uint32_t>(Attribute(type, kAttrHelpId));
    if (m_bNegativePart) {
        show(IDC_INVERSION, false);
        show(IDC_PARAMETER, false);
        show(IDC_PARAMETER_LABEL, false);
        m_bParamShown = 0;
        help = static_cast<uint32_t>(Attribute(PartnerType(), kAttrNegativeHelpId));
    } else if (type == kCodeNotUsed) {
        show(IDC_PARAMETER, false);
        show(IDC_PARAMETER_LABEL, false);
        show(IDC_INVERSION, false);
        m_bParamShown = 0;
    } else if (type > kLastOnOffCode) {
        show(IDC_PARAMETER, true);
        show(IDC_PARAMETER_LABEL, true);
        const uint32_t label = type > kLastFrequencyCode ? IDS_PULSES_PER_CYCLE : IDS_PWM_FREQUENCY;
        SetDlgItemText(IDC_PARAMETER_LABEL, calvane::LoadResString(label) + L" (" +
                                                std::to_wstring(static_cast<uint32_t>(m_nParamMin)) + L" - " +
                                                std::to_wstring(static_cast<uint32_t>(m_nParamMax)) + L")");
        m_bParamShown = 1;
        showInversion(IDS_OUTPUT_INVERTED);
    } else {
        show(IDC_PARAMETER, false);
        show(IDC_PARAMETER_LABEL, false);
        m_bParamShown = 0;
        showInversion(type == kCodeFixedState ? IDS_OUTPUT_TO_GROUND : IDS_OUTPUT_INVERTED);
    }
    SetDlgItemText(IDC_USAGE_HELP, help != 0 ? calvane::LoadResString(help) : std::wstring());
    UpdateData(cp::FALSE);
}

void COxaCalAffDialog::UpdateModeControls() {
    const uint16_t d1 = m_description[kDescModes];
    const uint16_t w7 = m_table[kTabMode];
    const CommandTypeCode type = m_table[kTabType];
    const auto modeMask = static_cast<uint32_t>(Attribute(type, kAttrModeMask));
    const bool present = PartnerPresent();
    const uint16_t pd1 = PartnerModes(), pw7 = PartnerMode();
    const uint16_t step = m_description[kDescCurrentStep];

    // One mode box: its state by the first rule that applies.
    struct State {
        bool checked, enabled, tuning;
    };
    const auto stateOf = [&](uint16_t bits, uint16_t fixed) -> State {
        if (m_bNegativePart) return {Has(pd1, bits) && Has(pw7, bits), false, false};
        if (!Has(d1, bits)) return {present && Has(pd1, bits) && Has(pw7, bits), false, false};
        if (type == kCodeNotUsed && (!present || Has(pd1, bits))) return {Has(w7, fixed), false, false};
        const bool tuning = step != 0 && Has(w7, bits);
        if (Has(modeMask, fixed) || Has(d1, fixed)) return {true, false, tuning};
        return {Has(w7, bits), true, tuning};
    };
    const State pushPull = stateOf(kPushPullBits, kModePushPullFixed);
    CheckDlgButton(IDC_PUSH_PULL_MODE, pushPull.checked ? 1 : 0);
    if (cp::CWnd* w = GetDlgItem(IDC_PUSH_PULL_MODE)) w->EnableWindow(pushPull.enabled ? cp::TRUE : cp::FALSE);
    const State peakHold = stateOf(kPeakHoldBits, kModePeakHoldFixed);
    CheckDlgButton(IDC_PEAK_HOLD_MODE, peakHold.checked ? 1 : 0);
    if (cp::CWnd* w = GetDlgItem(IDC_PEAK_HOLD_MODE)) w->EnableWindow(peakHold.enabled ? cp::TRUE : cp::FALSE);
    for (int id : {IDC_PEAK_HOLD_TUNING, IDC_PEAK_HOLD_TUNING_LABEL})
        if (cp::CWnd* w = GetDlgItem(id)) w->EnableWindow(peakHold.tuning ? cp::TRUE : cp::FALSE);
}

cp::BOOL COxaCalAffDialog::OnCommand(int id, int notifyCode) {
    for (size_t c = 0; c < kCombos; ++c) {
        if (id != kCategories[c].combo) continue;
        if (notifyCode == cp::CBN_SELENDOK) OnTypeSelected(c);
        else if (notifyCode == cp::CBN_CLOSEUP) OnTypeCloseUp(c);
        else break;
        return cp::TRUE;
    }
    if (notifyCode == cp::BN_CLICKED) {
        switch (id) {
            case IDC_PUSH_PULL_MODE: OnModeClicked(id, kModePushPullChosen); return cp::TRUE;
            case IDC_PEAK_HOLD_MODE: OnModeClicked(id, kModePeakHoldChosen); return cp::TRUE;
            case IDC_PEAK_HOLD_TUNING: OnPeakHoldTuning(); return cp::TRUE;
            default: break;
        }
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalAffDialog::OnTypeSelected(size_t combo) {
    auto* box = dynamic_cast<cp::CComboBox*>(GetDlgItem(kCategories[combo].combo));
    if (box == nullptr) return;
    const int item = box->GetCurSel();
    if (item < 0 || static_cast<size_t>(item) >= m_comboTypes[combo].size() || item == m_nSelection[combo]) return;
    m_nSelection[combo] = item;
    m_table[kTabType] = m_comboTypes[combo][static_cast<size_t>(item)];
    for (size_t c = 0; c < kCombos; ++c) {
        if (c == combo) continue;
        m_nSelection[c] = 0;
        if (auto* other = dynamic_cast<cp::CComboBox*>(GetDlgItem(kCategories[c].combo))) other->SetCurSel(0);
    }
    UpdateModeControls();
    UpdateParameterControls();
}

void COxaCalAffDialog::OnTypeCloseUp(size_t combo) {
    if (auto* box = dynamic_cast<cp::CComboBox*>(GetDlgItem(kCategories[combo].combo)))
        box->SetCurSel(m_nSelection[combo]);
}

void COxaCalAffDialog::OnModeClicked(int id, uint16_t bit) {
    m_table[kTabMode] = static_cast<uint16_t>(m_table[kTabMode] & ~bit);
    if (IsDlgButtonChecked(id)) m_table[kTabMode] |= bit;
    UpdateModeControls();
}

void COxaCalAffDialog::OnPeakHoldTuning() {
    PeakHoldValues values{m_description[kDescPeakDuration], m_description[kDescPeakCurrent],
                          m_description[kDescCurrentStep], m_table[kTabPeakDuration],
                          m_table[kTabPeakCurrent], m_table[kTabHoldCurrent]};
    const std::wstring title = calvane::LoadResString(IDS_PEAK_HOLD_TITLE) + L" " + m_pSetting->m_strMachine;
    intptr_t result = cp::IDCANCEL;
    {
        COxaPeakHoldDialog dialog(&values, cp::AfxGetMainWnd(), title);
        // The tuning belongs to the editor's action: RST and CLS end it first.
        result = m_pSetting->RunInnerDialog(dialog);
    }
    // An edit reset while the tuning ran has ended this dialog too: its
    // values go nowhere.
    if (result != cp::IDOK || !IsModalRunning()) return;
    m_table[kTabPeakDuration] = values[kPeakDuration];
    m_table[kTabPeakCurrent] = values[kPeakCurrent];
    m_table[kTabHoldCurrent] = values[kHoldCurrent];
    const auto modeMask = static_cast<uint32_t>(Attribute(m_table[kTabType], kAttrModeMask));
    if (!Has(modeMask, kModePeakHoldFixed) && m_table[kTabPeakDuration] == 0 && m_table[kTabHoldCurrent] == 0) {
        // No peak and no hold regulation: an on-off command.
        m_table[kTabMode] &= static_cast<uint16_t>(~kModePeakHoldChosen);
        m_table[kTabPeakCurrent] = 0;
        UpdateModeControls();
    }
}

uint32_t COxaCalAffDialog::HelpTextOf(int controlId) const {
    const uint16_t d1 = m_description.size() > kDescModes ? m_description[kDescModes] : 0;
    switch (controlId) {
        case IDC_PWM_TYPES:
        case IDC_ONOFF_TYPES:
        case IDC_PWM_LABEL:
        case IDC_ONOFF_LABEL:
        case IDC_ANGULAR_TYPES:
        case IDC_ANGULAR_LABEL:
        case IDC_SYNC_TYPES:
        case IDC_SYNC_LABEL: return IDS_HELP_TYPES;
        case IDC_PARAMETER:
        case IDC_PARAMETER_LABEL: return IDS_HELP_PARAMETER;
        case IDC_PEAK_HOLD_MODE:
        case IDC_PEAK_HOLD_TUNING:
        case IDC_PEAK_HOLD_TUNING_LABEL: return Has(d1, kPeakHoldBits) ? IDS_HELP_PEAK_HOLD_MODE : 0;
        case IDC_INVERSION:
            return m_table.size() > kTabType && m_table[kTabType] == kCodeFixedState ? IDS_HELP_FIXED_STATE
                                                                                       : IDS_HELP_INVERSION;
        case IDC_PUSH_PULL_MODE: return Has(d1, kPushPullBits) ? IDS_HELP_PUSH_PULL_MODE : 0;
        default: return 0;
    }
}

cp::BOOL COxaCalAffDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(HelpTextOf(info.iCtrlId), info);
}

void COxaCalAffDialog::OnOK() {
    std::vector<uint16_t>& t = m_table;
    if (m_bParamShown) {
        if (!UpdateData(cp::TRUE)) return;  // the platform's own message; the dialog stays
        if (m_nParamValue < m_nParamMin || m_nParamValue > m_nParamMax) {
            cp::AfxMessageBox(calvane::LoadResString(IDS_VALUE_EDIT_ERROR), cp::MB_OK | cp::MB_ICONSTOP);
            if (cp::CWnd* edit = GetDlgItem(IDC_PARAMETER)) edit->SetFocus();
            return;
        }
    }
    const uint16_t d1 = m_description[kDescModes];
    const CommandTypeCode type = t[kTabType];
    t[kTabParameter] = static_cast<uint16_t>(m_nParamValue);
    t[kTabMode] = static_cast<uint16_t>(d1 & kFixedModes);
    if (type == kCodeNotUsed) {
        t[kTabPeakDuration] = t[kTabPeakCurrent] = t[kTabHoldCurrent] = 0;
    } else {
        if (Has(d1, kModePushPullChosen) && IsDlgButtonChecked(IDC_PUSH_PULL_MODE)) t[kTabMode] |= kModePushPullChosen;
        if (Has(d1, kModePeakHoldChosen) && IsDlgButtonChecked(IDC_PEAK_HOLD_MODE)) t[kTabMode] |= kModePeakHoldChosen;
    }
    // A hidden inversion box is no choice: it may still hold the check of
    // the type chosen before.
    const cp::CWnd* inversion = GetDlgItem(IDC_INVERSION);
    if (type >= kCodeFixedState && inversion != nullptr && (inversion->GetStyle() & cp::WS_VISIBLE) != 0 &&
        IsDlgButtonChecked(IDC_INVERSION))
        t[kTabMode] |= kModeInverted;
    const auto maps = static_cast<uint32_t>(Attribute(type, kAttrMapFlags));
    if (!Has(maps, kMap1Flags)) ClearScaleInputs(t, kTabMap1Vertical);
    if (!Has(maps, kMap2Flags)) ClearScaleInputs(t, kTabMap2Vertical);

    const int32_t p = Partner();
    std::vector<std::vector<uint16_t>> tables;
    calvane::ItemSet mask = calvane::ItemSet::Of(static_cast<size_t>(m_nOutput));
    if (p >= 0 && PartnerPresent()) {
        if (IsTwinType(type)) MakeNotUsed(m_partnerTable, static_cast<uint16_t>(PartnerModes() & kFixedModes));
        mask.Set(static_cast<size_t>(p));
        // Ascending output order; an unchanged partner table is not written.
        if (p < m_nOutput) tables = {m_partnerTable, t};
        else tables = {t, m_partnerTable};
    } else {
        tables = {t};
    }
    m_pSetting->WriteEditedTables(tables, mask);
    // Closed with OK whatever the write did: a refused write has ended the
    // action, so nothing is committed.
    EndDialog(cp::IDOK);
}

}  // namespace plgcmd
