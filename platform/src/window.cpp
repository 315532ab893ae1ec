// The window base: state, visibility, texts, focus, painting, notifications.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

namespace detail {
CWnd* g_focus = nullptr;
}  // namespace detail


CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (state_ && subclassedFrom_) UnsubclassWindow();
    else if (state_ && !parent_) CWnd::DestroyWindow();
    if (g_focus == this) g_focus = nullptr;
}

int CWnd::GetDlgCtrlID() const { return state_ ? state_->id : 0; }
std::wstring CWnd::GetClassName() const { return state_ ? state_->cls : std::wstring(); }
uint32_t CWnd::GetStyle() const { return state_ ? state_->style : 0; }

bool CWnd::ModifyStyle(uint32_t remove, uint32_t add) {
    if (!state_) return false;
    const uint32_t style = (state_->style & ~remove) | add;
    if (style != state_->style) {
        state_->style = style;
        Touch();
    }
    return true;
}

CWnd* CWnd::GetParent() const { return parent_ ? parent_ : owner_; }

CWnd* CWnd::TopLevel() {
    CWnd* w = this;
    while (w->parent_) w = w->parent_;
    return w;
}

void CWnd::Touch() {
    if (!state_) return;
    state_->needsPaint = true;
    TopLevel()->OnTopLevelChanged();
}

BOOL CWnd::ShowWindow(int cmd) {
    if (!state_) return FALSE;
    const bool was = (state_->style & WS_VISIBLE) != 0;
    const bool show = cmd != SW_HIDE;
    if (was != show) {
        if (show) state_->style |= WS_VISIBLE;
        else state_->style &= ~WS_VISIBLE;
        Touch();
        if (show) Invalidate();
        if (!parent_) OnVisibilityChanged(show);
    }
    return was ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    for (const CWnd* w = this; w; w = w->parent_)
        if (!w->state_ || !(w->state_->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    if (!state_) return FALSE;
    const bool wasDisabled = (state_->style & WS_DISABLED) != 0;
    if (wasDisabled == (enable != FALSE)) {
        if (enable) state_->style &= ~WS_DISABLED;
        else state_->style |= WS_DISABLED;
        Touch();
        OnEnable(enable ? TRUE : FALSE);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return state_ && !(state_->style & WS_DISABLED) ? TRUE : FALSE; }

void CWnd::SetWindowText(const std::wstring& text) {
    if (!state_ || state_->text == text) return;
    state_->text = text;
    Touch();
}

void CWnd::GetWindowText(std::wstring& text) const { text = state_ ? state_->text : std::wstring(); }

std::wstring CWnd::GetWindowText() const { return state_ ? state_->text : std::wstring(); }

int CWnd::GetWindowTextLength() const { return state_ ? static_cast<int>(state_->text.size()) : 0; }

CWnd* CWnd::GetDlgItem(int id) const {
    for (CWnd* c : children_)
        if (c->state_ && c->state_->id == id) return c;
    return nullptr;
}

void CWnd::SetDlgItemText(int id, const std::wstring& text) {
    if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, std::wstring& text) const {
    text.clear();
    if (const CWnd* c = GetDlgItem(id)) c->GetWindowText(text);
    return static_cast<int>(text.size());
}

void CWnd::SetDlgItemInt(int id, unsigned value, BOOL isSigned) {
    SetDlgItemText(id, isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value));
}

unsigned CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    if (translated) *translated = FALSE;
    const CWnd* c = GetDlgItem(id);
    long long v = 0;
    if (!c || !ParseNumber(c->GetWindowText(), isSigned != FALSE, v)) return 0;
    if (translated) *translated = TRUE;
    return static_cast<unsigned>(v);
}

void CWnd::CheckDlgButton(int id, unsigned check) {
    CWnd* c = GetDlgItem(id);
    if (!c || c->state_->check == static_cast<int>(check)) return;
    c->state_->check = static_cast<int>(check);
    c->Touch();
}

unsigned CWnd::IsDlgButtonChecked(int id) const {
    const CWnd* c = GetDlgItem(id);
    return c ? static_cast<unsigned>(c->state_->check) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (CWnd* c : children_) {
        if (!c->state_ || c->state_->id < firstId || c->state_->id > lastId) continue;
        CheckDlgButton(c->state_->id, c->state_->id == checkId ? 1 : 0);
    }
}

void CWnd::GetClientRect(RECT* rect) const {
    if (!rect) return;
    *rect = state_ ? RECT{0, 0, state_->rect.Width(), state_->rect.Height()} : RECT{};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    if (!state_) return;
    state_->rect = RECT{x, y, x + width, y + height};
    if (repaint) Touch();
}

void CWnd::NotifyFocus(bool gained) {
    if (!state_ || !parent_) return;
    const WndState& s = *state_;
    if (IsEdit(s)) NotifyParentCommand(gained ? EN_SETFOCUS : EN_KILLFOCUS);
    else if (IsCombo(s)) NotifyParentCommand(gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
    else if (IsListBox(s) && (s.style & LBS_NOTIFY)) NotifyParentCommand(gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
    else if (IsListView(s) || IsTab(s) || IsTrackbar(s)) NotifyParent(gained ? NM_SETFOCUS : NM_KILLFOCUS);
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = g_focus;
    if (previous == this || !state_) return previous;
    g_focus = this;
    if (previous) previous->NotifyFocus(false);
    if (g_focus == this) NotifyFocus(true);
    return previous;
}

CWnd* CWnd::GetFocus() { return g_focus; }

void CWnd::SetRedraw(BOOL redraw) {
    if (!state_) return;
    state_->redraw = redraw != FALSE;
    if (redraw) Touch();
}

void CWnd::Invalidate(BOOL erase) {
    (void)erase;
    if (!state_) return;
    state_->needsPaint = true;
    if (!parent_)
        for (CWnd* c : children_)
            if (c->state_) c->state_->needsPaint = true;
}

void CWnd::UpdateWindow() { PaintPending(); }

int CWnd::PaintCount() const { return state_ ? state_->paintCount : 0; }

const std::vector<std::wstring>& CWnd::LastPaint() const {
    static const std::vector<std::wstring> kNone;
    return state_ ? state_->lastPaint : kNone;
}

void CWnd::PaintSelf() {
    state_->needsPaint = false;
    CDC dc;
    OnPaint(dc);
    if (!state_) return;
    state_->lastPaint = dc.Entries();
    ++state_->paintCount;
    if (parent_ && (IsTrackbar(*state_) || IsListView(*state_))) {
        NMCUSTOMDRAW nm;
        nm.dc = &dc;
        GetClientRect(&nm.rc);
        NotifyParent(NM_CUSTOMDRAW, &nm.hdr);
    }
}

void CWnd::PaintPending() {
    if (!state_ || !IsWindowVisible()) return;
    if (state_->needsPaint && state_->redraw) PaintSelf();
    for (size_t i = 0; i < children_.size(); ++i) {
        CWnd* c = children_[i];
        if (c->state_ && c->state_->needsPaint && c->state_->redraw && c->IsWindowVisible()) c->PaintSelf();
    }
}

unsigned CWnd::CtlColorKind() const {
    if (!state_ || !parent_) return CTLCOLOR_DLG;
    if (IsEdit(*state_) || IsCombo(*state_)) return CTLCOLOR_EDIT;
    if (IsListBox(*state_)) return CTLCOLOR_LISTBOX;
    if (IsButton(*state_) && (state_->style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON) return CTLCOLOR_BTN;
    return CTLCOLOR_STATIC;
}

void CWnd::OnPaint(CDC& dc) {
    RECT rc;
    GetClientRect(&rc);
    const unsigned kind = CtlColorKind();
    const HBRUSH brush = parent_ ? parent_->OnCtlColor(dc, this, kind) : CtlColor(dc, kind);
    if (brush) dc.FillRect(rc, brush);
    if (state_ && !state_->text.empty() && (IsStatic(*state_) || IsButton(*state_) || IsEdit(*state_)))
        dc.DrawText(state_->text, rc, DT_LEFT);
}

HBRUSH CWnd::OnCtlColor(CDC& dc, CWnd* child, unsigned ctlType) {
    return child ? child->CtlColor(dc, ctlType) : nullptr;
}

HBRUSH CWnd::CtlColor(CDC&, unsigned) { return nullptr; }
void CWnd::OnEnable(BOOL) {}
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}
BOOL CWnd::OnCommand(int, int) { return FALSE; }
BOOL CWnd::OnNotify(int, int, NMHDR*, LRESULT*) { return FALSE; }
void CWnd::OnHScroll(unsigned, int, CWnd*) {}
void CWnd::OnVScroll(unsigned, int, CWnd*) {}

void CWnd::DestroyChildren() {
    std::vector<CWnd*> children;
    children.swap(children_);
    for (CWnd* c : children) {
        if (!c->state_) continue;
        c->OnDestroy();
        c->DestroyChildren();
        c->state_.reset();
        if (g_focus == c) g_focus = nullptr;
        c->parent_ = nullptr;
        c->subclassedFrom_ = nullptr;
    }
    plainChildren_.clear();
}

BOOL CWnd::DestroyWindow() {
    if (!state_) return FALSE;
    OnDestroy();
    DestroyChildren();
    state_.reset();
    if (g_focus == this) g_focus = nullptr;
    PostNcDestroy();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(int id, CWnd* parent) {
    if (state_ || !parent) return FALSE;
    for (CWnd*& slot : parent->children_) {
        if (!slot->state_ || slot->state_->id != id) continue;
        CWnd* plain = slot;
        state_ = std::move(plain->state_);
        parent_ = parent;
        subclassedFrom_ = plain;
        plain->parent_ = nullptr;
        slot = this;
        if (g_focus == plain) g_focus = this;
        return TRUE;
    }
    return FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (!state_ || !subclassedFrom_ || !parent_) return nullptr;
    CWnd* plain = subclassedFrom_;
    for (CWnd*& slot : parent_->children_) {
        if (slot != this) continue;
        slot = plain;
        break;
    }
    plain->state_ = std::move(state_);
    plain->parent_ = parent_;
    parent_ = nullptr;
    subclassedFrom_ = nullptr;
    if (g_focus == this) g_focus = plain;
    return plain->GetSafeHwnd();
}

void CWnd::NotifyParentCommand(int code) {
    if (!state_ || !parent_) return;
    CWnd* parent = parent_;
    const int id = state_->id;
    if (auto* dlg = dynamic_cast<CDialog*>(parent)) dlg->DispatchCommand(id, code);
    else parent->OnCommand(id, code);
}

LRESULT CWnd::NotifyParent(int code, NMHDR* header) {
    if (!state_ || !parent_) return 0;
    NMITEMACTIVATE local;
    NMHDR* h = header ? header : &local.hdr;
    h->hwndFrom = GetSafeHwnd();
    h->idFrom = static_cast<uintptr_t>(state_->id);
    h->code = code;
    LRESULT result = 0;
    parent_->OnNotify(state_->id, code, h, &result);
    return result;
}

ui::ControlInfo CWnd::Info() const {
    ui::ControlInfo ci;
    if (!state_) return ci;
    const WndState& s = *state_;
    ci.id = s.id;
    ci.cls = s.cls;
    ci.text = s.text;
    ci.style = s.style;
    ci.enabled = !(s.style & WS_DISABLED);
    ci.visible = (s.style & WS_VISIBLE) != 0;
    ci.check = s.check;
    ci.selection = s.selection;
    ci.rangeMin = s.rangeMin;
    ci.rangeMax = s.rangeMax;
    ci.pos = s.pos;
    if (IsListView(s)) {
        ci.selection = -1;
        for (size_t i = 0; i < s.items.size(); ++i)
            if (s.items[i].state & LVIS_SELECTED) {
                ci.selection = static_cast<int>(i);
                break;
            }
        for (const ListColumn& col : s.columns) ci.columns.push_back(col.heading);
        for (const ListItem& item : s.items) {
            std::vector<std::wstring> row{item.text};
            row.insert(row.end(), item.sub.begin(), item.sub.end());
            if (row.size() < s.columns.size()) row.resize(s.columns.size());
            ci.rows.push_back(std::move(row));
        }
    } else {
        for (const ListItem& item : s.items) ci.items.push_back(item.text);
    }
    return ci;
}

void CWnd::ChangeItemState(int item, unsigned state) {
    if (!state_ || !InRange(*state_, item)) return;
    ListItem& entry = state_->items[static_cast<size_t>(item)];
    const unsigned old = entry.state;
    if (old == state) return;
    entry.state = state;
    Touch();
    NMLISTVIEW nm;
    nm.iItem = item;
    nm.uOldState = old;
    nm.uNewState = state;
    nm.uChanged = LVIF_STATE;
    nm.lParam = static_cast<intptr_t>(entry.data);
    NotifyParent(LVN_ITEMCHANGED, &nm.hdr);
}

}  // namespace calvane::platform
