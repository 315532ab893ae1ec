// The initialisation dialog: the memorised modules of a setting, each with
// its demand to reinitialise the memorised value at the next ECU switch-on
// ("Execute"), set or cleared one by one, for a selection or for all. OK
// hands the edited tables to the setting's write-back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/item_set.h"
#include "calvane/platform/windows.h"
#include "pil_ids.h"

namespace pil {

class CPilInstance;

class COxaCalIniDialog : public calvane::platform::CDialog {
public:
    COxaCalIniDialog(int modules, calvane::platform::CWnd* parent, CPilInstance* setting, std::wstring title,
                     int current);

    CPilInstance* m_pInstance;
    std::wstring m_strTitle;
    int m_nCurrentRow = -1;
    int m_nModules = 0;
    calvane::ItemSet m_memorisedMask;               // the listed modules
    std::vector<std::vector<uint16_t>> m_tables;  // row r: the r-th listed module's table

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;

    void OnListDblClk();

private:
    enum class Change { Set, Clear, Toggle };
    calvane::platform::CListCtrl* List() const;
    void ChangeRow(int row, Change change);
    // Every row, or the selected ones; the focus goes back to the list
    // (nothing at all for a selection that is empty).
    void ChangeRows(Change change, bool selectedOnly);
};

}  // namespace pil
