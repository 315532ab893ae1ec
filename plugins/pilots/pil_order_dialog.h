// The calculation-order dialog: the modules in the order the ECU calculates
// them, reordered by dragging rows. Rows whose ordinal is out of range or
// used twice are marked red until Apply renumbers every row from its
// position; OK builds the order table from the row order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"
#include "pil_ids.h"

namespace pil {

class CPilInstance;

// One module of the order: its number, its ordinal as read (rewritten by
// Apply) and the ordinal's state.
struct OrderEntry {
    uint16_t module = 0;
    uint16_t ordinal = 0;
    uint32_t state = 0;  // kOrderAgreed, kOrderUsedTwice, kOrderOutOfLimit
    bool operator==(const OrderEntry&) const = default;
};
inline constexpr uint32_t kOrderAgreed = 0, kOrderUsedTwice = 1, kOrderOutOfLimit = 2;

// The entries of an order table (word 0 its size, word 1 + m the ordinal of
// module m), sorted by ordinal; equal ordinals keep their module order.
std::vector<OrderEntry> ReadOrderEntries(const std::vector<uint16_t>& table);
// The order table of a row order: word 1 + m = the row of module m.
std::vector<uint16_t> BuildOrderTable(const std::vector<OrderEntry>& rows);
// The dragged block moved to target row `a` (see MoveDraggedBlock): the
// entries with the block taken out and put back from `a` on (at the end
// when past it). `blockStart` is where the block starts now.
std::vector<OrderEntry> MoveBlock(const std::vector<OrderEntry>& entries, const std::vector<OrderEntry>& block,
                                  int blockStart, int a);

class COxaCalOrdDialog : public calvane::platform::CDialog {
public:
    COxaCalOrdDialog(calvane::platform::CWnd* parent, CPilInstance* setting, std::wstring title,
                     const std::vector<uint16_t>& order);

    CPilInstance* m_pInstance;
    std::wstring m_strTitle;
    int m_bDragging = 0;
    int m_nDropRow = -1;
    int m_nBlockStart = -1;
    std::vector<OrderEntry> m_entries;  // row i shows entry i
    std::vector<OrderEntry> m_backup;   // m_entries when the drag began
    std::vector<OrderEntry> m_shown;    // what each row shows now
    std::vector<OrderEntry> m_dragged;  // the dragged entries, top to bottom

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    void OnMouseMove(unsigned flags, calvane::platform::POINT point) override;
    void OnLButtonUp(unsigned flags, calvane::platform::POINT point) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

    void FillOrderList();
    void RefreshOrderList();
    void OnBeginDrag(int row);
    void MoveDraggedBlock(int a);
    void OnApply();
    calvane::platform::LRESULT OnListCustomDraw(calvane::platform::NMLVCUSTOMDRAW& draw);

private:
    calvane::platform::CListCtrl* List() const;
    bool HoldsDrag() const;
    void SetRowTexts(int row, bool insert);
    void SelectBlock(bool select);
    std::vector<std::wstring> m_labels;  // by module
};

}  // namespace pil
