// Dialogs: creation from a template, modal runs, the open-dialog list and its reports.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

namespace {

CDialog* g_openDialogs = nullptr;

std::unique_ptr<CWnd> MakePlainControl(const std::wstring& cls) {
    WndState probe;
    probe.cls = cls;
    if (IsButton(probe)) return std::make_unique<CButton>();
    if (IsEdit(probe)) return std::make_unique<CEdit>();
    if (IsStatic(probe)) return std::make_unique<CStatic>();
    if (IsCombo(probe)) return std::make_unique<CComboBox>();
    if (IsListBox(probe)) return std::make_unique<CListBox>();
    if (IsListView(probe)) return std::make_unique<CListCtrl>();
    if (IsTab(probe)) return std::make_unique<CTabCtrl>();
    if (IsTrackbar(probe)) return std::make_unique<CSliderCtrl>();
    if (IsUpDown(probe)) return std::make_unique<CSpinButtonCtrl>();
    if (IsProgress(probe)) return std::make_unique<CProgressCtrl>();
    return std::make_unique<CWnd>();
}

}  // namespace

CDialog::CDialog() = default;

CDialog::CDialog(int templateId, CWnd* parent) : templateId_(templateId) { owner_ = parent; }

CDialog::~CDialog() { CDialog::DestroyWindow(); }

bool CDialog::CreateFromTemplate(bool modal) {
    const DialogTemplate* t = FindDialogTemplate(templateId_);
    if (!t || state_) return false;
    state_ = std::make_unique<WndState>();
    state_->id = templateId_;
    state_->cls = L"#32770";
    state_->text = t->caption ? t->caption : L"";
    state_->style = t->style;
    if (modal) state_->style &= ~WS_VISIBLE;
    for (size_t i = 0; i < t->controlCount; ++i) {
        const DialogControl& dc = t->controls[i];
        const std::wstring cls = dc.cls ? dc.cls : L"Static";
        std::unique_ptr<CWnd> c = MakePlainControl(cls);
        c->state_ = std::make_unique<WndState>();
        WndState& s = *c->state_;
        s.id = dc.id;
        s.cls = cls;
        s.text = dc.caption ? dc.caption : L"";
        s.style = dc.style;
        s.rect = RECT{0, 0, dc.cx * 3 / 2, dc.cy * 13 / 8};  // dialog units of the 8-point font
        if (IsUpDown(s)) {  // the platform's default range of an up-down control
            s.rangeMin = 100;
            s.rangeMax = 0;
        }
        if (IsDropDownList(s)) s.text.clear();
        c->parent_ = this;
        children_.push_back(c.get());
        plainChildren_.push_back(std::move(c));
    }
    modal_ = modal;
    ended_ = false;
    result_ = 0;
    changePending_ = false;
    reported_ = false;
    nextOpen_ = g_openDialogs;
    prevOpen_ = nullptr;
    if (g_openDialogs) g_openDialogs->prevOpen_ = this;
    g_openDialogs = this;
    detail::SetExportExitHook(&CDialog::FlushWindowEvents);
    return true;
}

intptr_t CDialog::DoModal() {
    if (state_ || !CreateFromTemplate(true)) return -1;
    OnInitDialog();
    if (state_ && !ended_) {
        state_->style |= WS_VISIBLE;
        PaintPending();
    }
    if (state_ && !ended_) {
        if (ui::Driver* driver = GetUiDriver()) {
            Report(ui::WindowEvent::Created);
            driver->RunModal(*this);
        } else {
            DispatchCommand(IDCANCEL, BN_CLICKED);  // no one to answer: cancelled at once
        }
        if (state_ && !ended_) EndDialog(IDCANCEL);
    }
    const int result = ended_ ? result_ : IDCANCEL;
    if (state_) DestroyWindow();
    return result;
}

BOOL CDialog::Create(int templateId, CWnd* parent) {
    if (state_) return FALSE;
    templateId_ = templateId;
    owner_ = parent;
    if (!CreateFromTemplate(false)) return FALSE;
    OnInitDialog();
    if (!state_) return FALSE;
    Report(ui::WindowEvent::Created);
    PaintPending();
    return TRUE;
}

void CDialog::EndDialog(int result) {
    if (!state_) return;
    if (modal_) {
        if (ended_) return;
        ended_ = true;
        result_ = result;
        state_->style &= ~WS_VISIBLE;
    } else {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!state_) return FALSE;
    CDataExchange dx(this, saveAndValidate != FALSE);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

BOOL CDialog::OnHelpInfo(const HELPINFO&) { return FALSE; }

BOOL CDialog::DestroyWindow() {
    if (!state_) return FALSE;
    if (!modal_ && changePending_) Report(ui::WindowEvent::Changed);
    Report(ui::WindowEvent::Destroyed);
    // Windows owned by this one go first.
    for (bool again = true; again;) {
        again = false;
        for (CDialog* d = g_openDialogs; d; d = d->nextOpen_) {
            if (d != this && d->owner_ == this && d->state_) {
                d->DestroyWindow();
                again = true;
                break;
            }
        }
    }
    OnDestroy();
    DestroyChildren();
    state_.reset();
    if (g_focus == this) g_focus = nullptr;
    if (prevOpen_) prevOpen_->nextOpen_ = nextOpen_;
    else if (g_openDialogs == this) g_openDialogs = nextOpen_;
    if (nextOpen_) nextOpen_->prevOpen_ = prevOpen_;
    nextOpen_ = prevOpen_ = nullptr;
    PostNcDestroy();
    return TRUE;
}

void CDialog::Report(ui::WindowEvent event) {
    ui::Driver* driver = GetUiDriver();
    if (!driver || !state_) return;
    if (event == ui::WindowEvent::Created) reported_ = true;
    if (!reported_) return;
    if (modal_ && event != ui::WindowEvent::Created && event != ui::WindowEvent::Destroyed) return;
    changePending_ = false;
    driver->OnWindowEvent(*this, event);
}

void CDialog::OnVisibilityChanged(bool visible) {
    if (!state_ || modal_) return;
    if (visible) PaintPending();
    Report(visible ? ui::WindowEvent::Shown : ui::WindowEvent::Hidden);
}

void CDialog::FlushWindowEvents() {
    std::vector<CDialog*> open;
    for (CDialog* d = g_openDialogs; d; d = d->nextOpen_) open.push_back(d);
    for (CDialog* d : open) {
        bool still = false;
        for (CDialog* p = g_openDialogs; p && !still; p = p->nextOpen_) still = p == d;
        if (!still || !d->state_) continue;
        d->PaintPending();
        if (!d->modal_ && d->changePending_ && d->reported_) d->Report(ui::WindowEvent::Changed);
    }
}

bool CDialog::IsVisible() const { return state_ && (state_->style & WS_VISIBLE); }
bool CDialog::IsEnabled() const { return state_ && !(state_->style & WS_DISABLED); }

std::vector<ui::ControlInfo> CDialog::Controls() const {
    std::vector<ui::ControlInfo> out;
    for (const CWnd* c : children_)
        if (c->State()) out.push_back(c->Info());
    return out;
}

void CDialog::DispatchCommand(int id, int code) {
    if (OnCommand(id, code)) return;
    if (code != BN_CLICKED) return;
    if (id == IDOK) OnOK();
    else if (id == IDCANCEL) OnCancel();
}

CWnd* CDialog::ActTarget(int controlId) {
    if (!state_ || (modal_ && ended_)) return nullptr;
    if (!(state_->style & WS_VISIBLE) || (state_->style & WS_DISABLED)) return nullptr;
    CWnd* c = GetDlgItem(controlId);
    if (!c || !(c->State()->style & WS_VISIBLE) || (c->State()->style & WS_DISABLED)) return nullptr;
    return c;
}

void CDialog::MoveFocusTo(CWnd* control) {
    if (control) control->SetFocus();
}

void CDialog::AfterAct() {
    if (state_) PaintPending();
}

}  // namespace calvane::platform
