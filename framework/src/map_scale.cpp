// The map-scale dialog and the map-scale action.
#include "calvane/framework/map_scale.h"

#include "calvane/framework/id_slots.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace calvane {

namespace p = platform;

// ---- builds -----------------------------------------------------------------

MapScaleDialogOptions MapScaleDialogOptions::Home() { return {}; }

MapScaleDialogOptions MapScaleDialogOptions::Pilot() {
    MapScaleDialogOptions o;
    o.templateId = 1012;
    o.verticalCombo = 1022;
    o.horizontalCombo = 1023;
    o.noDataText = 17700;
    o.selectLists = UL_SEL | UL_RME | UL_RXC;
    o.accessTest = false;
    o.headerWords = {{1, 2}, {2, 6}, {3, 8}};
    return o;
}

MapScaleDialogOptions MapScaleDialogOptions::Command() {
    MapScaleDialogOptions o;
    o.templateId = 1012;
    o.verticalCombo = 1022;
    o.horizontalCombo = 1023;
    o.noDataText = 17700;
    return o;
}

MapScaleDialogOptions MapScaleDialogOptions::Turbo() {
    MapScaleDialogOptions o = Command();
    o.selectLists = UL_SEL | UL_RXC | UL_RME;
    o.restrictedLists = UL_SXC | UL_PIL | UL_PID | UL_RXC;
    o.queryLabel = true;
    o.headerWords = {{1, 10}};
    for (uint16_t k = 0; k < 10; ++k) o.headerWords.emplace_back(2 + k, static_cast<uint16_t>(11 + 2 * k));
    return o;
}

MapScaleDialogOptions MapScaleDialogOptions::FuelFlow() {
    MapScaleDialogOptions o;
    o.horizontalCombo = 1067;
    o.noDataText = 18200;
    return o;
}

MapScaleDialogOptions MapScaleDialogOptions::Cutoff() {
    MapScaleDialogOptions o = Turbo();
    o.templateId = 1011;
    o.headerWords = {{1, 2}, {2, 3}, {3, 5}};
    return o;
}

bool HomeMapScaleAxes(int mapType, const std::string& fixedHorizontal, MapScaleAxes& axes) {
    switch (mapType) {
        case 0: axes = {MapScaleAxis::At(19), MapScaleAxis::FixedTo(fixedHorizontal)}; return true;
        case 1: axes = {MapScaleAxis::At(21), MapScaleAxis::FixedTo(fixedHorizontal)}; return true;
        case 2:
        case 3:
        case 4:
        case 5: {
            const size_t first = 23 + 4 * static_cast<size_t>(mapType - 2);
            axes = {MapScaleAxis::At(first), MapScaleAxis::At(first + 2)};
            return true;
        }
        default: return false;
    }
}

MapScaleAxes PilotMapScaleAxes() { return {MapScaleAxis::At(7), MapScaleAxis::At(9)}; }

MapScaleAxes CommandMapScaleAxes(bool secondMap) {
    const size_t first = secondMap ? 12 : 8;
    return {MapScaleAxis::At(first), MapScaleAxis::At(first + 2)};
}

bool TurboMapScaleAxes(int mapType, MapScaleAxes& axes) {
    // The pack table's id slots k = 0..9 begin at word 12 + 2k; each map
    // owns two of them (vertical, horizontal).
    static constexpr size_t kVerticalSlot[] = {6, 4, 2, 0, 8};
    if (mapType < 0 || mapType >= 5) return false;
    const size_t word = 12 + 2 * kVerticalSlot[mapType];
    axes = {MapScaleAxis::At(word), MapScaleAxis::At(word + 2)};
    return true;
}

bool FuelFlowMapScaleAxes(int mapType, MapScaleAxes& axes) {
    if (mapType < 0 || mapType >= 4) return false;
    axes = {MapScaleAxis::None(), MapScaleAxis::At(6 + 2 * static_cast<size_t>(mapType))};
    return true;
}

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
    const bool read = m_options.queryLabel ? m_pInstance->QueryVariableLabel(name, label)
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
