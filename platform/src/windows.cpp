// Windows without pixels: windows, controls, dialogs, data exchange, drawing.
#include "calvane/platform/windows.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwctype>

#include "calvane/platform/text.h"
#include "internal.h"

struct calvane::platform::HBRUSH__ {
    COLORREF color;
    bool stock;
};

namespace calvane::platform {

namespace {

// Plain data only (valid through static destruction).
int g_liveBrushes = 0;
HBRUSH__ g_stockBrushes[32];
CWnd* g_focus = nullptr;
CDialog* g_openDialogs = nullptr;

bool SameClass(const std::wstring& cls, const wchar_t* name) {
    const std::wstring n = name;
    if (cls.size() != n.size()) return false;
    for (size_t i = 0; i < cls.size(); ++i)
        if (std::towlower(static_cast<wint_t>(cls[i])) != std::towlower(static_cast<wint_t>(n[i]))) return false;
    return true;
}

bool IsEdit(const WndState& s) { return SameClass(s.cls, L"Edit"); }
bool IsButton(const WndState& s) { return SameClass(s.cls, L"Button"); }
bool IsStatic(const WndState& s) { return SameClass(s.cls, L"Static"); }
bool IsCombo(const WndState& s) { return SameClass(s.cls, L"ComboBox"); }
bool IsListBox(const WndState& s) { return SameClass(s.cls, L"ListBox"); }
bool IsListView(const WndState& s) { return SameClass(s.cls, L"SysListView32"); }
bool IsTab(const WndState& s) { return SameClass(s.cls, L"SysTabControl32"); }
bool IsTrackbar(const WndState& s) { return SameClass(s.cls, L"msctls_trackbar32"); }
bool IsUpDown(const WndState& s) { return SameClass(s.cls, L"msctls_updown32"); }
bool IsProgress(const WndState& s) { return SameClass(s.cls, L"msctls_progress32"); }

bool IsRadio(const WndState& s) {
    const uint32_t t = s.style & BS_TYPEMASK;
    return IsButton(s) && (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON);
}

bool IsDropDownList(const WndState& s) { return IsCombo(s) && (s.style & 0x3u) == CBS_DROPDOWNLIST; }

int CompareNoCase(const std::wstring& a, const std::wstring& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = std::towlower(static_cast<wint_t>(a[i]));
        const auto y = std::towlower(static_cast<wint_t>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

std::wstring ColorText(COLORREF c) {
    return FormatW(L"#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
}

std::wstring RectText(const RECT& r) { return FormatW(L"(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom); }

std::wstring BrushText(HBRUSH b) { return b ? ColorText(b->color) : std::wstring(L"#FFFFFF"); }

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

// Items of combo boxes and list boxes.
int ListAdd(WndState& s, const std::wstring& text, bool sorted) {
    size_t at = s.items.size();
    if (sorted) {
        at = 0;
        while (at < s.items.size() && CompareNoCase(s.items[at].text, text) <= 0) ++at;
    }
    s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, {}, 0, 0});
    if (s.selection >= static_cast<int>(at)) ++s.selection;
    return static_cast<int>(at);
}

int ListInsert(WndState& s, int index, const std::wstring& text) {
    if (index < -1 || index > static_cast<int>(s.items.size())) return CB_ERR;
    if (index == -1) index = static_cast<int>(s.items.size());
    s.items.insert(s.items.begin() + index, ListItem{text, {}, 0, 0});
    if (s.selection >= index) ++s.selection;
    return index;
}

int ListDelete(WndState& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.items.size())) return CB_ERR;
    s.items.erase(s.items.begin() + index);
    if (s.selection == index) s.selection = -1;
    else if (s.selection > index) --s.selection;
    return static_cast<int>(s.items.size());
}

int ListFindExact(const WndState& s, int start, const std::wstring& text) {
    const int n = static_cast<int>(s.items.size());
    if (n == 0) return CB_ERR;
    if (start < -1 || start >= n) start = -1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (CompareNoCase(s.items[static_cast<size_t>(i)].text, text) == 0) return i;
    }
    return CB_ERR;
}

bool InRange(const WndState& s, int index) { return index >= 0 && index < static_cast<int>(s.items.size()); }

int Clamp(int v, int a, int b) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    return v < lo ? lo : v > hi ? hi : v;
}

// The dialogs' number parser: blanks around an optional sign and digits.
bool ParseNumber(const std::wstring& text, bool isSigned, long long& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        negative = text[i] == L'-';
        if (negative && !isSigned) return false;
        ++i;
    }
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9') return false;
    long long v = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        v = v * 10 + (text[i] - L'0');
        if (v > 0xFFFFFFFFLL) return false;
    }
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    if (i != text.size()) return false;
    value = negative ? -v : v;
    if (isSigned) return value >= INT_MIN && value <= INT_MAX;
    return value <= 0xFFFFFFFFLL;
}

std::wstring LoadPrompt(uint32_t id) {
    std::wstring text;
    LoadString(id, text);
    return text;
}

}  // namespace

namespace detail {
const wchar_t* PlatformString(uint32_t id) {
    switch (id) {
    case AFX_IDP_PARSE_INT: return L"Please enter an integer.";
    case AFX_IDP_PARSE_INT_RANGE: return L"Please enter an integer between %1 and %2.";
    case AFX_IDP_PARSE_UINT: return L"Please enter a positive integer.";
    default: return nullptr;
    }
}
}  // namespace detail

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    default: return RGB(0, 0, 0);
    }
}

// ---------------------------------------------------------------- drawing

HBRUSH CreateSolidBrush(COLORREF color) {
    ++g_liveBrushes;
    return new HBRUSH__{color, false};
}

bool DeleteObject(HBRUSH brush) {
    if (!brush) return false;
    if (brush->stock) return true;
    --g_liveBrushes;
    delete brush;
    return true;
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= 32) return nullptr;
    g_stockBrushes[index] = HBRUSH__{GetSysColor(index), true};
    return &g_stockBrushes[index];
}

COLORREF GetBrushColor(HBRUSH brush) { return brush ? brush->color : RGB(255, 255, 255); }

int LiveBrushCount() { return g_liveBrushes; }

bool CBrush::CreateSolidBrush(COLORREF color) {
    if (handle_) return false;
    handle_ = ::calvane::platform::CreateSolidBrush(color);
    return true;
}

bool CBrush::DeleteObject() {
    if (!handle_) return false;
    ::calvane::platform::DeleteObject(handle_);
    handle_ = nullptr;
    return true;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF old = textColor_;
    textColor_ = color;
    entries_.push_back(L"SetTextColor " + ColorText(color));
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    const COLORREF old = bkColor_;
    bkColor_ = color;
    entries_.push_back(L"SetBkColor " + ColorText(color));
    return old;
}

int CDC::SetBkMode(int mode) {
    const int old = bkMode_;
    bkMode_ = mode;
    entries_.push_back(std::wstring(L"SetBkMode ") + (mode == TRANSPARENT ? L"transparent" : L"opaque"));
    return old;
}

HBRUSH CDC::SelectObject(HBRUSH brush) {
    const HBRUSH old = brush_;
    brush_ = brush;
    brushObject_ = nullptr;
    entries_.push_back(L"SelectObject brush " + BrushText(brush));
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = brushObject_;
    SelectObject(brush ? brush->GetSafeHandle() : nullptr);
    brushObject_ = brush;
    return old;
}

void CDC::FillRect(const RECT& rect, HBRUSH brush) {
    entries_.push_back(L"FillRect " + RectText(rect) + L" " + BrushText(brush));
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
    bkColor_ = color;
    entries_.push_back(L"FillSolidRect " + RectText(rect) + L" " + ColorText(color));
}

void CDC::FrameRect(const RECT& rect, HBRUSH brush) {
    entries_.push_back(L"FrameRect " + RectText(rect) + L" " + BrushText(brush));
}

void CDC::Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    entries_.push_back(L"Draw3dRect " + RectText(rect) + L" " + ColorText(topLeft) + L" " + ColorText(bottomRight));
}

void CDC::Rectangle(const RECT& rect) {
    entries_.push_back(L"Rectangle " + RectText(rect) + L" " + BrushText(brush_));
}

int CDC::DrawText(const std::wstring& text, const RECT& rect, unsigned format) {
    (void)format;
    entries_.push_back(L"DrawText " + RectText(rect) + L" \"" + text + L"\"");
    return rect.Height();
}

bool CDC::TextOut(int x, int y, const std::wstring& text) {
    entries_.push_back(FormatW(L"TextOut %d,%d \"", x, y) + text + L"\"");
    return true;
}

// ---------------------------------------------------------------- CWnd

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

// ---------------------------------------------------------------- controls

int CButton::GetCheck() const { return state_ ? state_->check : 0; }

void CButton::SetCheck(int check) {
    if (!state_ || state_->check == check) return;
    state_->check = check;
    Touch();
}

unsigned CButton::GetButtonStyle() const { return state_ ? (state_->style & BS_TYPEMASK) : 0; }

void CEdit::SetLimitText(int max) {
    if (state_) state_->limitText = max < 0 ? 0 : max;
}

int CEdit::GetLimitText() const { return state_ ? state_->limitText : 0; }

BOOL CEdit::SetReadOnly(BOOL readOnly) { return ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0); }

int CComboBox::AddString(const std::wstring& text) {
    if (!state_) return CB_ERR;
    const int i = ListAdd(*state_, text, (state_->style & CBS_SORT) != 0);
    Touch();
    return i;
}

int CComboBox::InsertString(int index, const std::wstring& text) {
    if (!state_) return CB_ERR;
    const int i = ListInsert(*state_, index, text);
    if (i != CB_ERR) Touch();
    return i;
}

int CComboBox::DeleteString(int index) {
    if (!state_) return CB_ERR;
    const bool wasSelected = state_->selection == index;
    const int n = ListDelete(*state_, index);
    if (n != CB_ERR) {
        if (wasSelected) state_->text.clear();
        Touch();
    }
    return n;
}

void CComboBox::ResetContent() {
    if (!state_ || (state_->items.empty() && state_->selection < 0 && state_->text.empty())) return;
    state_->items.clear();
    state_->selection = -1;
    state_->text.clear();
    Touch();
}

int CComboBox::GetCount() const { return state_ ? static_cast<int>(state_->items.size()) : CB_ERR; }
int CComboBox::GetCurSel() const { return state_ ? state_->selection : CB_ERR; }

int CComboBox::SetCurSel(int index) {
    if (!state_) return CB_ERR;
    const int sel = InRange(*state_, index) ? index : -1;
    const std::wstring text = sel >= 0 ? state_->items[static_cast<size_t>(sel)].text : std::wstring();
    if (sel != state_->selection || text != state_->text) {
        state_->selection = sel;
        state_->text = text;
        Touch();
    }
    return sel >= 0 ? sel : CB_ERR;
}

int CComboBox::GetLBText(int index, std::wstring& text) const {
    text.clear();
    if (!state_ || !InRange(*state_, index)) return CB_ERR;
    text = state_->items[static_cast<size_t>(index)].text;
    return static_cast<int>(text.size());
}

std::wstring CComboBox::GetLBText(int index) const {
    std::wstring text;
    GetLBText(index, text);
    return text;
}

int CComboBox::GetLBTextLen(int index) const {
    std::wstring text;
    return GetLBText(index, text);
}

int CComboBox::FindStringExact(int start, const std::wstring& text) const {
    return state_ ? ListFindExact(*state_, start, text) : CB_ERR;
}

int CComboBox::SetItemData(int index, uintptr_t data) {
    if (!state_ || !InRange(*state_, index)) return CB_ERR;
    state_->items[static_cast<size_t>(index)].data = data;
    return 0;
}

uintptr_t CComboBox::GetItemData(int index) const {
    if (!state_ || !InRange(*state_, index)) return static_cast<uintptr_t>(CB_ERR);
    return state_->items[static_cast<size_t>(index)].data;
}

int CListBox::AddString(const std::wstring& text) {
    if (!state_) return LB_ERR;
    const int i = ListAdd(*state_, text, (state_->style & LBS_SORT) != 0);
    Touch();
    return i;
}

int CListBox::InsertString(int index, const std::wstring& text) {
    if (!state_) return LB_ERR;
    const int i = ListInsert(*state_, index, text);
    if (i != LB_ERR) Touch();
    return i;
}

int CListBox::DeleteString(int index) {
    if (!state_) return LB_ERR;
    const int n = ListDelete(*state_, index);
    if (n != LB_ERR) Touch();
    return n;
}

void CListBox::ResetContent() {
    if (!state_ || (state_->items.empty() && state_->selection < 0)) return;
    state_->items.clear();
    state_->selection = -1;
    Touch();
}

int CListBox::GetCount() const { return state_ ? static_cast<int>(state_->items.size()) : LB_ERR; }
int CListBox::GetCurSel() const { return state_ ? state_->selection : LB_ERR; }

int CListBox::SetCurSel(int index) {
    if (!state_) return LB_ERR;
    const int sel = InRange(*state_, index) ? index : -1;
    if (sel != state_->selection) {
        state_->selection = sel;
        Touch();
    }
    return sel >= 0 ? sel : LB_ERR;
}

int CListBox::GetText(int index, std::wstring& text) const {
    text.clear();
    if (!state_ || !InRange(*state_, index)) return LB_ERR;
    text = state_->items[static_cast<size_t>(index)].text;
    return static_cast<int>(text.size());
}

std::wstring CListBox::GetText(int index) const {
    std::wstring text;
    GetText(index, text);
    return text;
}

int CListBox::GetTextLen(int index) const {
    std::wstring text;
    return GetText(index, text);
}

int CListBox::FindStringExact(int start, const std::wstring& text) const {
    return state_ ? ListFindExact(*state_, start, text) : LB_ERR;
}

int CListBox::SetItemData(int index, uintptr_t data) {
    if (!state_ || !InRange(*state_, index)) return LB_ERR;
    state_->items[static_cast<size_t>(index)].data = data;
    return 0;
}

uintptr_t CListBox::GetItemData(int index) const {
    if (!state_ || !InRange(*state_, index)) return static_cast<uintptr_t>(LB_ERR);
    return state_->items[static_cast<size_t>(index)].data;
}

int CListBox::GetSel(int index) const {
    if (!state_ || !InRange(*state_, index)) return LB_ERR;
    if (state_->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
        return (state_->items[static_cast<size_t>(index)].state & 1) ? 1 : 0;
    return state_->selection == index ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
    if (!state_ || !(state_->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))) return LB_ERR;
    if (index != -1 && !InRange(*state_, index)) return LB_ERR;
    for (size_t i = 0; i < state_->items.size(); ++i) {
        if (index != -1 && static_cast<int>(i) != index) continue;
        if (select) state_->items[i].state |= 1;
        else state_->items[i].state &= ~1u;
    }
    Touch();
    return 0;
}

int CListBox::GetSelCount() const {
    if (!state_ || !(state_->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))) return LB_ERR;
    int n = 0;
    for (const ListItem& item : state_->items) n += (item.state & 1) ? 1 : 0;
    return n;
}

uint32_t CListCtrl::SetExtendedStyle(uint32_t style) {
    if (!state_) return 0;
    const uint32_t old = state_->extendedStyle;
    state_->extendedStyle = style;
    if (old != style) Touch();
    return old;
}

uint32_t CListCtrl::GetExtendedStyle() const { return state_ ? state_->extendedStyle : 0; }

int CListCtrl::InsertColumn(int col, const std::wstring& heading, int format, int width, int subItem) {
    (void)subItem;
    if (!state_ || col < 0) return -1;
    auto& cols = state_->columns;
    const size_t at = std::min(static_cast<size_t>(col), cols.size());
    cols.insert(cols.begin() + static_cast<std::ptrdiff_t>(at), ListColumn{heading, format, width < 0 ? 0 : width});
    Touch();
    return static_cast<int>(at);
}

BOOL CListCtrl::DeleteColumn(int col) {
    if (!state_ || col < 0 || col >= static_cast<int>(state_->columns.size())) return FALSE;
    state_->columns.erase(state_->columns.begin() + col);
    Touch();
    return TRUE;
}

int CListCtrl::GetColumnCount() const { return state_ ? static_cast<int>(state_->columns.size()) : 0; }

BOOL CListCtrl::SetColumnWidth(int col, int width) {
    if (!state_ || col < 0 || col >= static_cast<int>(state_->columns.size())) return FALSE;
    state_->columns[static_cast<size_t>(col)].width = width;
    Touch();
    return TRUE;
}

int CListCtrl::GetColumnWidth(int col) const {
    if (!state_ || col < 0 || col >= static_cast<int>(state_->columns.size())) return 0;
    return state_->columns[static_cast<size_t>(col)].width;
}

int CListCtrl::InsertItem(int index, const std::wstring& text) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = text.c_str();
    return InsertItem(item);
}

int CListCtrl::InsertItem(const LVITEM& item) {
    if (!state_ || item.iItem < 0 || item.iSubItem != 0) return -1;
    auto& items = state_->items;
    const size_t at = std::min(static_cast<size_t>(item.iItem), items.size());
    ListItem entry;
    if ((item.mask & LVIF_TEXT) && item.pszText) entry.text = item.pszText;
    if (item.mask & LVIF_PARAM) entry.data = static_cast<uintptr_t>(item.lParam);
    if (item.mask & LVIF_STATE) entry.state = item.state & item.stateMask;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    if (state_->selection >= static_cast<int>(at)) ++state_->selection;
    Touch();
    return static_cast<int>(at);
}

BOOL CListCtrl::SetItemText(int item, int subItem, const std::wstring& text) {
    if (!state_ || !InRange(*state_, item) || subItem < 0) return FALSE;
    ListItem& entry = state_->items[static_cast<size_t>(item)];
    if (subItem > 0 && entry.sub.size() < static_cast<size_t>(subItem)) entry.sub.resize(static_cast<size_t>(subItem));
    std::wstring& slot = subItem == 0 ? entry.text : entry.sub[static_cast<size_t>(subItem - 1)];
    if (slot != text) {
        slot = text;
        Touch();
    }
    return TRUE;
}

std::wstring CListCtrl::GetItemText(int item, int subItem) const {
    if (!state_ || !InRange(*state_, item) || subItem < 0) return {};
    const ListItem& entry = state_->items[static_cast<size_t>(item)];
    if (subItem == 0) return entry.text;
    return static_cast<size_t>(subItem) <= entry.sub.size() ? entry.sub[static_cast<size_t>(subItem - 1)]
                                                           : std::wstring();
}

BOOL CListCtrl::DeleteItem(int item) {
    if (!state_ || !InRange(*state_, item)) return FALSE;
    state_->items.erase(state_->items.begin() + item);
    if (state_->selection == item) state_->selection = -1;
    else if (state_->selection > item) --state_->selection;
    Touch();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    if (!state_) return FALSE;
    if (!state_->items.empty()) {
        state_->items.clear();
        state_->selection = -1;
        Touch();
    }
    return TRUE;
}

int CListCtrl::GetItemCount() const { return state_ ? static_cast<int>(state_->items.size()) : 0; }

BOOL CListCtrl::SetItemData(int item, uintptr_t data) {
    if (!state_ || !InRange(*state_, item)) return FALSE;
    state_->items[static_cast<size_t>(item)].data = data;
    return TRUE;
}

uintptr_t CListCtrl::GetItemData(int item) const {
    if (!state_ || !InRange(*state_, item)) return 0;
    return state_->items[static_cast<size_t>(item)].data;
}

BOOL CListCtrl::SetItemState(int item, unsigned state, unsigned mask) {
    if (!state_ || (item != -1 && !InRange(*state_, item))) return FALSE;
    const bool single = (state_->style & LVS_SINGLESEL) != 0;
    for (int i = 0; state_ && i < GetItemCount(); ++i) {
        if (item != -1 && i != item) continue;
        const unsigned next = (state_->items[static_cast<size_t>(i)].state & ~mask) | (state & mask);
        if (single && (next & LVIS_SELECTED)) {
            for (int k = 0; state_ && k < GetItemCount(); ++k)
                if (k != i && (state_->items[static_cast<size_t>(k)].state & LVIS_SELECTED))
                    ChangeItemState(k, state_->items[static_cast<size_t>(k)].state & ~LVIS_SELECTED);
        }
        if (state_ && InRange(*state_, i)) ChangeItemState(i, next);
    }
    return TRUE;
}

unsigned CListCtrl::GetItemState(int item, unsigned mask) const {
    if (!state_ || !InRange(*state_, item)) return 0;
    return state_->items[static_cast<size_t>(item)].state & mask;
}

unsigned CListCtrl::GetSelectedCount() const {
    if (!state_) return 0;
    unsigned n = 0;
    for (const ListItem& item : state_->items) n += (item.state & LVIS_SELECTED) ? 1 : 0;
    return n;
}

int CListCtrl::GetNextItem(int start, unsigned flags) const {
    if (!state_) return -1;
    for (int i = start < 0 ? 0 : start + 1; i < GetItemCount(); ++i) {
        if ((flags & LVNI_SELECTED) && !(state_->items[static_cast<size_t>(i)].state & LVIS_SELECTED)) continue;
        return i;
    }
    return -1;
}

int CListCtrl::GetSelectionMark() const { return state_ ? state_->selection : -1; }

int CListCtrl::SetSelectionMark(int item) {
    if (!state_) return -1;
    const int old = state_->selection;
    state_->selection = item;
    return old;
}

int CTabCtrl::InsertItem(int index, const std::wstring& text) {
    if (!state_ || index < 0) return -1;
    const size_t at = std::min(static_cast<size_t>(index), state_->items.size());
    state_->items.insert(state_->items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, {}, 0, 0});
    if (state_->selection < 0) state_->selection = 0;  // the first tab is selected
    else if (state_->selection >= static_cast<int>(at)) ++state_->selection;
    Touch();
    return static_cast<int>(at);
}

BOOL CTabCtrl::DeleteItem(int index) {
    if (!state_ || !InRange(*state_, index)) return FALSE;
    ListDelete(*state_, index);
    Touch();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    if (!state_) return FALSE;
    state_->items.clear();
    state_->selection = -1;
    Touch();
    return TRUE;
}

int CTabCtrl::GetItemCount() const { return state_ ? static_cast<int>(state_->items.size()) : 0; }
int CTabCtrl::GetCurSel() const { return state_ ? state_->selection : -1; }

int CTabCtrl::SetCurSel(int index) {
    if (!state_ || !InRange(*state_, index)) return -1;
    const int old = state_->selection;
    if (old != index) {
        state_->selection = index;
        Touch();
    }
    return old;
}

std::wstring CTabCtrl::GetItemText(int index) const {
    return state_ && InRange(*state_, index) ? state_->items[static_cast<size_t>(index)].text : std::wstring();
}

BOOL CTabCtrl::SetItemText(int index, const std::wstring& text) {
    if (!state_ || !InRange(*state_, index)) return FALSE;
    state_->items[static_cast<size_t>(index)].text = text;
    Touch();
    return TRUE;
}

void CSliderCtrl::SetRange(int min, int max, BOOL redraw) {
    if (!state_) return;
    state_->rangeMin = min;
    state_->rangeMax = max;
    state_->pos = Clamp(state_->pos, min, max);
    Touch();
    if (redraw) UpdateWindow();
}

void CSliderCtrl::SetRangeMin(int min, BOOL redraw) { SetRange(min, GetRangeMax(), redraw); }
void CSliderCtrl::SetRangeMax(int max, BOOL redraw) { SetRange(GetRangeMin(), max, redraw); }

void CSliderCtrl::GetRange(int& min, int& max) const {
    min = GetRangeMin();
    max = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const { return state_ ? state_->rangeMin : 0; }
int CSliderCtrl::GetRangeMax() const { return state_ ? state_->rangeMax : 0; }

void CSliderCtrl::SetPos(int pos) {
    if (!state_) return;
    pos = Clamp(pos, state_->rangeMin, state_->rangeMax);
    if (pos == state_->pos) return;
    state_->pos = pos;
    Touch();
}

int CSliderCtrl::GetPos() const { return state_ ? state_->pos : 0; }

void CSliderCtrl::SetTicFreq(int freq) {
    if (state_) state_->ticFrequency = freq;
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (!state_) return;
    state_->rangeMin = lower;
    state_->rangeMax = upper;
    state_->pos = Clamp(state_->pos, lower, upper);
    Touch();
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    lower = state_ ? state_->rangeMin : 0;
    upper = state_ ? state_->rangeMax : 0;
}

int CSpinButtonCtrl::SetPos32(int pos) {
    if (!state_) return 0;
    const int old = state_->pos;
    state_->pos = Clamp(pos, state_->rangeMin, state_->rangeMax);
    if (state_->pos != old) Touch();
    if ((state_->style & UDS_SETBUDDYINT) && state_->buddy) state_->buddy->SetWindowText(std::to_wstring(state_->pos));
    return old;
}

int CSpinButtonCtrl::GetPos32() const { return state_ ? state_->pos : 0; }

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    if (!state_) return nullptr;
    CWnd* old = state_->buddy;
    state_->buddy = buddy;
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return state_ ? state_->buddy : nullptr; }

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (!state_) return;
    state_->rangeMin = lower;
    state_->rangeMax = upper;
    state_->pos = Clamp(state_->pos, lower, upper);
    Touch();
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    lower = state_ ? state_->rangeMin : 0;
    upper = state_ ? state_->rangeMax : 0;
}

int CProgressCtrl::SetPos(int pos) {
    if (!state_) return 0;
    const int old = state_->pos;
    state_->pos = Clamp(pos, state_->rangeMin, state_->rangeMax);
    if (old != state_->pos) Touch();
    return old;
}

int CProgressCtrl::GetPos() const { return state_ ? state_->pos : 0; }

int CProgressCtrl::SetStep(int step) {
    if (!state_) return 0;
    const int old = state_->step;
    state_->step = step;
    return old;
}

int CProgressCtrl::StepIt() {
    if (!state_) return 0;
    const int old = state_->pos;
    int next = old + state_->step;
    if (next > state_->rangeMax) next = state_->rangeMin;  // starts over
    state_->pos = next;
    Touch();
    return old;
}

// ---------------------------------------------------------------- data exchange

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

// ---------------------------------------------------------------- CDialog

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

bool CDialog::SetText(int controlId, const std::wstring& text) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c) return false;
    const WndState& s = *c->State();
    const bool edit = IsEdit(s) && !(s.style & ES_READONLY);
    const bool comboEdit = IsCombo(s) && !IsDropDownList(s);
    if (!edit && !comboEdit) return false;
    const uint32_t style = s.style;
    const int limit = s.limitText;
    MoveFocusTo(c);
    if (!state_ || GetDlgItem(controlId) != c) return AfterAct(), true;
    std::wstring typed = text;
    if (edit && (style & ES_NUMBER))  // the edit takes digits only
        typed.erase(std::remove_if(typed.begin(), typed.end(), [](wchar_t ch) { return ch < L'0' || ch > L'9'; }),
                    typed.end());
    if (limit > 0 && typed.size() > static_cast<size_t>(limit)) typed.resize(static_cast<size_t>(limit));
    c->SetWindowText(typed);
    c->NotifyParentCommand(edit ? EN_CHANGE : CBN_EDITCHANGE);
    AfterAct();
    return true;
}

bool CDialog::Click(int controlId) {
    ModuleStateGuard guard;
    if (controlId == IDCANCEL && !GetDlgItem(IDCANCEL)) {  // Escape
        if (!state_ || (modal_ && ended_) || !(state_->style & WS_VISIBLE) || (state_->style & WS_DISABLED))
            return false;
        DispatchCommand(IDCANCEL, BN_CLICKED);
        AfterAct();
        return true;
    }
    CWnd* c = ActTarget(controlId);
    if (!c) return false;
    const WndState& s = *c->State();
    if (IsStatic(s) && (s.style & SS_NOTIFY)) {
        c->NotifyParentCommand(STN_CLICKED);
        AfterAct();
        return true;
    }
    if (!IsButton(s)) return false;
    const uint32_t type = s.style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) return false;
    MoveFocusTo(c);
    if (!state_ || GetDlgItem(controlId) != c) return AfterAct(), true;
    if (type == BS_AUTOCHECKBOX) {
        CheckDlgButton(controlId, c->State()->check ? 0 : 1);
    } else if (type == BS_AUTO3STATE) {
        CheckDlgButton(controlId, static_cast<unsigned>((c->State()->check + 1) % 3));
    } else if (type == BS_AUTORADIOBUTTON) {
        // The other radio buttons of its group are unchecked.
        const auto at = std::find(children_.begin(), children_.end(), c);
        auto first = at;
        while (first != children_.begin() && !((*first)->State()->style & WS_GROUP)) --first;
        for (auto k = first; k != children_.end(); ++k) {
            if (k != first && ((*k)->State()->style & WS_GROUP)) break;
            if (IsRadio(*(*k)->State())) CheckDlgButton((*k)->GetDlgCtrlID(), *k == c ? 1 : 0);
        }
    }
    c->NotifyParentCommand(BN_CLICKED);
    AfterAct();
    return true;
}

bool CDialog::SetCheck(int controlId, int state) {
    uint32_t type = 0;
    {
        ModuleStateGuard guard;
        CWnd* c = ActTarget(controlId);
        if (!c || !IsButton(*c->State())) return false;
        if (c->State()->check == state) return true;
        type = c->State()->style & BS_TYPEMASK;
    }
    const bool automatic = type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
    for (int i = 0; i < 3; ++i) {
        if (!Click(controlId)) return false;
        const CWnd* c = GetDlgItem(controlId);
        if (!automatic || !c || c->State()->check == state) break;
    }
    return true;
}

bool CDialog::Select(int controlId, int index) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c) return false;
    const WndState& s = *c->State();
    if (!InRange(s, index)) return false;
    const auto alive = [this, controlId, c] { return state_ && GetDlgItem(controlId) == c; };
    if (IsCombo(s)) {
        MoveFocusTo(c);
        if (alive()) c->NotifyParentCommand(CBN_DROPDOWN);
        if (alive()) static_cast<CComboBox*>(c)->SetCurSel(index);
        for (int code : {CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP})
            if (alive()) c->NotifyParentCommand(code);
    } else if (IsListBox(s)) {
        MoveFocusTo(c);
        if (alive()) {
            auto* list = static_cast<CListBox*>(c);
            if (c->State()->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
                list->SetSel(index, list->GetSel(index) ? FALSE : TRUE);
            list->SetCurSel(index);
            c->NotifyParentCommand(LBN_SELCHANGE);
        }
    } else if (IsTab(s)) {
        MoveFocusTo(c);
        // TCN_SELCHANGING answered non-zero: the dialog keeps the tab.
        if (alive() && index != c->State()->selection && c->NotifyParent(TCN_SELCHANGING) == 0 && alive()) {
            static_cast<CTabCtrl*>(c)->SetCurSel(index);
            c->NotifyParent(TCN_SELCHANGE);
        }
    } else if (IsListView(s)) {
        MoveFocusTo(c);
        constexpr unsigned kMark = LVIS_SELECTED | LVIS_FOCUSED;
        for (int i = 0; alive() && i < static_cast<int>(c->State()->items.size()); ++i)
            if (i != index) c->ChangeItemState(i, c->State()->items[static_cast<size_t>(i)].state & ~kMark);
        if (alive() && InRange(*c->State(), index)) {
            c->ChangeItemState(index, c->State()->items[static_cast<size_t>(index)].state | kMark);
            if (alive()) c->State()->selection = index;
        }
        if (alive()) {
            NMITEMACTIVATE nm;
            nm.iItem = index;
            c->NotifyParent(NM_CLICK, &nm.hdr);
        }
    } else {
        return false;
    }
    AfterAct();
    return true;
}

bool CDialog::SetPos(int controlId, int pos) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c) return false;
    const auto alive = [this, controlId, c] { return state_ && GetDlgItem(controlId) == c; };
    if (IsTrackbar(*c->State())) {
        MoveFocusTo(c);
        if (!alive()) return AfterAct(), true;
        static_cast<CSliderCtrl*>(c)->SetPos(pos);
        const int now = c->State()->pos;
        const bool vertical = (c->State()->style & TBS_VERT) != 0;
        for (unsigned code : {TB_THUMBPOSITION, TB_ENDTRACK}) {
            if (!alive()) break;
            if (vertical) OnVScroll(code, now, c);
            else OnHScroll(code, now, c);
        }
    } else if (IsUpDown(*c->State())) {
        const WndState& s = *c->State();
        const int old = s.pos;
        const int target = Clamp(pos, s.rangeMin, s.rangeMax);
        if (target != old) {
            NMUPDOWN nm;
            nm.iPos = old;
            nm.iDelta = target - old;
            // UDN_DELTAPOS answered non-zero: the position stays.
            if (c->NotifyParent(UDN_DELTAPOS, &nm.hdr) == 0 && alive()) {
                static_cast<CSpinButtonCtrl*>(c)->SetPos32(old + nm.iDelta);
                const int now = c->State()->pos;
                const bool horizontal = (c->State()->style & 0x40u) != 0;  // UDS_HORZ
                for (unsigned code : {SB_THUMBPOSITION, SB_ENDSCROLL}) {
                    if (!alive()) break;
                    if (horizontal) OnHScroll(code, now, c);
                    else OnVScroll(code, now, c);
                }
            }
        }
    } else {
        return false;
    }
    AfterAct();
    return true;
}

bool CDialog::Help(int controlId, int x, int y) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c) return false;
    HELPINFO info;
    info.iCtrlId = controlId;
    info.hItemHandle = c->GetSafeHwnd();
    info.MousePos = POINT{x, y};
    OnHelpInfo(info);
    AfterAct();
    return true;
}

bool CDialog::Notify(int controlId, int code) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c) return false;
    if (code >= 0) {
        c->NotifyParentCommand(code);
    } else {
        NMITEMACTIVATE nm;
        nm.iItem = IsListView(*c->State()) ? c->State()->selection : -1;
        c->NotifyParent(code, &nm.hdr);
    }
    AfterAct();
    return true;
}

bool CDialog::Scroll(int controlId) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c || !IsListView(*c->State())) return false;
    c->NotifyParent(LVN_ENDSCROLL);
    AfterAct();
    return true;
}

CWnd* AfxGetMainWnd() { return nullptr; }

// ---------------------------------------------------------------- others

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defExt, const wchar_t* fileName, unsigned flags,
                         const wchar_t* filter, CWnd* parent)
    : open_(openFileDialog != FALSE),
      defExt_(defExt ? defExt : L""),
      fileName_(fileName ? fileName : L""),
      filter_(filter ? filter : L"") {
    (void)flags;
    (void)parent;
}

intptr_t CFileDialog::DoModal() {
    ui::Driver* driver = GetUiDriver();
    std::wstring path;
    if (!driver || !driver->FileDialog(open_, defExt_, fileName_, filter_, path)) return IDCANCEL;
    path_ = path;
    return IDOK;
}

std::wstring CFileDialog::GetFileName() const {
    const size_t slash = path_.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path_ : path_.substr(slash + 1);
}

std::wstring CFileDialog::GetFileExt() const {
    const std::wstring name = GetFileName();
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

std::wstring CFileDialog::GetFileTitle() const {
    const std::wstring name = GetFileName();
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

void HtmlHelpTextPopup(const std::wstring& text, int x, int y) {
    if (ui::Driver* driver = GetUiDriver()) {
        driver->HelpPopup(text, x, y);
        return;
    }
    std::fprintf(stderr, "help: %s\n", PathToNative(text).c_str());
}

}  // namespace calvane::platform
