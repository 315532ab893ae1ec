// Dialog data exchange and validation, with the platform's own prompts.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

namespace detail {
const wchar_t* PlatformString(uint32_t id) {
    switch (id) {
    case AFX_IDP_PARSE_INT: return L"Enter an integer.";
    case AFX_IDP_PARSE_INT_RANGE: return L"Please enter an integer between %1 and %2.";
    case AFX_IDP_PARSE_UINT: return L"Please enter a positive integer.";
    default: return nullptr;
    }
}
}  // namespace detail

CDataExchange::CDataExchange(CDialog* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

CWnd* CDataExchange::PrepareCtrl(int id) {
    if (failed_ || !m_pDlgWnd) return nullptr;
    m_idLastControl = id;
    m_bEditLastControl = false;
    return m_pDlgWnd->GetDlgItem(id);
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
    CWnd* c = PrepareCtrl(id);
    m_bEditLastControl = c != nullptr;
    return c;
}

void CDataExchange::Fail() {
    failed_ = true;
    if (m_pDlgWnd)
        if (CWnd* c = m_pDlgWnd->GetDlgItem(m_idLastControl)) c->SetFocus();
}

namespace {
void FailWith(CDataExchange* dx, const std::wstring& text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    dx->Fail();
}
}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& value) {
    CWnd* c = dx ? dx->PrepareEditCtrl(id) : nullptr;
    if (!c) return;
    if (!dx->m_bSaveAndValidate) {
        c->SetWindowText(std::to_wstring(value));
        return;
    }
    long long v = 0;
    if (!ParseNumber(c->GetWindowText(), true, v)) return FailWith(dx, LoadPrompt(AFX_IDP_PARSE_INT));
    value = static_cast<int>(v);
}

void DDX_Text(CDataExchange* dx, int id, unsigned& value) {
    CWnd* c = dx ? dx->PrepareEditCtrl(id) : nullptr;
    if (!c) return;
    if (!dx->m_bSaveAndValidate) {
        c->SetWindowText(std::to_wstring(value));
        return;
    }
    long long v = 0;
    if (!ParseNumber(c->GetWindowText(), false, v)) return FailWith(dx, LoadPrompt(AFX_IDP_PARSE_UINT));
    value = static_cast<unsigned>(v);
}

void DDX_Text(CDataExchange* dx, int id, std::wstring& value) {
    CWnd* c = dx ? dx->PrepareEditCtrl(id) : nullptr;
    if (!c) return;
    if (dx->m_bSaveAndValidate) value = c->GetWindowText();
    else c->SetWindowText(value);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    CWnd* c = dx ? dx->PrepareCtrl(id) : nullptr;
    if (!c) return;
    if (dx->m_bSaveAndValidate) value = c->State()->check;
    else dx->m_pDlgWnd->CheckDlgButton(id, static_cast<unsigned>(value < 0 ? 0 : value > 2 ? 2 : value));
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    CWnd* first = dx ? dx->PrepareCtrl(id) : nullptr;
    if (!first) return;
    std::vector<CWnd*> group;
    bool in = false;
    for (CWnd* c : dx->m_pDlgWnd->Children()) {
        if (!c->State()) continue;
        if (c == first) in = true;
        else if (in && ((c->State()->style & WS_GROUP) || !IsRadio(*c->State()))) break;
        if (in && IsRadio(*c->State())) group.push_back(c);
    }
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->State()->check) value = static_cast<int>(i);
    } else {
        for (size_t i = 0; i < group.size(); ++i)
            dx->m_pDlgWnd->CheckDlgButton(group[i]->GetDlgCtrlID(), static_cast<int>(i) == value ? 1 : 0);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    CWnd* c = dx ? dx->PrepareCtrl(id) : nullptr;
    if (!c) return;
    auto* combo = static_cast<CComboBox*>(c);
    if (dx->m_bSaveAndValidate) index = combo->GetCurSel();
    else combo->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    CWnd* c = dx ? dx->PrepareCtrl(id) : nullptr;
    if (!c) return;
    auto* list = static_cast<CListBox*>(c);
    if (dx->m_bSaveAndValidate) index = list->GetCurSel();
    else list->SetCurSel(index);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (!dx || dx->Failed() || control.GetSafeHwnd()) return;
    control.SubclassDlgItem(id, dx->m_pDlgWnd);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max) {
    if (!dx || dx->Failed() || !dx->m_bSaveAndValidate) return;
    if (value >= min && value <= max) return;
    FailWith(dx, FormatString2(LoadPrompt(AFX_IDP_PARSE_INT_RANGE), std::to_wstring(min), std::to_wstring(max)));
}

void DDV_MinMaxUInt(CDataExchange* dx, unsigned value, unsigned min, unsigned max) {
    if (!dx || dx->Failed() || !dx->m_bSaveAndValidate) return;
    if (value >= min && value <= max) return;
    FailWith(dx, FormatString2(LoadPrompt(AFX_IDP_PARSE_INT_RANGE), std::to_wstring(min), std::to_wstring(max)));
}

}  // namespace calvane::platform
