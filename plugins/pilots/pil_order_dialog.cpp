#include "pil_order_dialog.h"

#include <algorithm>
#include <map>
#include <optional>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "pil_setting.h"

namespace pil {

namespace cp = calvane::platform;

std::vector<OrderEntry> ReadOrderEntries(const std::vector<uint16_t>& table) {
    const size_t n = table.empty() ? 0 : table.size() - 1;
    std::map<uint16_t, int> uses;
    for (size_t m = 0; m < n; ++m) ++uses[table[1 + m]];
    std::vector<OrderEntry> entries;
    for (size_t m = 0; m < n; ++m) {
        const uint16_t o = table[1 + m];
        const uint32_t state = o >= n ? kOrderOutOfLimit : uses[o] > 1 ? kOrderUsedTwice : kOrderAgreed;
        entries.push_back({static_cast<uint16_t>(m), o, state});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OrderEntry& a, const OrderEntry& b) { return a.ordinal < b.ordinal; });
    return entries;
}

std::vector<uint16_t> BuildOrderTable(const std::vector<OrderEntry>& rows) {
    const size_t n = rows.size();
    std::vector<uint16_t> table(n + 1, 0);
    table[0] = static_cast<uint16_t>(2 * n + 2);
    for (size_t row = 0; row < n; ++row)
        if (rows[row].module < n) table[1 + rows[row].module] = static_cast<uint16_t>(row);
    return table;
}

std::vector<OrderEntry> MoveBlock(const std::vector<OrderEntry>& entries, const std::vector<OrderEntry>& block,
                                  int blockStart, int a) {
    const int n = static_cast<int>(entries.size());
    if (blockStart < a && a < n) ++a;
    // The block's entries become markers, so that the positions still count them.
    std::vector<std::optional<OrderEntry>> t;
    for (const OrderEntry& e : entries) {
        const bool dragged = std::find(block.begin(), block.end(), e) != block.end();
        t.push_back(dragged ? std::nullopt : std::optional<OrderEntry>(e));
    }
    for (size_t i = 0; i < block.size(); ++i) {
        const size_t at = static_cast<size_t>(std::max(a, 0)) + i;
        t.insert(at > t.size() ? t.end() : t.begin() + static_cast<std::ptrdiff_t>(at), block[i]);
    }
    std::vector<OrderEntry> out;
    for (const auto& e : t)
        if (e) out.push_back(*e);
    return out;
}

COxaCalOrdDialog::COxaCalOrdDialog(cp::CWnd* parent, CPilInstance* setting, std::wstring title,
                                   const std::vector<uint16_t>& order)
    : CDialog(IDD_ORDER_DIALOG, parent),
      m_pInstance(setting),
      m_strTitle(std::move(title)),
      m_entries(ReadOrderEntries(order)) {}

cp::CListCtrl* COxaCalOrdDialog::List() const { return dynamic_cast<cp::CListCtrl*>(GetDlgItem(IDC_ORDER_LIST)); }

bool COxaCalOrdDialog::HoldsDrag() const { return m_bDragging != 0 && GetCapture() == this; }

cp::BOOL COxaCalOrdDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    FillOrderList();
    if (cp::CListCtrl* list = List()) list->SetFocus();
    return cp::FALSE;
}

void COxaCalOrdDialog::SetRowTexts(int row, bool insert) {
    cp::CListCtrl* list = List();
    if (list == nullptr) return;
    const OrderEntry& e = m_entries[static_cast<size_t>(row)];
    const std::wstring label = e.module < m_labels.size() ? m_labels[e.module] : std::wstring();
    if (insert) {
        list->InsertItem(row, label);
    } else {
        list->SetItemText(row, 0, label);
    }
    list->SetItemText(row, 1, std::to_wstring(static_cast<unsigned>(e.ordinal) + 1));
    list->SetItemText(row, 2, calvane::LoadResString(IDS_ORDER_AGREED + std::min<uint32_t>(e.state, 2)));
}

void COxaCalOrdDialog::FillOrderList() {
    cp::CListCtrl* list = List();
    if (list == nullptr) return;
    list->SetExtendedStyle(cp::LVS_EX_GRIDLINES | cp::LVS_EX_FULLROWSELECT | cp::LVS_EX_ONECLICKACTIVATE);
    list->InsertColumn(0, calvane::LoadResString(IDS_ORDER_NAME_COLUMN), cp::LVCFMT_LEFT, 300);
    list->InsertColumn(1, calvane::LoadResString(IDS_ORDER_ORDINAL_COLUMN), cp::LVCFMT_LEFT, 120);
    list->InsertColumn(2, calvane::LoadResString(IDS_ORDER_STATE_COLUMN), cp::LVCFMT_LEFT, 1000);
    // The label of each module's pilot variable; its name when the label
    // cannot be read (after the host's error box).
    m_labels.clear();
    for (const std::string& pilot : m_pInstance->m_pilotNames) {
        std::string label;
        if (!m_pInstance->ReadVariableLabel(pilot, label)) label = pilot;
        m_labels.push_back(cp::WidenAnsi(label));
    }
    for (size_t row = 0; row < m_entries.size(); ++row) SetRowTexts(static_cast<int>(row), true);
    m_shown = m_entries;
}

void COxaCalOrdDialog::RefreshOrderList() {
    m_shown.resize(m_entries.size());
    for (size_t row = 0; row < m_entries.size(); ++row) {
        if (m_shown[row] == m_entries[row]) continue;
        m_shown[row] = m_entries[row];
        SetRowTexts(static_cast<int>(row), false);
    }
}

void COxaCalOrdDialog::SelectBlock(bool select) {
    cp::CListCtrl* list = List();
    if (list == nullptr) return;
    const int n = list->GetItemCount();
    const int k = static_cast<int>(m_dragged.size());
    for (int row = std::max(m_nBlockStart, 0); row < m_nBlockStart + k && row < n; ++row)
        list->SetItemState(row, select ? cp::LVIS_SELECTED : 0, cp::LVIS_SELECTED);
}

void COxaCalOrdDialog::OnBeginDrag(int row) {
    cp::CListCtrl* list = List();
    if (list == nullptr || list->GetSelectedCount() == 0) return;
    m_dragged.clear();
    bool onSelected = false;
    for (int r = list->GetNextItem(-1, cp::LVNI_SELECTED); r >= 0; r = list->GetNextItem(r, cp::LVNI_SELECTED)) {
        if (static_cast<size_t>(r) < m_entries.size()) m_dragged.push_back(m_entries[static_cast<size_t>(r)]);
        onSelected = onSelected || r == row;
    }
    if (!onSelected) return;
    m_nDropRow = m_nBlockStart = row;
    m_bDragging = 1;
    m_backup = m_entries;
    SetCapture();
    list->SetItemState(-1, 0, cp::LVIS_SELECTED);
    MoveDraggedBlock(row);
}

void COxaCalOrdDialog::MoveDraggedBlock(int a) {
    SelectBlock(false);
    m_entries = MoveBlock(m_entries, m_dragged, m_nBlockStart, a);
    RefreshOrderList();
    if (!m_dragged.empty()) {
        const auto first = std::find(m_entries.begin(), m_entries.end(), m_dragged.front());
        m_nBlockStart = static_cast<int>(first - m_entries.begin());
    }
    SelectBlock(true);
}

void COxaCalOrdDialog::OnMouseMove(unsigned flags, cp::POINT point) {
    cp::CListCtrl* list = List();
    if (HoldsDrag() && list != nullptr) {
        cp::POINT p = point;
        ClientToScreen(&p);
        list->ScreenToClient(&p);
        cp::LVHITTESTINFO hit;
        hit.pt = cp::POINT{0, p.y};
        int target = list->SubItemHitTest(&hit);
        if (target < 0) {
            const int top = list->GetTopIndex();
            cp::RECT first{};
            list->GetItemRect(top, &first, cp::LVIR_BOUNDS);
            if (p.y < first.bottom) {
                target = top;
                if (top > 0) list->EnsureVisible(top - 1, cp::FALSE);
            } else {
                target = top + list->GetCountPerPage();
                if (target < list->GetItemCount()) list->EnsureVisible(target, cp::FALSE);
            }
        }
        if (target != m_nDropRow) {
            MoveDraggedBlock(target);
            m_nDropRow = target;
        }
    }
    CDialog::OnMouseMove(flags, point);
}

void COxaCalOrdDialog::OnLButtonUp(unsigned flags, cp::POINT point) {
    if (HoldsDrag()) {
        m_bDragging = 0;
        cp::ReleaseCapture();
    }
    CDialog::OnLButtonUp(flags, point);
}

void COxaCalOrdDialog::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
    // Escape is the dialog's Cancel, also while the mouse is captured.
    if (key == cp::VK_ESCAPE) {
        OnCancel();
        return;
    }
    CDialog::OnKeyDown(key, repeat, flags);
}

void COxaCalOrdDialog::OnCancel() {
    if (!HoldsDrag()) {
        CDialog::OnCancel();
        return;
    }
    // The drag is undone; the dialog stays open.
    m_bDragging = 0;
    cp::ReleaseCapture();
    m_entries = m_backup;
    RefreshOrderList();
    SelectBlock(false);
}

void COxaCalOrdDialog::OnApply() {
    for (size_t row = 0; row < m_entries.size(); ++row) {
        m_entries[row].ordinal = static_cast<uint16_t>(row);
        m_entries[row].state = kOrderAgreed;
    }
    RefreshOrderList();
    if (cp::CListCtrl* list = List()) list->SetFocus();
}

void COxaCalOrdDialog::OnOK() {
    if (std::any_of(m_entries.begin(), m_entries.end(), [](const OrderEntry& e) { return e.state != kOrderAgreed; })) {
        m_pInstance->ShowMachineError(IDS_ORDER_REMAINING_ERRORS);
        return;
    }
    m_pInstance->WriteOrder(BuildOrderTable(m_entries));
    CDialog::OnOK();
}

cp::BOOL COxaCalOrdDialog::OnCommand(int id, int notifyCode) {
    if (id == IDC_ORDER_APPLY && notifyCode == cp::BN_CLICKED) {
        OnApply();
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

cp::LRESULT COxaCalOrdDialog::OnListCustomDraw(cp::NMLVCUSTOMDRAW& draw) {
    const unsigned stage = draw.nmcd.dwDrawStage;
    if (stage == cp::CDDS_PREPAINT) return cp::CDRF_NOTIFYITEMDRAW;
    const size_t row = draw.nmcd.dwItemSpec;
    const bool conflict = row < m_entries.size() && m_entries[row].state != kOrderAgreed;
    if (stage == cp::CDDS_ITEMPREPAINT) {
        if (draw.nmcd.uItemState == cp::CDIS_SELECTED) return cp::CDRF_DODEFAULT;
        return conflict ? cp::CDRF_NOTIFYSUBITEMDRAW : cp::CDRF_DODEFAULT;
    }
    if (stage == (cp::CDDS_ITEMPREPAINT | cp::CDDS_SUBITEM) && draw.iSubItem == 2) {
        draw.clrText = cp::RGB(255, 0, 0);
        return cp::CDRF_NEWFONT;
    }
    return cp::CDRF_DODEFAULT;
}

cp::BOOL COxaCalOrdDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (id != IDC_ORDER_LIST) return CDialog::OnNotify(id, code, header, result);
    switch (code) {
        case cp::NM_CUSTOMDRAW:
            if (header == nullptr) return cp::FALSE;
            if (result != nullptr) *result = OnListCustomDraw(*reinterpret_cast<cp::NMLVCUSTOMDRAW*>(header));
            return cp::TRUE;
        case cp::LVN_BEGINDRAG:
            if (header != nullptr) OnBeginDrag(reinterpret_cast<cp::NMLISTVIEW*>(header)->iItem);
            if (result != nullptr) *result = 0;
            return cp::TRUE;
        case cp::LVN_ENDSCROLL:
            if (m_pInstance->m_nHostState <= 3)
                if (cp::CListCtrl* list = List()) list->RedrawWindow();
            if (result != nullptr) *result = 0;
            return cp::TRUE;
        default: return CDialog::OnNotify(id, code, header, result);
    }
}

cp::BOOL COxaCalOrdDialog::OnHelpInfo(const cp::HELPINFO& info) {
    if (info.iCtrlId != IDC_ORDER_LIST && info.iCtrlId != IDC_ORDER_GROUP) return cp::FALSE;
    return calvane::ShowContextHelp(IDS_ORDER_HELP, info);
}

}  // namespace pil
