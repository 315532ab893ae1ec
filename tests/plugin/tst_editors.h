// The editors of the test plug-ins: modal dialogs on a copy of the
// setting's table(s), whose OK hands the edited copy to the framework's
// write-back before the dialog ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"

namespace tst {

namespace p = calvane::platform;

inline constexpr int kTableEditorTemplate = 1100;
inline constexpr int kValueEdit = 1101;
inline constexpr int kLimitEdit = 1102;
inline constexpr int kOptionCheck = 1103;
inline constexpr int kItemsEditorTemplate = 1110;
inline constexpr int kFirstItemEdit = 1111;
inline constexpr int kItemEdits = 3;

// Words of the test table that the editor shows.
inline constexpr size_t kValueWord = 2;
inline constexpr size_t kLimitWord = 3;
inline constexpr size_t kOptionWord = 4;
inline constexpr uint16_t kOptionBit = 0x1;

// A word of a table as an int for the data exchange, 0 past its end.
inline int WordOf(const std::vector<uint16_t>& table, size_t i) { return i < table.size() ? table[i] : 0; }
// Puts a value back, only into a word the table has.
inline void SetWord(std::vector<uint16_t>& table, size_t i, int value) {
    if (i < table.size()) table[i] = static_cast<uint16_t>(value);
}

// The editor of one word table (the table setting, or one item).
// `apply` is the setting's write-back of the edited copy.
class CTableEditor : public p::CDialog {
public:
    using Apply = bool (*)(calvane::CSettingInstance&, const std::vector<uint16_t>&);

    CTableEditor(p::CWnd* parent, calvane::CSettingInstance& setting, std::wstring title,
                 std::vector<uint16_t> table, Apply apply)
        : CDialog(kTableEditorTemplate, parent),
          m_setting(setting),
          m_title(std::move(title)),
          m_table(std::move(table)),
          m_apply(apply) {
        m_value = WordOf(m_table, kValueWord);
        m_limit = WordOf(m_table, kLimitWord);
        m_option = (WordOf(m_table, kOptionWord) & kOptionBit) != 0 ? 1 : 0;
    }

    p::BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetWindowText(m_title);
        return p::TRUE;
    }

    void DoDataExchange(p::CDataExchange* dx) override {
        p::DDX_Text(dx, kValueEdit, m_value);
        p::DDV_MinMaxInt(dx, m_value, 0, 0xFFFF);
        p::DDX_Text(dx, kLimitEdit, m_limit);
        p::DDV_MinMaxInt(dx, m_limit, 0, 0xFFFF);
        p::DDX_Check(dx, kOptionCheck, m_option);
    }

    void OnOK() override {
        if (!UpdateData(p::TRUE)) return;
        SetWord(m_table, kValueWord, m_value);
        SetWord(m_table, kLimitWord, m_limit);
        if (kOptionWord < m_table.size()) {
            const auto bit = static_cast<uint16_t>(m_option != 0 ? kOptionBit : 0);
            m_table[kOptionWord] = static_cast<uint16_t>((m_table[kOptionWord] & ~kOptionBit) | bit);
        }
        m_apply(m_setting, m_table);
        EndDialog(p::IDOK);
    }

private:
    calvane::CSettingInstance& m_setting;
    std::wstring m_title;
    std::vector<uint16_t> m_table;
    Apply m_apply;
    int m_value = 0;
    int m_limit = 0;
    int m_option = 0;
};

// The editor of the items of a several-items setting: word 2 of each of
// the first three items.
class CItemsEditor : public p::CDialog {
public:
    CItemsEditor(p::CWnd* parent, calvane::CSettingInstance& setting, std::wstring title,
                 std::vector<std::vector<uint16_t>> tables)
        : CDialog(kItemsEditorTemplate, parent),
          m_setting(setting),
          m_title(std::move(title)),
          m_tables(std::move(tables)) {
        for (size_t i = 0; i < kItemEdits; ++i) m_values[i] = i < m_tables.size() ? WordOf(m_tables[i], kValueWord) : 0;
    }

    p::BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetWindowText(m_title);
        return p::TRUE;
    }

    void DoDataExchange(p::CDataExchange* dx) override {
        for (size_t i = 0; i < kItemEdits && i < m_tables.size(); ++i) {
            p::DDX_Text(dx, kFirstItemEdit + static_cast<int>(i), m_values[i]);
            p::DDV_MinMaxInt(dx, m_values[i], 0, 0xFFFF);
        }
    }

    void OnOK() override {
        if (!UpdateData(p::TRUE)) return;
        for (size_t i = 0; i < kItemEdits && i < m_tables.size(); ++i) SetWord(m_tables[i], kValueWord, m_values[i]);
        m_setting.WriteItemsIfChanged(m_tables);
        EndDialog(p::IDOK);
    }

private:
    calvane::CSettingInstance& m_setting;
    std::wstring m_title;
    std::vector<std::vector<uint16_t>> m_tables;
    int m_values[kItemEdits] = {};
};

}  // namespace tst
