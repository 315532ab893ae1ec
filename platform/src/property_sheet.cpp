// Property sheets and their pages: a modal frame with a tab for each page,
// the active page a child dialog of it, and OK, Cancel and Apply.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

CPropertyPage::CPropertyPage(int templateId) : CDialog(templateId) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::SetModified(BOOL changed) {
    modified_ = changed != FALSE;
    if (sheet_) sheet_->UpdateApply();
}

CPropertySheet::CPropertySheet(std::wstring caption, CWnd* parent, int startPage)
    : caption_(std::move(caption)), start_(startPage) {
    owner_ = parent;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    page->sheet_ = this;
    pages_.push_back(page);
    if (auto* tab = static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL))) {
        const DialogTemplate* t = FindDialogTemplate(page->GetTemplateId());
        tab->InsertItem(tab->GetItemCount(), t && t->caption ? t->caption : L"");
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(active_); }

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

BOOL CPropertySheet::SetActivePage(int index) {
    CPropertyPage* next = GetPage(index);
    if (!next || !state_) return FALSE;
    if (index == active_) return TRUE;
    CPropertyPage* current = GetActivePage();
    if (current && current->GetSafeHwnd() && !current->OnKillActive()) return FALSE;  // vetoed: the page stays
    if (!state_) return FALSE;
    if (!next->GetSafeHwnd()) {
        if (!next->CreateChild(next->GetTemplateId(), this)) return FALSE;  // cannot be made: the active page stays
        RECT r;
        next->GetWindowRect(&r);
        next->MoveWindow(11, 30, r.Width(), r.Height(), FALSE);
        next->ShowWindow(SW_HIDE);
    }
    if (!state_ || !next->GetSafeHwnd() || !next->OnSetActive()) return FALSE;
    if (current && current->GetSafeHwnd()) current->ShowWindow(SW_HIDE);
    next->ShowWindow(SW_SHOW);
    active_ = index;
    if (auto* tab = static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL))) tab->SetCurSel(index);
    UpdateApply();
    return TRUE;
}

intptr_t CPropertySheet::DoModal() {
    if (state_ || pages_.empty()) return -1;
    CreateFrame(caption_, true);
    // The sheet's own controls: the tab above the pages, the buttons below.
    struct Own {
        int id;
        const wchar_t* cls;
        const wchar_t* text;
        uint32_t style;
    };
    const Own own[] = {
        {AFX_IDC_TAB_CONTROL, L"SysTabControl32", L"", WS_VISIBLE | WS_TABSTOP},
        {IDOK, L"Button", L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, L"Button", L"Cancel", WS_VISIBLE | WS_TABSTOP},
        {ID_APPLY_NOW, L"Button", L"&Apply", WS_VISIBLE | WS_TABSTOP | WS_DISABLED},
    };
    int x = 7;
    for (const Own& o : own) {
        std::unique_ptr<CWnd> c = o.id == AFX_IDC_TAB_CONTROL ? std::unique_ptr<CWnd>(std::make_unique<CTabCtrl>())
                                                             : std::unique_ptr<CWnd>(std::make_unique<CButton>());
        const RECT r = o.id == AFX_IDC_TAB_CONTROL ? RECT{7, 7, 7 + 400, 7 + 300} : RECT{x, 314, x + 75, 314 + 23};
        if (o.id != AFX_IDC_TAB_CONTROL) x += 81;
        AddFrameControl(std::move(c), o.id, o.cls, o.text, o.style, r);
    }
    state_->rect = RECT{0, 0, 414, 344};
    auto* tab = static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL));
    for (CPropertyPage* page : pages_) {
        const DialogTemplate* t = FindDialogTemplate(page->GetTemplateId());
        tab->InsertItem(tab->GetItemCount(), t && t->caption ? t->caption : L"");
    }
    active_ = -1;
    const int first = start_ >= 0 && start_ < GetPageCount() ? start_ : 0;
    if (!SetActivePage(first)) {  // the first page cannot be made: no sheet
        DestroyWindow();
        return -1;
    }
    OnInitDialog();
    return RunModalLoop();
}

BOOL CPropertySheet::Create(CWnd* parent, uint32_t style) {
    if (state_ || pages_.empty() || !parent || !parent->GetSafeHwnd()) return FALSE;
    CreateFrame(caption_, false);
    state_->style = (style & ~WS_POPUP) | WS_CHILD;
    state_->rect = RECT{0, 0, 414, 314};
    AttachTo(parent);
    auto* tab = static_cast<CTabCtrl*>(AddFrameControl(std::make_unique<CTabCtrl>(), AFX_IDC_TAB_CONTROL,
                                                       L"SysTabControl32", L"", WS_VISIBLE | WS_TABSTOP,
                                                       RECT{7, 7, 7 + 400, 7 + 300}));
    for (CPropertyPage* page : pages_) {
        const DialogTemplate* t = FindDialogTemplate(page->GetTemplateId());
        tab->InsertItem(tab->GetItemCount(), t && t->caption ? t->caption : L"");
    }
    active_ = -1;
    if (!SetActivePage(start_ >= 0 && start_ < GetPageCount() ? start_ : 0)) {
        DestroyWindow();
        return FALSE;
    }
    parent->Invalidate();
    return TRUE;
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL));
}

bool CPropertySheet::Apply() {
    for (CPropertyPage* page : pages_) {
        if (!state_) return false;
        if (!page->GetSafeHwnd()) continue;
        if (!page->OnApply()) {
            SetActivePage(static_cast<int>(std::find(pages_.begin(), pages_.end(), page) - pages_.begin()));
            return false;
        }
        page->modified_ = false;
    }
    UpdateApply();
    return state_ != nullptr;
}

void CPropertySheet::UpdateApply() {
    CWnd* apply = GetDlgItem(ID_APPLY_NOW);
    if (!apply) return;
    bool modified = false;
    for (const CPropertyPage* page : pages_) modified = modified || (page->modified_ && page->GetSafeHwnd());
    apply->EnableWindow(modified ? TRUE : FALSE);
}

BOOL CPropertySheet::OnCommand(int id, int notifyCode) {
    if (notifyCode != BN_CLICKED) return FALSE;
    if (id == IDOK) {
        // Every page in turn becomes active (each may refuse to be left),
        // then each created page takes its data.
        const int count = GetPageCount();
        for (int i = 0; i < count && state_; ++i) {
            if (SetActivePage(i)) continue;
            if (!GetPage(i)->GetSafeHwnd()) continue;  // a page that cannot be made is left out
            return TRUE;                               // refused: that page stays
        }
        CPropertyPage* last = GetActivePage();
        if (!state_ || (last && !last->OnKillActive())) return TRUE;
        if (!Apply()) return TRUE;
        EndDialog(IDOK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        for (CPropertyPage* page : pages_)
            if (state_ && page->GetSafeHwnd()) page->OnCancel();
        if (state_) EndDialog(IDCANCEL);
        return TRUE;
    }
    if (id == ID_APPLY_NOW) {
        CPropertyPage* current = GetActivePage();
        if (current && !current->OnKillActive()) return TRUE;
        Apply();
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::OnNotify(int id, int code, NMHDR* header, LRESULT* result) {
    (void)header;
    if (id != AFX_IDC_TAB_CONTROL) return FALSE;
    if (code == TCN_SELCHANGING) {
        if (result) *result = 0;
        return TRUE;
    }
    if (code == TCN_SELCHANGE) {
        auto* tab = static_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL));
        if (tab && !SetActivePage(tab->GetCurSel()) && state_) tab->SetCurSel(active_);  // the tab goes back
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::DestroyWindow() {
    active_ = -1;
    return CDialog::DestroyWindow();
}

}  // namespace calvane::platform
