#include "pid_dialog.h"

#include "calvane/framework/id_slots.h"
#include "calvane/framework/selectable.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "pid_setting.h"

namespace pid {

namespace cp = calvane::platform;
namespace cf = calvane::framework;

void RepairConfigHeader(std::vector<uint16_t>& table) {
    if (table.size() > 1) table[1] = 8;
    for (size_t k = 0; k < 8 && 2 + k < table.size(); ++k) table[2 + k] = static_cast<uint16_t>(9 + 2 * k);
}

calvane::MapScaleDialogOptions PidMapScaleOptions() {
    auto o = calvane::MapScaleDialogOptions::OnTemplate(kMapDialogTemplate, kMapVerticalCombo, kMapHorizontalCombo,
                                                        kTextNoData);
    o.selectLists = calvane::UL_SEL | calvane::UL_RME | calvane::UL_RXC;
    o.accessTest = false;
    o.labelRead = calvane::LabelRead::Query;
    o.headerWords = {{1, 8}};
    for (uint16_t k = 0; k < 8; ++k) o.headerWords.emplace_back(2 + k, static_cast<uint16_t>(9 + 2 * k));
    return o;
}

calvane::MapScaleAxes PidMapScaleAxes(const MapEditTarget& target) {
    const auto axis = [](int word, const std::string& fixed) {
        return word >= 0 ? calvane::MapScaleAxis::At(static_cast<size_t>(word))
                         : calvane::MapScaleAxis::FixedTo(fixed);
    };
    return {axis(target.verticalWord, target.fixedVertical), axis(target.horizontalWord, target.fixedHorizontal)};
}

// ---- the PID editor ---------------------------------------------------------------

COxaCalPidDialog::COxaCalPidDialog(cp::CWnd* parent, CPidInstance* setting, std::wstring title, int pid)
    : CDialog(kPidDialogTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)), m_nPid(pid) {
    if (pid >= 0 && static_cast<size_t>(pid) < setting->m_configTables.size())
        m_table = setting->m_configTables[static_cast<size_t>(pid)];
    RepairConfigHeader(m_table);
    m_strVariable = calvane::LoadResStringA(kTextNoData);
    const int32_t id = cf::ReadIdAt(m_table, kLoopWord);
    std::string name;
    if (id != cf::NO_VARIABLE_ID && m_pSetting->GetVariableName(id, name)) {
        m_nVariableId = id;
        m_strVariable = name;
    }
    m_nInitialId = m_nVariableId;
}

cp::BOOL COxaCalPidDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(kPidNoteStatic, calvane::LoadResString(kTextPidNote));
    LoadAllowedVariables();
    m_nSel = FillVariableCombo(m_nVariableId);
    return cp::TRUE;
}

void COxaCalPidDialog::LoadAllowedVariables() {
    m_allowed.clear();
    std::vector<std::string> names;
    if (!m_pSetting->GetVariableList(names)) return;
    cf::SettingSelectableHost<CPidInstance> host(*m_pSetting);
    m_allowed = cf::SelectableVariables(host, names, cf::SelectableMasks{m_pSetting->m_lstSel, 0, true});
}

int COxaCalPidDialog::FillVariableCombo(int32_t id) {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(kPidVariableCombo));
    if (combo == nullptr) return -1;
    combo->ResetContent();
    combo->InsertString(-1, calvane::LoadResString(kTextNoData));
    std::string name;
    if (id == cf::NO_VARIABLE_ID || !m_pSetting->GetVariableName(id, name)) name.clear();
    int sel = 0;
    for (size_t i = 0; i < m_allowed.size(); ++i) {
        std::string label;
        combo->InsertString(-1, m_pSetting->QueryVariableLabel(m_allowed[i], label)
                                    ? cp::WidenAnsi(label)
                                    : calvane::LoadResString(kTextNoData));
        if (sel == 0 && !name.empty() && m_allowed[i] == name) sel = static_cast<int>(i) + 1;
    }
    combo->SetCurSel(sel);
    return sel;
}

void COxaCalPidDialog::OnSelEndOkVariable() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(kPidVariableCombo));
    if (combo == nullptr) return;
    const int sel = combo->GetCurSel();
    if (sel <= 0 || static_cast<size_t>(sel) > m_allowed.size()) {
        m_nSel = sel < 0 ? 0 : sel;
        m_strVariable = calvane::LoadResStringA(kTextNoData);
        m_nVariableId = cf::NO_VARIABLE_ID;
        return;
    }
    const std::string& name = m_allowed[static_cast<size_t>(sel) - 1];
    int32_t id = cf::NO_VARIABLE_ID;
    // A listed variable that Calvane no longer knows is no variable. One it
    // knows but whose id it cannot give now (its error box is shown) is not
    // taken: the choice stays as it was rather than clearing the PID's
    // looping variable.
    if (m_pSetting->VariableExists(name) && !m_pSetting->ReadVariableId(name, id)) {
        combo->SetCurSel(m_nSel);
        return;
    }
    m_nSel = sel;
    m_strVariable = name;
    m_nVariableId = id;
}

void COxaCalPidDialog::OnCloseUpVariable() {
    // A list dropped down and closed without a choice shows the last choice.
    if (auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(kPidVariableCombo))) combo->SetCurSel(m_nSel);
}

cp::BOOL COxaCalPidDialog::OnCommand(int id, int notifyCode) {
    if (id == kPidVariableCombo) {
        if (notifyCode == cp::CBN_SELENDOK) {
            OnSelEndOkVariable();
            return cp::TRUE;
        }
        if (notifyCode == cp::CBN_CLOSEUP) {
            OnCloseUpVariable();
            return cp::TRUE;
        }
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalPidDialog::OnOK() {
    CDialog::OnOK();
    if (!Ended()) return;
    // A table too short to hold the id (a PID beyond the list) is handed on
    // as it is: nothing to write.
    if (kLoopWord + 1 < m_table.size()) cf::WriteIdAt(m_table, kLoopWord, m_nVariableId);
    m_pSetting->WritePidTable(m_table);
}

}  // namespace pid
