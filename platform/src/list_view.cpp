// The list view.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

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
    if (entry.state & LVIS_SELECTED) state_->itemsMaySelect = true;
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
        state_->itemsMaySelect = false;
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
    if ((flags & LVNI_SELECTED) && !state_->itemsMaySelect) return -1;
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

namespace {

constexpr int kHeaderHeight = 24;
constexpr int kRowHeight = 17;

int HeaderHeight(const WndState& s) { return (s.style & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight; }

int PerPage(const WndState& s) {
    const int n = (s.rect.Height() - HeaderHeight(s)) / kRowHeight;
    return n > 0 ? n : 0;
}

// The left and right edges of a column (column 0 alone when there are none).
void ColumnEdges(const WndState& s, int column, int& left, int& right) {
    left = 0;
    for (int k = 0; k < column && k < static_cast<int>(s.columns.size()); ++k) left += s.columns[static_cast<size_t>(k)].width;
    right = left + (column < static_cast<int>(s.columns.size()) ? s.columns[static_cast<size_t>(column)].width
                                                                 : s.rect.Width());
}

// How far the list is scrolled sideways (its horizontal scroll bar), in pixels.
int ScrollX(const WndState& s) { return s.scroll[SB_HORZ].nPos; }

int TotalWidth(const WndState& s) {
    int w = 0;
    for (const ListColumn& c : s.columns) w += c.width;
    return s.columns.empty() ? s.rect.Width() : w;
}

}  // namespace

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOk) {
    (void)partialOk;
    if (!state_ || !InRange(*state_, item)) return FALSE;
    const int per = std::max(1, PerPage(*state_));
    int top = state_->topIndex;
    if (item < top) top = item;
    else if (item >= top + per) top = item - per + 1;
    if (top != state_->topIndex) {
        state_->topIndex = top;
        Touch();
    }
    return TRUE;
}

int CListCtrl::GetTopIndex() const {
    if (!state_) return 0;
    const int n = GetItemCount();
    return n == 0 ? 0 : std::min(state_->topIndex, n - 1);
}

int CListCtrl::GetCountPerPage() const { return state_ ? PerPage(*state_) : 0; }

BOOL CListCtrl::GetItemRect(int item, RECT* rect, unsigned code) const {
    if (!state_ || !rect || !InRange(*state_, item)) return FALSE;
    const int top = HeaderHeight(*state_) + (item - GetTopIndex()) * kRowHeight;
    int left = 0, right = TotalWidth(*state_);
    if (code == LVIR_LABEL || code == LVIR_ICON) ColumnEdges(*state_, 0, left, right);
    const int x = ScrollX(*state_);
    *rect = RECT{left - x, top, right - x, top + kRowHeight};
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, unsigned code, RECT& rect) const {
    if (!state_ || !InRange(*state_, item) || subItem < 0) return FALSE;
    if (!state_->columns.empty() && subItem >= static_cast<int>(state_->columns.size())) return FALSE;
    // Column 0's bounds are the whole row, as the platform answers them.
    if (subItem == 0 && code == LVIR_BOUNDS) return GetItemRect(item, &rect, LVIR_BOUNDS);
    RECT row;
    GetItemRect(item, &row, LVIR_BOUNDS);
    int left = 0, right = 0;
    ColumnEdges(*state_, subItem, left, right);
    const int x = ScrollX(*state_);
    rect = RECT{left - x, row.top, right - x, row.bottom};
    return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    if (!info) return -1;
    info->iItem = -1;
    info->iSubItem = 0;
    info->flags = LVHT_NOWHERE;
    if (!state_) return -1;
    const WndState& s = *state_;
    const POINT p = info->pt;
    if (p.x < 0 || p.x >= s.rect.Width() || p.y < HeaderHeight(s) || p.y >= s.rect.Height()) {
        if (p.y < HeaderHeight(s)) info->flags = LVHT_ABOVE;
        return -1;
    }
    const int row = GetTopIndex() + (p.y - HeaderHeight(s)) / kRowHeight;
    const int x = p.x + ScrollX(s);  // in the columns' own coordinates
    if (row >= GetItemCount() || x >= TotalWidth(s)) return -1;
    int column = 0;
    for (int k = 0; k < static_cast<int>(s.columns.size()); ++k) {
        int left = 0, right = 0;
        ColumnEdges(s, k, left, right);
        if (x >= left && x < right) column = k;
    }
    info->iItem = row;
    info->iSubItem = column;
    info->flags = LVHT_ONITEMLABEL;
    return row;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    const int row = SubItemHitTest(info);
    if (info) info->iSubItem = 0;
    return row;
}

int CListCtrl::HitTest(POINT point, unsigned* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    const int row = HitTest(&info);
    if (flags) *flags = info.flags;
    return row;
}

namespace detail {

void ListViewCustomDraw(CWnd& list, CDC& dc) {
    WndState* s = list.State();
    const auto alive = [&list, s] { return list.State() == s; };
    const COLORREF defText = GetSysColor(COLOR_WINDOWTEXT), defBack = GetSysColor(COLOR_WINDOW);
    auto& view = static_cast<CListCtrl&>(list);
    std::vector<ui::ControlInfo::CellColour> colours;

    NMLVCUSTOMDRAW nm;
    nm.nmcd.dc = &dc;
    list.GetClientRect(&nm.nmcd.rc);
    nm.nmcd.dwDrawStage = CDDS_PREPAINT;
    const LRESULT answer = list.NotifyParent(NM_CUSTOMDRAW, &nm.nmcd.hdr);
    if (!alive()) return;
    if (!(answer & CDRF_SKIPDEFAULT) && (answer & CDRF_NOTIFYITEMDRAW)) {
        const int first = view.GetTopIndex();
        const int last = std::min(view.GetItemCount(), first + view.GetCountPerPage());
        const int columns = std::max(1, view.GetColumnCount());
        for (int row = first; row < last && alive(); ++row) {
            const ListItem& item = s->items[static_cast<size_t>(row)];
            NMLVCUSTOMDRAW rowNm;
            rowNm.nmcd.dc = &dc;
            rowNm.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            rowNm.nmcd.dwItemSpec = static_cast<uintptr_t>(row);
            rowNm.nmcd.uItemState = ((item.state & LVIS_SELECTED) ? CDIS_SELECTED : 0) |
                                    ((item.state & LVIS_FOCUSED) ? CDIS_FOCUS : 0);
            rowNm.nmcd.lItemlParam = static_cast<intptr_t>(item.data);
            view.GetItemRect(row, &rowNm.nmcd.rc, LVIR_BOUNDS);
            rowNm.clrText = defText;
            rowNm.clrTextBk = defBack;
            const LRESULT rowAnswer = list.NotifyParent(NM_CUSTOMDRAW, &rowNm.nmcd.hdr);
            if (!alive() || !InRange(*s, row)) break;
            if (rowAnswer & CDRF_SKIPDEFAULT) continue;
            for (int col = 0; col < columns && alive(); ++col) {
                COLORREF text = rowNm.clrText, back = rowNm.clrTextBk;
                if (rowAnswer & CDRF_NOTIFYSUBITEMDRAW) {
                    NMLVCUSTOMDRAW cell = rowNm;
                    cell.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
                    cell.iSubItem = col;
                    view.GetSubItemRect(row, col, LVIR_LABEL, cell.nmcd.rc);
                    const LRESULT cellAnswer = list.NotifyParent(NM_CUSTOMDRAW, &cell.nmcd.hdr);
                    if (!alive() || !InRange(*s, row)) break;
                    if (cellAnswer & CDRF_SKIPDEFAULT) continue;
                    text = cell.clrText;
                    back = cell.clrTextBk;
                }
                if (text == CLR_DEFAULT) text = defText;
                if (back == CLR_DEFAULT) back = defBack;
                if (text != defText || back != defBack) colours.push_back({row, col, text, back});
            }
            if (alive() && (rowAnswer & CDRF_NOTIFYPOSTPAINT)) {
                rowNm.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
                list.NotifyParent(NM_CUSTOMDRAW, &rowNm.nmcd.hdr);
            }
        }
    }
    if (alive() && (answer & CDRF_NOTIFYPOSTPAINT)) {
        nm.nmcd.dwDrawStage = CDDS_POSTPAINT;
        list.NotifyParent(NM_CUSTOMDRAW, &nm.nmcd.hdr);
    }
    if (alive()) s->colours = std::move(colours);
}

}  // namespace detail

}  // namespace calvane::platform
