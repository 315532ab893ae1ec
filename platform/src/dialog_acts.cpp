// The tuner's acts on a dialog, as the UI driver plays them.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

namespace {
// A click's selection in a list view: the row alone, or with Ctrl its
// selection toggled (multiple-selection lists); the row gets the focus mark.
template <class Alive>
void SelectRow(CWnd& list, int row, unsigned keys, const Alive& alive) {
    WndState* s = list.State();
    constexpr unsigned kMark = LVIS_SELECTED | LVIS_FOCUSED;
    const bool toggle = (keys & ui::kKeyControl) && !(s->style & LVS_SINGLESEL);
    for (int i = 0; alive() && i < static_cast<int>(s->items.size()); ++i) {
        if (i == row) continue;
        const unsigned was = s->items[static_cast<size_t>(i)].state;
        list.ChangeItemState(i, toggle ? was & ~LVIS_FOCUSED : was & ~kMark);
    }
    if (!alive() || !InRange(*s, row)) return;
    const unsigned was = s->items[static_cast<size_t>(row)].state;
    const unsigned next = toggle ? ((was ^ LVIS_SELECTED) | LVIS_FOCUSED) : (was | kMark);
    list.ChangeItemState(row, next);
    if (alive()) s->selection = row;
}
}  // namespace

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
    if (!state_ || FindControl(controlId) != c) return AfterAct(), true;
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
    if (!state_ || FindControl(controlId) != c) return AfterAct(), true;
    CWnd* owner = c->parent_;  // this dialog or a child dialog of it
    if (type == BS_AUTOCHECKBOX) {
        owner->CheckDlgButton(controlId, c->State()->check ? 0 : 1);
    } else if (type == BS_AUTO3STATE) {
        owner->CheckDlgButton(controlId, static_cast<unsigned>((c->State()->check + 1) % 3));
    } else if (type == BS_AUTORADIOBUTTON) {
        // The other radio buttons of its group are unchecked.
        const std::vector<CWnd*> siblings = owner->children_;
        const auto at = std::find(siblings.begin(), siblings.end(), c);
        auto first = at;
        while (first != siblings.begin() && !((*first)->State()->style & WS_GROUP)) --first;
        for (auto k = first; k != siblings.end(); ++k) {
            if (!(*k)->State()) continue;
            if (k != first && ((*k)->State()->style & WS_GROUP)) break;
            if (IsRadio(*(*k)->State())) owner->CheckDlgButton((*k)->GetDlgCtrlID(), *k == c ? 1 : 0);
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
        const CWnd* c = FindControl(controlId);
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
    const auto alive = [this, controlId, c] { return state_ && FindControl(controlId) == c; };
    if (IsCombo(s)) {
        MoveFocusTo(c);
        if (alive()) static_cast<CComboBox*>(c)->ShowDropDown(TRUE);
        if (alive()) static_cast<CComboBox*>(c)->SetCurSel(index);
        for (int code : {CBN_SELCHANGE, CBN_SELENDOK})
            if (alive()) c->NotifyParentCommand(code);
        if (alive()) static_cast<CComboBox*>(c)->ShowDropDown(FALSE);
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
        if (alive()) SelectRow(*c, index, 0, alive);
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
    const auto alive = [this, controlId, c] { return state_ && FindControl(controlId) == c; };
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

bool CDialog::Spin(int controlId, int delta) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c || !IsUpDown(*c->State())) return false;
    const auto alive = [this, controlId, c] { return state_ && FindControl(controlId) == c; };
    const WndState& s = *c->State();
    const int old = s.pos;
    NMUPDOWN nm;
    nm.iPos = old;
    nm.iDelta = delta;
    // Sent whatever the position and range; answered non-zero, the position stays.
    if (c->NotifyParent(UDN_DELTAPOS, &nm.hdr) == 0 && alive()) {
        const WndState& now = *c->State();
        const int lo = std::min(now.rangeMin, now.rangeMax), hi = std::max(now.rangeMin, now.rangeMax);
        // The proposed position (the handler may have changed the delta), kept in the range.
        long long target = static_cast<long long>(old) + nm.iDelta;
        if (target < lo || target > hi) {
            if (now.style & UDS_WRAP) target = target < lo ? hi : lo;
            else target = target < lo ? lo : hi;
        }
        if (static_cast<int>(target) != old) static_cast<CSpinButtonCtrl*>(c)->SetPos32(static_cast<int>(target));
        const int pos = c->State()->pos;
        const bool horizontal = (c->State()->style & UDS_HORZ) != 0;
        for (unsigned code : {SB_THUMBPOSITION, SB_ENDSCROLL}) {
            if (!alive()) break;
            if (horizontal) OnHScroll(code, pos, c);
            else OnVScroll(code, pos, c);
        }
    }
    AfterAct();
    return true;
}

bool CDialog::Focus(int controlId) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c) return false;
    MoveFocusTo(c);
    AfterAct();
    return true;
}

namespace {
// The centre of the shown part of a list-view cell, in the list's client
// area: the row is scrolled into view, and the list sideways (its horizontal
// bar, as the tuner would drag it) when the cell does not show in full.
POINT CellPoint(CWnd& list, int row, int column) {
    auto& view = static_cast<CListCtrl&>(list);
    view.EnsureVisible(row, FALSE);
    RECT r;
    view.GetSubItemRect(row, column, LVIR_LABEL, r);
    const int width = list.State()->rect.Width();
    if (r.left < 0 || r.right > width) {
        int total = 0;
        for (const ListColumn& c : list.State()->columns) total += c.width;
        SCROLLINFO bar;
        bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        bar.nMin = 0;
        bar.nMax = std::max(0, total - 1);
        bar.nPage = static_cast<unsigned>(std::max(0, width));
        bar.nPos = list.GetScrollPos(SB_HORZ) + r.left;  // the cell's left edge at the list's, as far as it goes
        list.SetScrollInfo(SB_HORZ, bar, TRUE);
        view.GetSubItemRect(row, column, LVIR_LABEL, r);
    }
    const int left = std::max<int>(r.left, 0), right = std::min<int>(r.right, width);
    return POINT{(left + right) / 2, (r.top + r.bottom) / 2};
}

void SetMessagePos(const CWnd& w, POINT client) {
    w.ClientToScreen(&client);
    g_messagePos = client;
}
}  // namespace

bool CDialog::ClickCell(int controlId, int row, int column, unsigned keys, bool twice) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c || !IsListView(*c->State()) || !InRange(*c->State(), row) || column < 0) return false;
    const int columns = static_cast<int>(c->State()->columns.size());
    if (column >= std::max(1, columns)) return false;
    const auto alive = [this, controlId, c] { return state_ && FindControl(controlId) == c; };
    const POINT pt = CellPoint(*c, row, column);
    // The click must land on that cell, as the list's own hit test finds it.
    LVHITTESTINFO hit;
    hit.pt = pt;
    if (static_cast<CListCtrl*>(c)->SubItemHitTest(&hit) != row || (columns > 0 && hit.iSubItem != column)) return false;
    SetMessagePos(*c, pt);
    MoveFocusTo(c);
    if (alive()) SelectRow(*c, row, keys, alive);
    NMITEMACTIVATE nm;
    nm.iItem = row;
    nm.iSubItem = column;
    nm.ptAction = pt;
    nm.uKeyFlags = ((keys & ui::kKeyControl) ? LVKF_CONTROL : 0) | ((keys & ui::kKeyShift) ? LVKF_SHIFT : 0);
    if (alive()) c->NotifyParent(NM_CLICK, &nm.hdr);
    if (twice && alive()) {
        SetMessagePos(*c, pt);
        c->NotifyParent(NM_DBLCLK, &nm.hdr);
    }
    AfterAct();
    return true;
}

bool CDialog::Drag(int controlId, int row, int toRow, bool escape) {
    ModuleStateGuard guard;
    CWnd* c = ActTarget(controlId);
    if (!c || !IsListView(*c->State()) || !InRange(*c->State(), row) || !InRange(*c->State(), toRow)) return false;
    const auto alive = [this, controlId, c] { return state_ && FindControl(controlId) == c; };
    // Button down on the row: a row not selected becomes the selection, a
    // selected one keeps the selection as it is; then the drag begins.
    const POINT from = CellPoint(*c, row, 0);
    SetMessagePos(*c, from);
    MoveFocusTo(c);
    if (alive() && !(c->State()->items[static_cast<size_t>(row)].state & LVIS_SELECTED)) SelectRow(*c, row, 0, alive);
    NMLISTVIEW nm;
    nm.iItem = row;
    nm.ptAction = from;
    if (alive()) c->NotifyParent(LVN_BEGINDRAG, &nm.hdr);
    CWnd* captured = CWnd::GetCapture();
    if (!alive() || !captured) return AfterAct(), true;  // no one took the drag
    // The mouse moves over the target row: the captured window gets it.
    POINT to = CellPoint(*c, toRow, 0);
    c->ClientToScreen(&to);
    g_messagePos = to;
    const auto local = [&to](const CWnd* w) {
        POINT p = to;
        w->ScreenToClient(&p);
        return p;
    };
    captured->OnMouseMove(MK_LBUTTON, local(captured));
    // Escape goes to the window that holds the capture; the button is then released.
    if (escape && CWnd::GetCapture() == captured) captured->OnKeyDown(VK_ESCAPE, 1, 0);
    if (CWnd::GetCapture() == captured) captured->OnLButtonUp(0, local(captured));
    AfterAct();
    return true;
}

bool CDialog::Size(int width, int height) {
    ModuleStateGuard guard;
    if (!state_ || (modal_ && ended_) || !(state_->style & WS_VISIBLE) || (state_->style & WS_DISABLED)) return false;
    if (!(state_->style & WS_THICKFRAME) || width < 0 || height < 0) return false;  // no sizing frame
    RECT r;
    GetWindowRect(&r);
    RECT wanted{r.left, r.top, r.left + width, r.top + height};
    OnSizing(WMSZ_BOTTOMRIGHT, &wanted);
    if (state_) MoveWindow(wanted.left, wanted.top, wanted.Width(), wanted.Height(), TRUE);
    AfterAct();
    return true;
}

bool CDialog::ScrollBar(int code, int pos) {
    ModuleStateGuard guard;
    if (!state_ || (modal_ && ended_) || !(state_->style & WS_VISIBLE) || (state_->style & WS_DISABLED)) return false;
    if (!(state_->style & WS_VSCROLL) || code < 0 || code > static_cast<int>(SB_ENDSCROLL)) return false;
    OnVScroll(static_cast<unsigned>(code), pos, nullptr);
    AfterAct();
    return true;
}

void CDialog::Frame(int& width, int& height, int& scrollPos) const {
    width = state_ ? state_->rect.Width() : 0;
    height = state_ ? state_->rect.Height() : 0;
    scrollPos = GetScrollPos(SB_VERT);
}

CWnd* AfxGetMainWnd() { return nullptr; }

}  // namespace calvane::platform
