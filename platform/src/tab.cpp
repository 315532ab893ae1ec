// The tab control.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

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

}  // namespace calvane::platform
