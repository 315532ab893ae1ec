// The actions of the pilot setting: the module actions (the configuration
// and map-scale edits, initialisation, normalisation, copy and paste) under
// the setting's own kind of edit action, and the calculation-order action
// under a kind of its own.
#include <algorithm>
#include <memory>

#include "calvane/framework/map_scale.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "pil_app.h"
#include "pil_dialog.h"
#include "pil_init_dialog.h"
#include "pil_map_scale.h"
#include "pil_order_dialog.h"
#include "pil_paste_dialog.h"
#include "pil_setting.h"

namespace pil {

namespace {

std::wstring LoadString(uint32_t id) { return calvane::LoadResString(id); }

}  // namespace

void CPilInstance::BeginModuleAction(ModuleVerb verb, const std::string& name) {
    m_verb = verb;
    BeginEdit(EditAction(), name);
}

void CPilInstance::RefuseAction(uint32_t text) {
    ShowMachineError(text);
    EndEditAction();
}

void CPilInstance::RefuseModule(size_t i, uint32_t text) {
    const std::wstring label = i < ModuleCount() ? LabelLine(m_configNames[i]) : std::wstring();
    ShowMachineError(label + LoadString(text));
    EndEditAction();
}

std::wstring CPilInstance::ModuleCaption(size_t i, uint32_t fallback) {
    std::string label;
    const bool read = i < ModuleCount() && QueryVariableLabel(m_configNames[i], label);
    return (read ? calvane::platform::WidenAnsi(label) : LoadString(fallback)) + L" " + m_strMachine;
}

void CPilInstance::RunEditor() {
    if (&CurrentAction() == &m_order) {
        m_bOrderEditOpen = 1;
        if (m_orderStatus == -2) {
            RefuseAction(IDS_NOT_RECEIVED);
        } else if (m_orderStatus == -1) {
            RefuseAction(IDS_ORDER_FORMAT);
        } else {
            OpenOrderDialog();
        }
        return;
    }
    std::string related;
    if (!ReadRelatedName(GetSessionName(), related)) {
        EndEditAction();
        return;
    }
    int32_t i = -1;
    bool map = false;
    if (m_verb == ModuleVerb::Edit || m_verb == ModuleVerb::Normalise) {
        i = FindPilotMap(related);
        map = i >= 0;
    }
    if (i < 0 && m_verb != ModuleVerb::Normalise) i = FindEntryVariable(related);
    if (i < 0) {
        const bool quiet =
            m_verb == ModuleVerb::Edit || m_verb == ModuleVerb::Initialise || m_verb == ModuleVerb::Normalise;
        if (quiet) {
            EndEditAction();
        } else {
            RefuseAction(IDS_PASTE_INTERNAL_ERROR);
        }
        return;
    }
    // A re-check that waited for the end of an action taken over on another
    // module runs now: the end of this one re-checks only its own module.
    if (m_nActionModule >= 0 && m_nActionModule != i && TakeDeferredCheck(EditAction()))
        CheckModule(static_cast<size_t>(m_nActionModule));
    m_nActionModule = m_nEditModule = i;
    SelectEditItem(i);
    if (m_verb == ModuleVerb::Edit) {
        CheckModuleBeforeEdit(map);
        return;
    }
    RunModuleAction(static_cast<size_t>(i));
}

bool CPilInstance::CheckModuleBeforeEdit(bool map) {
    const auto i = static_cast<size_t>(m_nActionModule);
    const int status = GetModuleStatus(i);
    if (status == -2 || status == -1) {
        RefuseModule(i, status == -2 ? IDS_NOT_RECEIVED : IDS_COMMAND_FORMAT);
        return false;
    }
    if (map) {
        OpenMapDialog();
    } else {
        OpenConfigDialog();
    }
    return true;
}

void CPilInstance::OpenConfigDialog() {
    const auto i = static_cast<size_t>(m_nActionModule);
    RunEditorDialog(std::make_unique<COxaCalAffDialog>(calvane::platform::AfxGetMainWnd(), this,
                                                       ModuleCaption(i, IDS_MODULE_TITLE), m_nActionModule));
}

void CPilInstance::OpenMapDialog() {
    const auto i = static_cast<size_t>(m_nActionModule);
    auto write = [this](const std::vector<uint16_t>& edited) { return WriteModuleConfig(edited); };
    RunEditorDialog(std::make_unique<calvane::COxaCalMapDialog>(
        calvane::platform::AfxGetMainWnd(), *this, ModuleCaption(i, IDS_MODULE_TITLE), m_configTables[i],
        plgpil::PilotMapScaleAxes(), plgpil::PilotMapScaleOptions(), write));
}

bool CPilInstance::WriteModuleConfig(const std::vector<uint16_t>& edited) {
    if (!CurrentAction().IsEditing() || &CurrentAction() == &m_order) return false;
    const int32_t i = m_nActionModule;
    if (i < 0 || static_cast<size_t>(i) >= ModuleCount()) {
        EndEditAction();
        return false;
    }
    std::vector<std::vector<uint16_t>> tables(ModuleCount());
    tables[static_cast<size_t>(i)] = edited;
    // The copy stays as read: Calvane's VAL for the written table re-reads it.
    if (!WriteItemsIfChanged(tables, calvane::ItemSet::Of(static_cast<size_t>(i)))) return false;
    m_nEditModule = -1;
    return true;
}

// ---- the calculation order ----------------------------------------------------------

void CPilInstance::OpenOrderDialog() {
    // OK commits: the order table is sent when the dialog wrote it.
    RunEditorDialog(std::make_unique<COxaCalOrdDialog>(calvane::platform::AfxGetMainWnd(), this,
                                                       LoadString(IDS_ORDER_TITLE) + L" " + m_strMachine,
                                                       m_orderTable));
}

void CPilInstance::WriteOrder(const std::vector<uint16_t>& order) {
    if ((m_nFlags & SF_ORDER_ACTION) == 0 || &CurrentAction() != &m_order || !m_order.IsEditing()) return;
    if (order == m_orderTable) {
        m_bOrderEditOpen = 0;
        return;
    }
    // A refused write ends the action here, and only here: the commit that
    // follows the dialog's OK then finds it ended and sends nothing.
    if (WriteBackIfChanged(true, [&] { return WriteVariableShorts(order, m_strOrderName); })) {
        m_workOrder = order;
        m_bOrderEditOpen = 0;
    }
}

// ---- initialisation and special paste ----------------------------------------------------

void CPilInstance::OpenIniDialog() {
    RunEditorDialog(std::make_unique<COxaCalIniDialog>(static_cast<int>(ModuleCount()),
                                                       calvane::platform::AfxGetMainWnd(), this,
                                                       LoadString(IDS_INIT_TITLE) + L" " + m_strMachine,
                                                       m_nActionModule));
}

bool CPilInstance::WriteChangedItems(const std::vector<std::vector<uint16_t>>& tables, const calvane::ItemSet& listed) {
    if (!CurrentAction().IsEditing() || &CurrentAction() == &m_order) return false;
    std::vector<std::vector<uint16_t>> edited(ModuleCount());
    size_t next = 0;
    for (size_t i = 0; i < ModuleCount(); ++i)
        if (listed.Test(i) && next < tables.size()) edited[i] = tables[next++];
    if (!WriteItemsIfChanged(edited, listed)) return false;
    m_nEditModule = -1;
    return true;
}

void CPilInstance::OpenCosDialog() {
    const auto i = static_cast<size_t>(m_nActionModule);
    RunEditorDialog(std::make_unique<COxaCalCosDialog>(calvane::platform::AfxGetMainWnd(), this,
                                                       ModuleCaption(i, IDS_SPECIAL_PASTE_TITLE), m_nActionModule));
}

bool CPilInstance::ReadHostIntList(std::vector<int32_t>& values) {
    return ReadIntList(calvane::HOST_READ_TEXT_20036, "", values);
}

bool CPilInstance::IsTransmissionName(const calvane::CEditAction& action, const std::string& name) const {
    if (&action == &m_order) return name == m_strOrderName;
    return FindConfigTable(name) >= 0;
}

void CPilInstance::RunDeferredCheck(calvane::CEditAction& action) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    if (&action == &m_order) {
        CheckCalculationOrder();
    } else if (m_nActionModule >= 0) {
        CheckModule(static_cast<size_t>(m_nActionModule));
    }
}

void CPilInstance::OnEditReset(calvane::CEditAction& action) {
    if (&action == &m_order) {
        m_bOrderEditOpen = 0;
    } else {
        m_nEditModule = -1;
    }
}

// ---- initialisation, normalisation, copy and paste ---------------------------------

void CPilInstance::RunModuleAction(size_t i) {
    switch (m_verb) {
        case ModuleVerb::Edit: break;
        case ModuleVerb::Initialise:
            if (GetModuleStatus(i) == -2) {
                RefuseAction(IDS_INIT_NOT_RECEIVED);
            } else if (std::any_of(m_status.begin(), m_status.end(), [](int s) { return s != 1; })) {
                RefuseAction(IDS_INIT_ERRONEOUS);
            } else {
                OpenIniDialog();
            }
            break;
        case ModuleVerb::Normalise: RunNormalise(i); break;
        case ModuleVerb::Copy: RunCopy(i); break;
        case ModuleVerb::Paste:
        case ModuleVerb::SpecialPaste: RunPaste(i); break;
    }
}

void CPilInstance::RunNormalise(size_t i) {
    const int status = GetModuleStatus(i);
    if (status != 1) {
        RefuseModule(i, status == -2 ? IDS_NOT_RECEIVED : IDS_COMMAND_FORMAT);
        return;
    }
    const std::string& map = m_mapNames[i];
    std::vector<uint16_t> table;
    if (GetVariableSign(map, true) != -1 && ReadVariableShorts(map, table) && table.size() > 2) {
        const uint64_t n = table[1], m = table[2];
        const uint64_t first = 9 + n + m;
        const uint64_t cells = n * m;
        const PilotType type = TypeOf(ConfigWord(i));
        bool changed = false;
        if (cells >= 1 && first + cells <= table.size() && type != kNoType) {
            for (uint64_t c = first; c < first + cells; ++c) {
                uint16_t& cell = table[static_cast<size_t>(c)];
                uint16_t value = cell;
                if (type == kTemporal) {
                    if (value >= 1 && value <= 0x7FFF) value = 0x8000;
                } else {
                    value = std::clamp(value, LimitMinimum(m_limits, type), LimitMaximum(m_limits, type));
                }
                changed = changed || value != cell;
                cell = value;
            }
        }
        if (changed && WriteVariableShorts(table, map)) TriggerVariable(map);
    }
    EndEditAction();
}

void CPilInstance::RunCopy(size_t i) {
    const int status = GetModuleStatus(i);
    if (status != 1) {
        RefuseAction(status == -2 ? IDS_COPY_NOT_RECEIVED : IDS_COPY_ERRONEOUS);
        return;
    }
    CPilotClipboard record;
    const bool read = ReadTextLines(m_pilotNames[i], record.pilotTitles, calvane::HOST_READ_VAR_TITLES, 1) &&
                      ReadTextLines(m_pilotNames[i], record.pilotHelp, calvane::HOST_READ_VAR_HELP) &&
                      ReadTextLines(m_mapNames[i], record.mapTitles, calvane::HOST_READ_VAR_TITLES, 1) &&
                      ReadTextLines(m_mapNames[i], record.mapHelp, calvane::HOST_READ_VAR_HELP) &&
                      ReadVariableShorts(m_mapNames[i], record.mapTable);
    auto* app = calvane::GetPluginAppAs<CPlgPilApp>();
    if (!read || app == nullptr) {
        RefuseAction(IDS_PASTE_INTERNAL_ERROR);
        return;
    }
    record.configTable = m_configTables[i];
    const auto inputName = [&](size_t word, std::string& name) {
        if (!HasInput(record.configTable, word) ||
            !GetVariableName(static_cast<int32_t>(InputId(record.configTable, word)), name))
            name.clear();
    };
    inputName(kWordVertical, record.verticalInput);
    inputName(kWordHorizontal, record.horizontalInput);
    app->StoreClipboard(std::move(record));
    EndEditAction();
}

void CPilInstance::PasteInput(std::vector<uint16_t>& table, size_t word, const std::string& name) {
    if (word + 1 >= table.size()) return;
    const int32_t id = name.empty() ? -1 : ReadVariableIdIfExists(name);
    const uint32_t value = id == -1 ? 0xFFFF0000u : static_cast<uint32_t>(id);
    table[word] = static_cast<uint16_t>(value & 0xFFFF);
    table[word + 1] = static_cast<uint16_t>(value >> 16);
}

void CPilInstance::RunPaste(size_t i) {
    const auto* app = calvane::GetPluginAppAs<CPlgPilApp>();
    if (GetVariableSign(m_configNames[i], true) == 0) {
        RefuseAction(IDS_NOT_RECEIVED);
        return;
    }
    if (app == nullptr || !app->Clipboard().hasData) {
        RefuseAction(IDS_NOTHING_COPIED);
        return;
    }
    if (GetVariableSign(m_mapNames[i], true) == 0) {
        RefuseAction(IDS_NOT_RECEIVED);
        return;
    }
    const CPilotClipboard& clip = app->Clipboard();
    if (m_verb == ModuleVerb::SpecialPaste) {
        if (clip.configTable.size() != kConfigWords || clip.configTable[0] / 2 != kConfigWords) {
            RefuseModule(i, IDS_COMMAND_FORMAT);
        } else {
            OpenCosDialog();
        }
        return;
    }
    const std::string& pilot = m_pilotNames[i];
    const std::string& map = m_mapNames[i];
    WriteTextLines(pilot, clip.pilotTitles, calvane::HOST_WRITE_VAR_TITLES);
    WriteTextLines(pilot, clip.pilotHelp, calvane::HOST_WRITE_VAR_HELP);
    WriteTextLines(map, clip.mapTitles, calvane::HOST_WRITE_VAR_TITLES);
    WriteTextLines(map, clip.mapHelp, calvane::HOST_WRITE_VAR_HELP);
    std::vector<uint16_t> current;
    if (ReadVariableShorts(map, current) && current != clip.mapTable && WriteVariableShorts(clip.mapTable, map))
        TriggerVariable(map);

    std::vector<uint16_t> table = clip.configTable;
    PasteInput(table, kWordVertical, clip.verticalInput);
    PasteInput(table, kWordHorizontal, clip.horizontalInput);
    if (table == m_configTables[i]) {
        EndEditAction();
        return;
    }
    if (WriteModuleConfig(table)) CommitChanges();
}

}  // namespace pil
