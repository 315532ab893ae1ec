#include "pil_init_dialog.h"

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "pil_setting.h"

namespace pil {

namespace cp = calvane::platform;

COxaCalIniDialog::COxaCalIniDialog(int modules, cp::CWnd* parent, CPilInstance* setting, std::wstring title,
                                   int current)
    : CDialog(IDD_INIT_DIALOG, parent), m_pInstance(setting), m_strTitle(std::move(title)), m_nModules(modules) {
    for (int i = 0; i < modules; ++i) {
        const auto m = static_cast<size_t>(i);
        if (m >= setting->m_configTables.size()) break;
        std::vector<uint16_t> table = setting->m_configTables[m];
        if ((Word(table, kWordConfig) & kMemorised) == 0) continue;
        if (table.size() < 4) table.resize(4, 0);
        table[1] = 2;
        table[2] = 6;
        table[3] = 8;
        if (i == current) m_nCurrentRow = static_cast<int>(m_tables.size());
        m_tables.push_back(std::move(table));
        m_memorisedMask.Set(m);
    }
}

cp::CListCtrl* COxaCalIniDialog::List() const { return dynamic_cast<cp::CListCtrl*>(GetDlgItem(IDC_INIT_LIST)); }

cp::BOOL COxaCalIniDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_tables.empty()) {
        EndDialog(cp::IDCANCEL);
        return cp::TRUE;
    }
    SetWindowText(m_strTitle);
    cp::CListCtrl* list = List();
    if (list == nullptr) return cp::TRUE;
    list->SetExtendedStyle(cp::LVS_EX_GRIDLINES | cp::LVS_EX_FULLROWSELECT | cp::LVS_EX_ONECLICKACTIVATE);
    list->InsertColumn(0, calvane::LoadResString(IDS_INIT_STATE_COLUMN), cp::LVCFMT_LEFT, 80);
    list->InsertColumn(1, calvane::LoadResString(IDS_INIT_NAME_COLUMN), cp::LVCFMT_LEFT, 1000);
    int row = 0;
    for (size_t m = 0; m < static_cast<size_t>(m_nModules); ++m) {
        if (!m_memorisedMask.Test(m)) continue;
        const bool execute = (Word(m_tables[static_cast<size_t>(row)], kWordConfig) & kReinitialise) != 0;
        list->InsertItem(row, execute ? calvane::LoadResString(IDS_INIT_EXECUTE) : std::wstring());
        // The pilot variable's name when its label cannot be read (after the
        // host's error box).
        const std::string& pilot = m_pInstance->m_pilotNames[m];
        std::string label;
        if (!m_pInstance->ReadVariableLabel(pilot, label)) label = pilot;
        list->SetItemText(row, 1, cp::WidenAnsi(label));
        ++row;
    }
    if (m_nCurrentRow >= 0)
        list->SetItemState(m_nCurrentRow, cp::LVIS_SELECTED | cp::LVIS_FOCUSED, cp::LVIS_SELECTED | cp::LVIS_FOCUSED);
    list->SetFocus();
    return cp::FALSE;
}

void COxaCalIniDialog::ChangeRow(int row, Change change) {
    if (row < 0 || static_cast<size_t>(row) >= m_tables.size()) return;
    std::vector<uint16_t>& table = m_tables[static_cast<size_t>(row)];
    if (table.size() <= kWordConfig) return;
    uint16_t& word = table[kWordConfig];
    const bool on = change == Change::Set || (change == Change::Toggle && (word & kReinitialise) == 0);
    word = static_cast<uint16_t>(on ? (word | kReinitialise) : (word & ~kReinitialise));
    if (cp::CListCtrl* list = List())
        list->SetItemText(row, 0, on ? calvane::LoadResString(IDS_INIT_EXECUTE) : std::wstring());
}

void COxaCalIniDialog::ChangeRows(Change change, bool selectedOnly) {
    cp::CListCtrl* list = List();
    if (list == nullptr) return;
    if (selectedOnly && list->GetSelectedCount() == 0) return;
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (!selectedOnly || list->GetItemState(row, cp::LVIS_SELECTED) != 0) ChangeRow(row, change);
    list->SetFocus();
}

void COxaCalIniDialog::OnListDblClk() {
    cp::CListCtrl* list = List();
    if (list == nullptr) return;
    const cp::DWORD pos = cp::GetMessagePos();
    cp::POINT p{cp::GET_X_LPARAM(pos), cp::GET_Y_LPARAM(pos)};
    list->ScreenToClient(&p);
    ChangeRow(list->HitTest(p), Change::Toggle);
}

void COxaCalIniDialog::OnOK() {
    m_pInstance->WriteChangedItems(m_tables, m_memorisedMask);
    CDialog::OnOK();
}

cp::BOOL COxaCalIniDialog::OnCommand(int id, int notifyCode) {
    if (notifyCode != cp::BN_CLICKED) return CDialog::OnCommand(id, notifyCode);
    switch (id) {
        case IDC_INIT_YES_ALL: ChangeRows(Change::Set, false); return cp::TRUE;
        case IDC_INIT_NO_ALL: ChangeRows(Change::Clear, false); return cp::TRUE;
        case IDC_INIT_YES_SELECTED: ChangeRows(Change::Set, true); return cp::TRUE;
        case IDC_INIT_NO_SELECTED: ChangeRows(Change::Clear, true); return cp::TRUE;
        case IDC_INIT_TOGGLE_SELECTED: ChangeRows(Change::Toggle, true); return cp::TRUE;
        case IDC_INIT_YES_ALL_OK:
            ChangeRows(Change::Set, false);
            OnOK();
            return cp::TRUE;
        case IDC_INIT_NO_ALL_OK:
            ChangeRows(Change::Clear, false);
            OnOK();
            return cp::TRUE;
        default: return CDialog::OnCommand(id, notifyCode);
    }
}

cp::BOOL COxaCalIniDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    if (id == IDC_INIT_LIST && code == cp::NM_DBLCLK) {
        OnListDblClk();
        if (result != nullptr) *result = 0;
        return cp::TRUE;
    }
    if (id == IDC_INIT_LIST && code == cp::LVN_ENDSCROLL) {
        if (m_pInstance->m_nHostState <= 3)
            if (cp::CListCtrl* list = List()) list->RedrawWindow();
        if (result != nullptr) *result = 0;
        return cp::TRUE;
    }
    return CDialog::OnNotify(id, code, header, result);
}

cp::BOOL COxaCalIniDialog::OnHelpInfo(const cp::HELPINFO& info) {
    static constexpr calvane::HelpRange kHelp[] = {
        {cp::IDOK, cp::IDOK, IDS_HELP_INIT_OK},
        {IDC_INIT_LIST, IDC_INIT_LIST, IDS_HELP_INIT_LIST},
        {IDC_INIT_YES_ALL_OK, IDC_INIT_YES_ALL_OK, IDS_HELP_YES_ALL_OK},
        {IDC_INIT_NO_ALL_OK, IDC_INIT_NO_ALL_OK, IDS_HELP_NO_ALL_OK},
        {IDC_INIT_YES_ALL, IDC_INIT_YES_ALL, IDS_HELP_YES_ALL},
        {IDC_INIT_NO_ALL, IDC_INIT_NO_ALL, IDS_HELP_NO_ALL},
        {IDC_INIT_YES_SELECTED, IDC_INIT_YES_SELECTED, IDS_HELP_YES_SELECTED},
        {IDC_INIT_NO_SELECTED, IDC_INIT_NO_SELECTED, IDS_HELP_NO_SELECTED},
        {IDC_INIT_TOGGLE_SELECTED, IDC_INIT_TOGGLE_SELECTED, IDS_HELP_TOGGLE_SELECTED},
    };
    const uint32_t text = calvane::FindHelpText(kHelp, info.iCtrlId);
    calvane::ShowContextHelp(text != 0 ? text : IDS_HELP_INIT_DIALOG, info);
    return cp::TRUE;
}

}  // namespace pil
