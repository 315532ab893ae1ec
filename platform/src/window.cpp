// The window base: state, visibility, texts, focus, painting, notifications.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

namespace detail {
CWnd* g_focus = nullptr;
CWnd* g_capture = nullptr;
POINT g_messagePos;
}  // namespace detail

DWORD GetMessagePos() {
    return (static_cast<DWORD>(static_cast<uint16_t>(g_messagePos.y)) << 16) |
           static_cast<uint16_t>(g_messagePos.x);
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = g_messagePos;
    return TRUE;
}

BOOL ReleaseCapture() {
    CWnd* was = g_capture;
    g_capture = nullptr;
    if (was) was->OnCaptureChanged(nullptr);
    return TRUE;
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return 1024;
    case SM_CYSCREEN: return 768;
    default: return 0;
    }
}

RECT GetWorkArea() { return RECT{0, 0, 1024, 768 - 40}; }


CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (g_capture == this) g_capture = nullptr;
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

POINT CWnd::ClientOrigin() const {
    POINT p;
    for (const CWnd* w = this; w && w->state_; w = w->parent_) {
        p.x += w->state_->rect.left;
        p.y += w->state_->rect.top;
    }
    return p;
}

void CWnd::GetWindowRect(RECT* rect) const {
    if (!rect) return;
    if (!state_) {
        *rect = RECT{};
        return;
    }
    const POINT o = ClientOrigin();
    *rect = RECT{o.x, o.y, o.x + state_->rect.Width(), o.y + state_->rect.Height()};
}

void CWnd::ScreenToClient(POINT* point) const {
    if (!point) return;
    const POINT o = ClientOrigin();
    point->x -= o.x;
    point->y -= o.y;
}

void CWnd::ScreenToClient(RECT* rect) const {
    if (!rect) return;
    const POINT o = ClientOrigin();
    *rect = RECT{rect->left - o.x, rect->top - o.y, rect->right - o.x, rect->bottom - o.y};
}

void CWnd::ClientToScreen(POINT* point) const {
    if (!point) return;
    const POINT o = ClientOrigin();
    point->x += o.x;
    point->y += o.y;
}

void CWnd::ClientToScreen(RECT* rect) const {
    if (!rect) return;
    const POINT o = ClientOrigin();
    *rect = RECT{rect->left + o.x, rect->top + o.y, rect->right + o.x, rect->bottom + o.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    if (!state_) return;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    const RECT old = state_->rect;
    state_->rect = RECT{x, y, x + width, y + height};
    if (repaint) Touch();
    if (old.Width() != width || old.Height() != height) OnSize(SIZE_RESTORED, width, height);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int width, int height, unsigned flags) {
    if (!state_) return FALSE;
    const RECT r = state_->rect;
    if (flags & SWP_NOMOVE) x = r.left, y = r.top;
    if (flags & SWP_NOSIZE) width = r.Width(), height = r.Height();
    MoveWindow(x, y, width, height, TRUE);
    return TRUE;
}

BOOL CWnd::SetScrollInfo(int bar, const SCROLLINFO& info, BOOL redraw) {
    if (!state_ || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
    SCROLLINFO& s = state_->scroll[bar];
    if (info.fMask & SIF_RANGE) s.nMin = info.nMin, s.nMax = info.nMax;
    if (info.fMask & SIF_PAGE) s.nPage = info.nPage;
    if (info.fMask & SIF_POS) s.nPos = info.nPos;
    // The position stays within the range less the page.
    const int span = s.nMax - s.nMin + 1;
    const int last = s.nPage > 0 && static_cast<int>(s.nPage) <= span ? s.nMax - static_cast<int>(s.nPage) + 1 : s.nMax;
    s.nPos = Clamp(s.nPos, s.nMin, std::max(s.nMin, last));
    if (redraw) Touch();
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, unsigned mask) const {
    if (!state_ || !info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
    const SCROLLINFO& s = state_->scroll[bar];
    if (mask & SIF_RANGE) info->nMin = s.nMin, info->nMax = s.nMax;
    if (mask & SIF_PAGE) info->nPage = s.nPage;
    if (mask & SIF_POS) info->nPos = s.nPos;
    if (mask & SIF_TRACKPOS) info->nTrackPos = s.nPos;
    info->fMask = mask;
    return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
    const int old = GetScrollPos(bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(bar, info, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const {
    SCROLLINFO info;
    return GetScrollInfo(bar, &info, SIF_POS) ? info.nPos : 0;
}

void CWnd::SetScrollRange(int bar, int min, int max, BOOL redraw) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = min;
    info.nMax = max;
    SetScrollInfo(bar, info, redraw);
}

void CWnd::ScrollWindow(int dx, int dy) {
    if (!state_) return;
    for (CWnd* c : children_) {
        if (!c->state_) continue;
        RECT& r = c->state_->rect;
        r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    Invalidate();
}

CWnd* CWnd::SetCapture() {
    CWnd* was = g_capture;
    if (!state_) return was;
    g_capture = this;
    if (was && was != this) was->OnCaptureChanged(this);
    return was;
}

CWnd* CWnd::GetCapture() { return g_capture; }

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
    TopLevel()->OnPaintDue();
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
    if (parent_ && IsListView(*state_)) {
        ListViewCustomDraw(*this, dc);
    } else if (parent_ && IsTrackbar(*state_)) {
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
        if (c->state_ && !c->children_.empty()) c->PaintPending();  // a child dialog
        else if (c->state_ && c->state_->needsPaint && c->state_->redraw && c->IsWindowVisible()) c->PaintSelf();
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
    if (state_ && state_->image && IsStatic(*state_)) {  // a picture: at its size, cut to the client area
        size_t size = 0;
        const unsigned char* data = FindImageResource(state_->image, &size);
        int w = 0, h = 0;
        if (ImageSize(data, size, w, h))
            dc.DrawImage(RECT{0, 0, std::min(w, rc.right), std::min(h, rc.bottom)}, state_->image, size);
    }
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
void CWnd::OnMouseMove(unsigned, POINT) {}
void CWnd::OnLButtonUp(unsigned, POINT) {}
void CWnd::OnKeyDown(unsigned, unsigned, unsigned) {}
void CWnd::OnCaptureChanged(CWnd*) {}
void CWnd::OnSize(unsigned, int, int) {}
void CWnd::OnSizing(unsigned, RECT*) {}
void CWnd::OnVScroll(unsigned, int, CWnd*) {}

void CWnd::DestroyChildren() {
    std::vector<CWnd*> children;
    children.swap(children_);
    for (CWnd* c : children) {
        if (!c->state_) continue;
        if (auto* dlg = dynamic_cast<CDialog*>(c)) {  // a child dialog
            dlg->DestroyWindow();
            dlg->parent_ = nullptr;
            continue;
        }
        if (g_capture == c) g_capture = nullptr;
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
    if (g_capture == this) g_capture = nullptr;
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
    // A picture counts once the last paint drew it.
    if (s.image && std::any_of(s.lastPaint.begin(), s.lastPaint.end(),
                               [](const std::wstring& e) { return e.rfind(L"DrawImage ", 0) == 0; }))
        ci.image = s.image;
    ci.left = s.rect.left;
    ci.top = s.rect.top;
    ci.width = s.rect.Width();
    ci.height = s.rect.Height();
    if (IsListView(s)) {
        ci.selection = -1;
        for (size_t i = 0; i < s.items.size(); ++i)
            if (s.items[i].state & LVIS_SELECTED) {
                if (ci.selection < 0) ci.selection = static_cast<int>(i);
                ci.selectedRows.push_back(static_cast<int>(i));
            }
        ci.colours = s.colours;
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
    if (state & LVIS_SELECTED) state_->itemsMaySelect = true;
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
