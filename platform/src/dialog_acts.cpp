// The tuner's acts on a dialog, as the UI driver plays them.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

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

}  // namespace calvane::platform
