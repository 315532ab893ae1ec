// Combo boxes and list boxes.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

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

void CComboBox::ShowDropDown(BOOL show) {
    if (!state_ || state_->dropped == (show != FALSE)) return;
    state_->dropped = show != FALSE;
    NotifyParentCommand(show ? CBN_DROPDOWN : CBN_CLOSEUP);
}

BOOL CComboBox::GetDroppedState() const { return state_ && state_->dropped ? TRUE : FALSE; }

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

}  // namespace calvane::platform
