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

}  // namespace calvane::platform
