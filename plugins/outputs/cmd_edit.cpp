// The editing actions of the auxiliary outputs: DEB chooses the editor of a
// tuning entry, NOR normalises an output's map 1, CTO opens the rev-counter
// editor. The framework's edit road ends each action once, writes the
// changed output tables and waits for their FEM.
#include <algorithm>

#include "calvane/framework/map_scale.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "cmd_aff_dialog.h"
#include "cmd_cto_dialog.h"
#include "cmd_map_scale.h"
#include "cmd_setting.h"

namespace plgcmd {

namespace cp = calvane::platform;

namespace {

constexpr const char* kMotorMap0 = "MAP_ELMOT_CONS_0";
constexpr const char* kMotorMap1 = "MAP_ELMOT_CONS_1";
constexpr uint16_t kCodeMotor0 = 0x280A;
constexpr uint16_t kCodeMotor1 = 0x280B;
constexpr size_t kWordType = 6;

// A map's values: x, y at words 1, 2; x·y values from word 9 + x + y.
constexpr size_t kMapValuesAfter = 9;

}  // namespace

bool CCmdInstance::IsTransmissionName(const calvane::CEditAction& /*action*/, const std::string& name) const {
    return FindOutputByTable(name) >= 0;
}

// ---- DEB --------------------------------------------------------------------------

void CCmdInstance::RunEditor() {
    std::string related;
    if (!ReadRelatedName(GetSessionName(), related)) {
        EndEditAction();
        return;
    }
    const auto edit = [&](int output, Editor editor) {
        m_nEditOutput = output;
        MarkEdit();
        CheckOutputsBeforeEdit(editor);
    };
    if (const int i = FindOutputByText(related); i >= 0) return edit(i, Editor::Output);
    if (const int i = FindOutputByMap1(related); i >= 0) return edit(i, Editor::MapScales);
    if (const int i = FindOutputByMap2(related); i >= 0) return edit(i, Editor::SecondMapScales);
    if (related == kPhaseMapName) {
        // No output may take the synchronous pressure type: nothing to edit.
        const int i = m_outputs.syncPressureOutput();
        if (i >= 0) return edit(i, Editor::SecondMapScales);
    }
    for (const auto& [map, code] : {std::pair{kMotorMap0, kCodeMotor0}, std::pair{kMotorMap1, kCodeMotor1}}) {
        if (related != map) continue;
        const auto& outputs = m_outputs.outputs();
        for (size_t i = 0; i < outputs.size(); ++i) {
            const OutputData& o = outputs[i];
            const bool checked = o.state == kStateFailed || o.state == kStatePassed;
            if (checked && o.table.size() > kWordType && o.table[kWordType] == code)
                return edit(static_cast<int>(i), Editor::MapScales);
        }
    }
    EndEditAction();
}

void CCmdInstance::RefuseEdit(size_t output, uint32_t text) {
    std::wstring box;
    std::string label;
    if (ReadVariableLabel(GetOutputConfigName(output), label)) box = cp::WidenAnsi(label) + L"\n";
    ShowMachineError(box + calvane::LoadResString(text));
    EndEditAction();
}

void CCmdInstance::CheckOutputsBeforeEdit(Editor editor) {
    for (size_t i = 0; i < m_outputs.size(); ++i) {
        const int state = GetOutputState(i);
        if (state == kStateFailed || state == kStatePassed) continue;
        RefuseEdit(i, state == kStateNotChecked ? m_options.texts.notReceivedText : m_options.texts.formatText);
        return;
    }
    RunOutputEditor(editor);
}

std::wstring CCmdInstance::OutputTitle(size_t output) {
    std::string label;
    const std::wstring title = ReadVariableLabel(GetOutputConfigName(output), label)
                                   ? cp::WidenAnsi(label)
                                   : calvane::LoadResString(IDS_OUTPUT_TITLE);
    return title + L" " + m_strMachine;
}

void CCmdInstance::RunOutputEditor(Editor editor) {
    if (m_nEditOutput < 0 || static_cast<size_t>(m_nEditOutput) >= m_outputs.size()) {
        EndEditAction();
        return;
    }
    const auto output = static_cast<size_t>(m_nEditOutput);
    cp::CWnd* const parent = cp::AfxGetMainWnd();
    switch (editor) {
        case Editor::RevCounter: {
            const std::wstring title = calvane::LoadResString(IDS_REV_COUNTER_TITLE) + L" " + m_strMachine;
            auto dialog = std::make_unique<COxaCalCtoDialog>(parent, this, title, m_nEditOutput,
                                                             static_cast<int32_t>(m_outputs.size()));
            RunEditorDialog(std::unique_ptr<cp::CDialog>(std::move(dialog)));
            return;
        }
        case Editor::MapScales:
        case Editor::SecondMapScales: {
            const bool second = editor == Editor::SecondMapScales;
            auto write = [this, output](const std::vector<uint16_t>& edited) {
                return WriteEditedTables({edited}, calvane::ItemSet::Of(output));
            };
            auto dialog = std::make_unique<calvane::COxaCalMapDialog>(
                parent, *this, OutputTitle(output), m_outputs.outputs()[output].table, CommandMapScaleAxes(second),
                CommandMapScaleOptions(), std::move(write));
            calvane::RunMapScaleDialog(*this, std::move(dialog));
            return;
        }
        case Editor::Output: {
            auto dialog = std::make_unique<COxaCalAffDialog>(parent, this, OutputTitle(output), m_nEditOutput,
                                                             static_cast<int32_t>(m_outputs.size()));
            RunEditorDialog(std::unique_ptr<cp::CDialog>(std::move(dialog)));
            return;
        }
    }
}

bool CCmdInstance::WriteEditedTables(const std::vector<std::vector<uint16_t>>& tables, const calvane::ItemSet& mask) {
    const auto& outputs = m_outputs.outputs();
    // The write-back compares each edited table with the setting's copy.
    m_itemConfigs.clear();
    for (const OutputData& o : outputs) m_itemConfigs.push_back(o.table);
    std::vector<std::vector<uint16_t>> edited(outputs.size());
    calvane::ItemSet selection;
    size_t next = 0;
    for (size_t b = 0; b < outputs.size() && next < tables.size(); ++b) {
        if (!mask.Test(b)) continue;
        edited[b] = tables[next++];
        selection.Set(b);
    }
    return WriteItemsIfChanged(edited, selection);
}

// ---- NOR ----------------------------------------------------------------------------

void CCmdInstance::BeginMapEdit(const std::string& name) {
    if (!OpenEditAction(EditAction(), name)) return;
    std::string related;
    if (!ReadRelatedName(name, related)) {
        EndEditAction();
        return;
    }
    const int i = FindOutputByMap1(related);
    m_nEditOutput = i;
    if (i >= 0) MarkEdit();
    if (i < 0) {
        EndEditAction();
        return;
    }
    const auto output = static_cast<size_t>(i);
    switch (GetOutputState(output)) {
        case kStateNotChecked: RefuseEdit(output, m_options.texts.notReceivedText); return;
        case kStateSizeWrong: RefuseEdit(output, m_options.texts.formatText); return;
        case kStatePassed: break;
        default: RefuseEdit(output, IDS_MAP_NEEDS_GOOD_CONFIG); return;
    }
    NormaliseMap(output);
    EndEditAction();  // the edit mark stays until RST
}

void CCmdInstance::NormaliseMap(size_t output) {
    const OutputData& o = m_outputs.outputs()[output];
    const std::string map = o.map1Name;
    if (GetVariableSign(map, true) == -1) return;
    std::vector<uint16_t> words;
    if (!ReadVariableShorts(map, words) || words.size() < 3) return;
    const uint16_t type = o.table.size() > kWordType ? o.table[kWordType] : 0;
    uint16_t cap = 0;
    if (type >= 0x2000) cap = 0x8000;
    else if (type >= 0x1000) cap = 1;
    else return;
    const size_t x = words[1], y = words[2];
    // Only the values that the map really holds are changed.
    const size_t first = std::min(words.size(), kMapValuesAfter + x + y);
    const size_t last = std::min(words.size(), first + x * y);
    bool changed = false;
    for (size_t k = first; k < last; ++k) {
        if (words[k] <= cap) continue;
        words[k] = cap;
        changed = true;
    }
    if (changed && WriteVariableShorts(words, map)) TriggerVariable(map);
}

// ---- CTO ------------------------------------------------------------------------------

void CCmdInstance::BeginRevCounterEdit(const std::string& name) {
    if (!OpenEditAction(EditAction(), name)) return;
    const size_t cut = name.find('_');
    if (cut != std::string::npos) {
        const std::string table = name.substr(cut + 1);
        const int i = VariableExists(table) ? FindOutputByTable(table) : -1;
        if (i >= 0) {
            m_nEditOutput = i;
            MarkEdit();
            CheckOutputsBeforeEdit(Editor::RevCounter);
            return;
        }
    }
    ShowMachineError(IDS_NO_REV_COUNTER);
    EndEditAction();
}

}  // namespace plgcmd
