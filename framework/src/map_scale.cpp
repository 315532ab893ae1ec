// The map-scale dialog and the map-scale action.
#include "calvane/framework/map_scale.h"

#include "calvane/framework/id_slots.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace calvane {

namespace p = platform;

// ---- the dialog -------------------------------------------------------------------

COxaCalMapDialog::COxaCalMapDialog(p::CWnd* parent, CSettingInstance& setting, std::wstring title,
                                   const std::vector<uint16_t>& table, const MapScaleAxes& axes,
                                   MapScaleDialogOptions options, MapScaleWrite write)
    : CDialog(options.templateId, parent),
      m_pInstance(&setting),
      m_strTitle(std::move(title)),
      m_table(table),
      m_options(std::move(options)),
      m_write(std::move(write)),
      m_vertical{axes.vertical, m_options.verticalCombo, &m_strVertical, &m_nVerticalId, &m_nVerticalSel},
      m_horizontal{axes.horizontal, m_options.horizontalCombo, &m_strHorizontal, &m_nHorizontalId,
                   &m_nHorizontalSel} {
    for (const auto& [word, value] : m_options.headerWords)
        if (word < m_table.size()) m_table[word] = value;
    ReadInput(m_vertical);
    ReadInput(m_horizontal);
}

std::string COxaCalMapDialog::NoDataName() const { return LoadResStringA(m_options.noDataText); }

std::wstring COxaCalMapDialog::LabelOf(const std::string& name) {
    std::string label;
    const bool read = m_options.labelRead == LabelRead::Query ? m_pInstance->QueryVariableLabel(name, label)
                                           : m_pInstance->ReadVariableLabel(name, label);
    return read ? p::WidenAnsi(label) : LoadResString(m_options.noDataText);
}

framework::SelectableMasks COxaCalMapDialog::Masks() const {
    const CSettingInstance& s = *m_pInstance;
    const auto lists = [&s](uint32_t bits) {
        int32_t mask = 0;
        if (bits & UL_SEL) mask |= s.m_lstSel;
        if (bits & UL_SXC) mask |= s.m_lstSxc;
        if (bits & UL_PIL) mask |= s.m_lstPil;
        if (bits & UL_PID) mask |= s.m_lstPid;
        if (bits & UL_RME) mask |= s.m_lstRme;
        if (bits & UL_RXC) mask |= s.m_lstRxc;
        return mask;
    };
    return {lists(m_options.selectLists), lists(m_options.restrictedLists),
            !m_options.accessTest || s.m_bFullAccess};
}

void COxaCalMapDialog::ReadInput(Input& input) {
    *input.id = framework::NO_VARIABLE_ID;
    *input.name = NoDataName();
    switch (input.axis.kind) {
        case MapScaleAxis::Kind::Edited: {
            const int32_t id = framework::ReadIdAt(m_table, input.axis.word);
            std::string name;
            if (id != framework::NO_VARIABLE_ID && m_pInstance->GetVariableName(id, name)) {
                *input.id = id;
                *input.name = name;
            }
            break;
        }
        case MapScaleAxis::Kind::Fixed:
            if (!input.axis.fixedName.empty()) {
                *input.name = input.axis.fixedName;
                int32_t id = framework::NO_VARIABLE_ID;
                if (m_pInstance->ReadVariableId(input.axis.fixedName, id)) *input.id = id;
            }
            break;
        case MapScaleAxis::Kind::Unused: break;
    }
}

p::BOOL COxaCalMapDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    BuildVariableList();
    for (Input* input : {&m_vertical, &m_horizontal}) {
        auto* combo = dynamic_cast<p::CComboBox*>(GetDlgItem(input->combo));
        if (combo == nullptr) continue;
        switch (input->axis.kind) {
            case MapScaleAxis::Kind::Edited:
                *input->sel = FillInputCombo(input->combo, *input->id);
                break;
            case MapScaleAxis::Kind::Fixed:
                // The input the setting fixes: shown, never chosen.
                combo->ResetContent();
                combo->InsertString(-1, input->axis.fixedName.empty() ? LoadResString(m_options.noDataText)
                                                                      : LabelOf(input->axis.fixedName));
                *input->sel = combo->SetCurSel(0);
                break;
            case MapScaleAxis::Kind::Unused:
                combo->ResetContent();
                break;
        }
        combo->EnableWindow(input->axis.edited() ? p::TRUE : p::FALSE);
    }
    return p::TRUE;
}

void COxaCalMapDialog::BuildVariableList() {
    m_selectable.clear();
    std::vector<std::string> names;
    if (!m_pInstance->GetVariableList(names)) return;
    framework::SettingSelectableHost<CSettingInstance> host(*m_pInstance);
    m_selectable = framework::SelectableVariables(host, names, Masks());
}

int COxaCalMapDialog::FillInputCombo(int comboId, int32_t id) {
    auto* combo = dynamic_cast<p::CComboBox*>(GetDlgItem(comboId));
    if (combo == nullptr) return -1;
    Input* input = comboId == m_vertical.combo ? &m_vertical : comboId == m_horizontal.combo ? &m_horizontal : nullptr;
    combo->ResetContent();
    std::string name;
    if (id != framework::NO_VARIABLE_ID && !m_pInstance->GetVariableName(id, name)) name.clear();

    framework::SettingSelectableHost<CSettingInstance> host(*m_pInstance);
    const bool locked = framework::IsLockedInput(host, name, Masks());
    if (input != nullptr) input->locked = locked;
    if (locked) {
        // A current input this user may not change is shown alone.
        combo->InsertString(-1, LabelOf(name));
        combo->SetCurSel(0);
        return 0;
    }
    combo->InsertString(-1, LoadResString(m_options.noDataText));
    int sel = 0;
    for (size_t i = 0; i < m_selectable.size(); ++i) {
        combo->InsertString(-1, LabelOf(m_selectable[i]));
        if (sel == 0 && !name.empty() && m_selectable[i] == name) sel = static_cast<int>(i) + 1;
    }
    combo->SetCurSel(sel);
    return sel;
}

void COxaCalMapDialog::OnSelEndOk(Input& input) {
    auto* combo = dynamic_cast<p::CComboBox*>(GetDlgItem(input.combo));
    if (combo == nullptr || !input.axis.edited()) return;
    const int sel = combo->GetCurSel();
    if (input.locked) {  // its single entry keeps the input as it was
        *input.sel = sel;
        return;
    }
    if (sel <= 0 || static_cast<size_t>(sel) > m_selectable.size()) {
        // Entry 0: no input.
        *input.sel = sel < 0 ? 0 : sel;
        *input.name = NoDataName();
        *input.id = framework::NO_VARIABLE_ID;
        return;
    }
    // The listed variable's id. The host has just listed the name: when it
    // cannot give the id now (its error box is shown), the choice is not
    // taken and the input stays as it was, rather than becoming none.
    const std::string& name = m_selectable[static_cast<size_t>(sel) - 1];
    int32_t id = framework::NO_VARIABLE_ID;
    if (!m_pInstance->ReadVariableId(name, id)) {
        combo->SetCurSel(*input.sel);
        return;
    }
    *input.sel = sel;
    *input.name = name;
    *input.id = id;
}

void COxaCalMapDialog::OnCloseUp(const Input& input) {
    // A list dropped down and closed without a choice shows the last choice.
    if (auto* combo = dynamic_cast<p::CComboBox*>(GetDlgItem(input.combo))) combo->SetCurSel(*input.sel);
}

void COxaCalMapDialog::OnSelEndOkInputX() { OnSelEndOk(m_vertical); }
void COxaCalMapDialog::OnSelEndOkInputY() { OnSelEndOk(m_horizontal); }
void COxaCalMapDialog::OnCloseUpInputX() { OnCloseUp(m_vertical); }
void COxaCalMapDialog::OnCloseUpInputY() { OnCloseUp(m_horizontal); }

p::BOOL COxaCalMapDialog::OnCommand(int id, int notifyCode) {
    if (id == m_vertical.combo || id == m_horizontal.combo) {
        const bool vertical = id == m_vertical.combo;
        if (notifyCode == p::CBN_SELENDOK) {
            vertical ? OnSelEndOkInputX() : OnSelEndOkInputY();
            return p::TRUE;
        }
        if (notifyCode == p::CBN_CLOSEUP) {
            vertical ? OnCloseUpInputX() : OnCloseUpInputY();
            return p::TRUE;
        }
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalMapDialog::OnOK() {
    CDialog::OnOK();
    if (!Ended()) return;
    for (const Input* input : {&m_vertical, &m_horizontal})
        if (input->axis.edited()) framework::WriteIdAt(m_table, input->axis.word, *input->id);
    if (m_write) m_write(m_table);
}

// ---- the action ---------------------------------------------------------------------

int ShowMapScaleState(CSettingInstance& s, const MapScaleActionOptions& options,
                      const std::function<int()>& openDialog) {
    if (s.m_nCheck == CHECK_GOOD) return openDialog ? openDialog() : 0;
    s.ShowMachineError(s.m_nCheck == CHECK_NOT_RECEIVED ? options.notReceivedText : options.formatText);
    s.EndEditAction();
    return 0;
}

int RunMapScaleDialog(CSettingInstance& s, std::unique_ptr<COxaCalMapDialog> dialog) {
    return s.RunEditorDialog(std::unique_ptr<p::CDialog>(std::move(dialog))) ? 1 : 0;
}

}  // namespace calvane
