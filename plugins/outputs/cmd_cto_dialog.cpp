#include "cmd_cto_dialog.h"

#include <cstdio>
#include <cwchar>

#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "cmd_setting.h"
#include "cmd_types.h"

namespace plgcmd {

namespace cp = calvane::platform;

namespace {

constexpr size_t kWordType = 6, kWordMode = 7, kWordParameter = 16;
constexpr uint16_t kModesKept = 0x8C00;  // push-pull offered, modes fixed by the output
constexpr uint32_t kMap1Flags = 0x3000001;
constexpr uint32_t kMap2Flags = 0x40002;

}  // namespace

bool ParsePulses(const std::wstring& text, uint16_t& value) {
    if (text.empty()) return false;
    const bool hex = text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
    const std::wstring digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 5) return false;
    uint32_t v = 0;
    for (wchar_t c : digits) {
        uint32_t d = 0;
        if (c >= L'0' && c <= L'9') d = static_cast<uint32_t>(c - L'0');
        else if (hex && c >= L'a' && c <= L'f') d = static_cast<uint32_t>(c - L'a' + 10);
        else if (hex && c >= L'A' && c <= L'F') d = static_cast<uint32_t>(c - L'A' + 10);
        else return false;
        v = v * (hex ? 16 : 10) + d;
    }
    if (v > 0xFFFF) return false;
    value = static_cast<uint16_t>(v);
    return true;
}

COxaCalCtoDialog::COxaCalCtoDialog(cp::CWnd* parent, CCmdInstance* setting, std::wstring title, int32_t output,
                                   int32_t outputCount)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)), m_nOutput(output),
      m_nOutputCount(outputCount) {
    const auto& outputs = setting->m_outputs.outputs();
    if (output >= 0 && static_cast<size_t>(output) < outputs.size()) {
        m_description = outputs[static_cast<size_t>(output)].description;
        m_table = outputs[static_cast<size_t>(output)].table;
    }
}

void COxaCalCtoDialog::DoDataExchange(cp::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    if (!dx->m_bSaveAndValidate) return;
    int index = -1;
    cp::DDX_CBIndex(dx, IDC_CTO_PULSES, index);
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_CTO_PULSES));
    m_strPulses = combo != nullptr && index >= 0 ? combo->GetLBText(index) : std::wstring();
}

cp::BOOL COxaCalCtoDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CCmdInstance& s = *m_pSetting;
    if (m_table.size() < kTableWords) {  // the precheck lets no such table through
        EndDialog(cp::IDCANCEL);
        return cp::TRUE;
    }
    // A partner whose valid type is a twin type keeps the output as it is.
    const int32_t partner = m_description[kDescPartner];
    if (partner < m_nOutputCount && s.GetOutputState(static_cast<size_t>(partner)) == kStatePassed) {
        const auto& table = s.m_outputs.outputs()[static_cast<size_t>(partner)].table;
        if (table.size() > kWordType && IsTwinType(table[kWordType])) {
            calvane::ShowErrorBox(m_strTitle + L"\n" + calvane::LoadResString(IDS_REV_COUNTER_TWIN));
            EndDialog(cp::IDCANCEL);
            return cp::TRUE;
        }
    }
    SetWindowText(m_strTitle);
    std::string label;
    const std::string& tableName = s.m_outputs.outputs()[static_cast<size_t>(m_nOutput)].tableName;
    SetDlgItemText(IDC_CTO_GROUP, s.ReadVariableLabel(tableName, label) ? cp::WidenAnsi(label)
                                                                         : calvane::LoadResString(IDS_OUTPUT_TITLE));
    m_table[kWordType] = kCodeRevCounter;
    m_nParamMin = CommandTypeAttribute(s.limits(), kCodeRevCounter, kAttrParamMin);
    m_nParamMax = CommandTypeAttribute(s.limits(), kCodeRevCounter, kAttrParamMax);
    int32_t pulses = m_table[kWordParameter];
    if (pulses > m_nParamMax) pulses = m_nParamMax;
    if (pulses < m_nParamMin) pulses = m_nParamMin;
    m_table[kWordParameter] = static_cast<uint16_t>(pulses);
    SetDlgItemText(IDC_CTO_HELP, calvane::LoadResString(static_cast<uint32_t>(
                                     CommandTypeAttribute(s.limits(), kCodeRevCounter, kAttrHelpId))));
    if (auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_CTO_PULSES))) {
        combo->ResetContent();
        int selected = 0;
        for (int32_t i = m_nParamMin; i <= m_nParamMax; ++i) {
            wchar_t text[16];
            std::swprintf(text, std::size(text), L"%.2u", static_cast<unsigned>(i));
            const int item = combo->AddString(text);
            if (i == pulses) selected = item;
        }
        combo->SetCurSel(selected);
        combo->SetFocus();
    }
    return cp::FALSE;
}

void COxaCalCtoDialog::OnOK() {
    CDialog::OnOK();
    if (m_table.size() < kTableWords) return;
    uint16_t pulses = 0;
    if (ParsePulses(m_strPulses, pulses)) m_table[kWordParameter] = pulses;
    const uint16_t header[] = {4, 7, 9, 11, 13};
    for (size_t w = 0; w < std::size(header); ++w) m_table[1 + w] = header[w];
    m_table[kWordMode] = static_cast<uint16_t>(m_description[kDescModes] & kModesKept);
    const auto maps =
        static_cast<uint32_t>(CommandTypeAttribute(m_pSetting->limits(), kCodeRevCounter, kAttrMapFlags));
    const uint16_t none[] = {0, 0xFFFF, 0, 0xFFFF};
    if ((maps & kMap1Flags) == 0)
        for (size_t w = 0; w < 4; ++w) m_table[8 + w] = none[w];
    if ((maps & kMap2Flags) == 0)
        for (size_t w = 0; w < 4; ++w) m_table[12 + w] = none[w];
    m_table[17] = m_table[18] = m_table[19] = 0;
    m_pSetting->WriteEditedTables({m_table}, calvane::ItemSet::Of(static_cast<size_t>(m_nOutput)));
}

}  // namespace plgcmd
