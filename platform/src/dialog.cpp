// Dialogs: creation from a template, modal runs, the open-dialog list and its reports.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

namespace {

CDialog* g_openDialogs = nullptr;
uint64_t g_serial = 0;
// The dialogs with a pending repaint or change, and the batches being flushed.
std::vector<CDialog*> g_dirty;
std::vector<std::vector<CDialog*>*> g_flushing;

// The template's dialog units in pixels (the 8-point font).
int PixelsX(int units) { return units * 3 / 2; }
int PixelsY(int units) { return units * 13 / 8; }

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
        s.rect = RECT{PixelsX(dc.x), PixelsY(dc.y), PixelsX(dc.x + dc.cx), PixelsY(dc.y + dc.cy)};
        if (IsUpDown(s)) {  // the platform's default range of an up-down control
            s.rangeMin = 100;
            s.rangeMax = 0;
        }
        if (IsDropDownList(s)) s.text.clear();
        c->parent_ = this;
        children_.push_back(c.get());
        plainChildren_.push_back(std::move(c));
    }
    // The window: its controls with a margin.
    int right = 0, bottom = 0;
    for (const CWnd* c : children_) {
        right = std::max(right, c->State()->rect.right);
        bottom = std::max(bottom, c->State()->rect.bottom);
    }
    state_->rect = RECT{0, 0, right + PixelsX(7), bottom + PixelsY(7)};
    Register(modal);
    return true;
}

void CDialog::CreateFrame(const std::wstring& caption, bool modal) {
    state_ = std::make_unique<WndState>();
    state_->cls = L"#32770";
    state_->text = caption;
    state_->style = WS_POPUP | WS_CAPTION | (modal ? 0 : WS_VISIBLE);
    Register(modal);
}

CWnd* CDialog::AddFrameControl(std::unique_ptr<CWnd> control, int id, const wchar_t* cls, const wchar_t* text,
                               uint32_t style, const RECT& rect) {
    if (!state_ || !control) return nullptr;
    control->state_ = std::make_unique<WndState>();
    WndState& s = *control->state_;
    s.id = id;
    s.cls = cls;
    s.text = text;
    s.style = style;
    s.rect = rect;
    control->parent_ = this;
    children_.push_back(control.get());
    plainChildren_.push_back(std::move(control));
    return children_.back();
}

void CDialog::Register(bool modal) {
    modal_ = modal;
    ended_ = false;
    result_ = 0;
    changePending_ = false;
    reported_ = false;
    nextOpen_ = g_openDialogs;
    prevOpen_ = nullptr;
    if (g_openDialogs) g_openDialogs->prevOpen_ = this;
    g_openDialogs = this;
    serial_ = ++g_serial;
    MarkDirty();
    detail::SetExportExitHook(&CDialog::FlushWindowEvents);
}

void CDialog::AttachTo(CWnd* parent) {
    parent_ = parent;
    owner_ = nullptr;
    parent->children_.push_back(this);
}

bool CDialog::CreateChild(int templateId, CWnd* parent) {
    if (state_ || !parent || !parent->GetSafeHwnd()) return false;
    templateId_ = templateId;
    if (!CreateFromTemplate(false)) return false;
    state_->style = (state_->style & ~WS_POPUP) | WS_CHILD;
    AttachTo(parent);
    OnInitDialog();
    if (!state_) return false;
    parent->Touch();
    return true;
}

intptr_t CDialog::DoModal() {
    if (state_ || !CreateFromTemplate(true)) return -1;
    OnInitDialog();
    return RunModalLoop();
}

intptr_t CDialog::RunModalLoop() {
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
    if (parent && parent->GetSafeHwnd()) {  // a child window of its parent when its template says so
        const DialogTemplate* t = FindDialogTemplate(templateId);
        if (t && (t->style & (WS_CHILD | DS_CONTROL))) return CreateChild(templateId, parent) ? TRUE : FALSE;
    }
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
    if (g_capture == this) g_capture = nullptr;
    Unqueue();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), static_cast<CWnd*>(this)), siblings.end());
        parent_->Touch();
        parent_ = nullptr;
    }
    if (prevOpen_) prevOpen_->nextOpen_ = nextOpen_;
    else if (g_openDialogs == this) g_openDialogs = nextOpen_;
    if (nextOpen_) nextOpen_->prevOpen_ = prevOpen_;
    nextOpen_ = prevOpen_ = nullptr;
    PostNcDestroy();
    return TRUE;
}

void CDialog::Report(ui::WindowEvent event) {
    ui::Driver* driver = GetUiDriver();
    if (!driver || !state_ || parent_) return;  // a child dialog is part of its parent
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

void CDialog::MarkDirty() {
    if (queued_ || !state_) return;
    queued_ = true;
    g_dirty.push_back(this);
    detail::RequestExportExit();
}

void CDialog::Unqueue() {
    if (queued_) {
        g_dirty.erase(std::remove(g_dirty.begin(), g_dirty.end(), this), g_dirty.end());
        queued_ = false;
    }
    for (std::vector<CDialog*>* batch : g_flushing) std::replace(batch->begin(), batch->end(), this, static_cast<CDialog*>(nullptr));
}

void CDialog::FlushWindowEvents() {
    // Only the dialogs changed since the last flush, newest first.
    if (g_dirty.empty()) return;
    std::vector<CDialog*> batch;
    batch.swap(g_dirty);
    if (batch.empty()) return;
    for (CDialog* d : batch) d->queued_ = false;
    std::sort(batch.begin(), batch.end(), [](const CDialog* a, const CDialog* b) { return a->serial_ > b->serial_; });
    g_flushing.push_back(&batch);
    for (size_t i = 0; i < batch.size(); ++i) {
        CDialog* d = batch[i];
        if (!d || !d->state_) continue;
        d->PaintPending();
        if (batch[i] != d || !d->state_) continue;
        if (!d->modal_ && d->changePending_ && d->reported_) d->Report(ui::WindowEvent::Changed);
    }
    g_flushing.pop_back();
}

bool CDialog::IsVisible() const { return state_ && (state_->style & WS_VISIBLE); }
bool CDialog::IsEnabled() const { return state_ && !(state_->style & WS_DISABLED); }

std::vector<ui::ControlInfo> CDialog::Controls() const {
    std::vector<ui::ControlInfo> out;
    for (const CWnd* c : children_) {
        if (!c->State()) continue;
        if (const auto* child = dynamic_cast<const CDialog*>(c)) {  // its controls are part of this window
            if (!(c->State()->style & WS_VISIBLE)) continue;
            for (ui::ControlInfo& ci : child->Controls()) {
                ci.left += c->State()->rect.left;
                ci.top += c->State()->rect.top;
                out.push_back(std::move(ci));
            }
            continue;
        }
        out.push_back(c->Info());
    }
    return out;
}

CWnd* CDialog::FindControl(int controlId) const {
    for (CWnd* c : children_)
        if (c->State() && !dynamic_cast<CDialog*>(c) && c->State()->id == controlId) return c;
    for (CWnd* c : children_) {
        auto* child = dynamic_cast<CDialog*>(c);
        if (!child || !c->State() || !(c->State()->style & WS_VISIBLE)) continue;
        if (CWnd* found = child->FindControl(controlId)) return found;
    }
    return nullptr;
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
    CWnd* c = FindControl(controlId);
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
