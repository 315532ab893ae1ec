#include "emg_editor.h"

#include <utility>

#include "calvane/framework/word_edit.h"
#include "emg_setting.h"

namespace vrxemg {

namespace cp = calvane::platform;

namespace {
uint16_t WordOf(const std::vector<uint16_t>& t, size_t i) { return i < t.size() ? t[i] : uint16_t{0}; }
}  // namespace

CEmgTableEditor::CEmgTableEditor(cp::CWnd* parent, CEmgInstance* setting, std::wstring title,
                                 std::vector<std::vector<uint16_t>> tables)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)), m_tables(std::move(tables)) {
    m_tables.resize(kItemCount);
    m_nCylinders = WordOf(m_tables[kItemT1], 1);
    m_nAngle = WordOf(m_tables[kItemT1], 2);
    m_nSyncRpm = WordOf(m_tables[kItemT2], kT2SyncRpm);
}

void CEmgTableEditor::DoDataExchange(cp::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    calvane::DDX_Word(dx, kCylindersEdit, m_nCylinders);
    calvane::DDX_Word(dx, kAngleEdit, m_nAngle);
    calvane::DDX_Word(dx, kSyncRpmEdit, m_nSyncRpm);
}

cp::BOOL CEmgTableEditor::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    return cp::TRUE;
}

void CEmgTableEditor::OnOK() {
    // A refused exchange keeps the dialog open and writes nothing.
    if (!UpdateData(cp::TRUE)) return;
    EndDialog(cp::IDOK);
    // A table too short to hold a field keeps its words as they are.
    auto& t1 = m_tables[kItemT1];
    if (t1.size() > 2) {
        t1[1] = static_cast<uint16_t>(m_nCylinders);
        t1[2] = static_cast<uint16_t>(m_nAngle);
    }
    auto& t2 = m_tables[kItemT2];
    if (t2.size() > kT2SyncRpm) t2[kT2SyncRpm] = static_cast<uint16_t>(m_nSyncRpm);
    m_pSetting->WriteChangedTables(m_tables);
}

}  // namespace vrxemg
