// The edit road of a setting: DEB and its gate, the modal editor, the
// write-back, the commit with its machine-reset question, FEM, ERR and RST.
//
// The edit is one action of Calvane. Whatever way it goes, the plug-in ends
// it exactly once (the action's stage); its session bit stays set until RST,
// so a further begin is refused until Calvane has closed the action.
#include <algorithm>

#include "calvane/framework/app.h"
#include "calvane/framework/setting.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"

namespace calvane {

namespace {

constexpr const char* kEngineSpeed = "ENGINE_RPMMES_0";

}  // namespace

// ---- hooks: defaults --------------------------------------------------------

void CSettingInstance::RunEditor() { RunSettingDialog(); }

std::unique_ptr<platform::CDialog> CSettingInstance::CreateEditor(platform::CWnd* /*parent*/, int32_t /*item*/,
                                                                  const std::wstring& /*title*/) {
    return nullptr;
}

int32_t CSettingInstance::FindEditItem(const std::string& action) {
    std::string related;
    if (!ReadRelatedName(action, related)) return -1;
    return FindItemIndex(EditItemNames(), related);
}

// ---- edit actions -------------------------------------------------------------

CEditAction& CSettingInstance::AddEditAction(const EditActionKind& kind) {
    m_actions.push_back(std::make_unique<CEditAction>(kind, m_nFlags));
    return *m_actions.back();
}

CEditAction* CSettingInstance::FindOpenAction(const std::string& name) {
    for (auto& action : m_actions)
        if (action->Kind().settingVerbs && action->IsOpen() && action->Name() == name) return action.get();
    return nullptr;
}

void CSettingInstance::EndEditAction() { EndEditAction(*m_pAction); }

void CSettingInstance::EndEditAction(CEditAction& action) {
    // Ended once: also when RST has closed it since (an ERR while its dialog
    // ran, then RST ending the dialog).
    if (action.m_stage == EditStage::Ended) return;
    NotifyActionDone(action.Name());
    if (action.IsOpen()) action.m_stage = EditStage::Ended;
}

std::string CSettingInstance::EditVariable(int32_t item) const {
    if (item >= 0 && static_cast<size_t>(item) < m_lstItems.size()) return m_lstItems[static_cast<size_t>(item)];
    return m_strTable;
}

std::wstring CSettingInstance::LabelLine(const std::string& name) { return LabelLine(name, m_options.gate.labelErrorBox); }

std::wstring CSettingInstance::LabelLine(const std::string& name, bool errorBox) {
    Reply reply;
    const Sent sent = m_options.labelRead == LabelRead::Query ? Sent::Int(0) : Sent::None();
    if (Call(HOST_READ_VAR_LABEL, name, sent, Shape::Text, &reply, !errorBox) != 0) return {};
    return platform::WidenAnsi(reply.Text()) + L"\n";
}

void CSettingInstance::SelectEditItem(int32_t item) {
    CEditAction& a = *m_pAction;
    a.m_nItem = item;
    a.m_item = item >= 0 ? ItemSet::Of(static_cast<size_t>(item)) : ItemSet();
}

// ---- DEB ----------------------------------------------------------------------

bool CSettingInstance::OpenEditAction(CEditAction& action, const std::string& name) {
    if (action.Kind().requiresRunning && (m_nFlags & SF_RUNNING) == 0) {
        ShowMachineError(m_options.texts.majorErrorText);
        NotifyActionDone(name);
        return false;
    }
    const EditActionKind& kind = action.Kind();
    uint32_t busy = kind.busyMask;
    if (busy == 0)
        for (const auto& a : m_actions) busy |= a->Kind().sessionBit;
    // An action of another kind is open: it keeps everything, only the new
    // action ends.
    if ((m_nFlags & busy & ~kind.sessionBit) != 0) {
        ShowMachineError(TEXT_ACTION_BUSY);
        NotifyActionDone(name);
        return false;
    }
    const bool open = action.IsOpen();
    if (open || m_pDialog != nullptr) {
        ShowMachineError(TEXT_ACTION_BUSY);
        // The open action keeps its name, its dialog and its flags; only the
        // new action ends, unless the kind lets a begin take over an action
        // that has no dialog open.
        if (!(kind.reopenWhileOpen && open && m_pDialog == nullptr)) {
            // Ending an action of the open action's own name would end the open action.
            if (!(kind.keepSameName && open && name == action.Name())) NotifyActionDone(name);
            return false;
        }
        if (kind.endTakenOver) EndEditAction(action);
    }
    m_nFlags |= kind.sessionBit;
    action.m_strName = name;
    action.m_stage = EditStage::Editing;
    action.m_nItem = -1;
    action.m_item.Clear();
    // Nothing to send until the write-back says otherwise.
    action.m_settled = ItemSet::FirstN(m_lstItems.size());
    m_pAction = &action;
    return true;
}

void CSettingInstance::OnBeginEdit(const std::string& name) { BeginEdit(EditAction(), name); }

void CSettingInstance::BeginEdit(CEditAction& action, const std::string& name) {
    if (!OpenEditAction(action, name)) return;
    if (m_options.gate.namesItem) {
        const int32_t item = FindEditItem(name);
        if (item < 0) {
            EndEditAction();
            return;
        }
        SelectEditItem(item);
    }
    if (!AcceptEditAction(name)) {
        EndEditAction();
        return;
    }
    MarkEdit();
    if (m_options.gate.refuse == SettingOptions::EditGate::None) {
        RunEditor();
    } else if (m_options.gate.refuse == SettingOptions::EditGate::NotReceived) {
        BeginEditIfReady(m_pAction->Item());
    } else {
        CheckBeforeEdit(m_pAction->Item());
    }
}

namespace {

std::wstring RefusalLabel(CSettingInstance& s, int32_t item) {
    const SettingOptions::Gate& gate = s.m_options.gate;
    if (!gate.labelLine) return {};
    return s.LabelLine(s.RefusalLabelVariable(item), gate.labelErrorBox || gate.refusalLabelErrorBox);
}

}  // namespace

bool CSettingInstance::PassEditGate(int32_t item, SettingOptions::EditGate refuse) {
    if (refuse == SettingOptions::EditGate::None) return true;
    const int state = EditItemState(item);
    bool refused = state == CHECK_NOT_RECEIVED;
    if (refuse == SettingOptions::EditGate::NotReceivedOrFormat) {
        const size_t words = m_options.gate.tableWords;
        const bool otherSize = words != 0 && item < 0 && m_config.size() != words;
        refused = refused || state == CHECK_FORMAT_WRONG || otherSize;
    }
    if (!refused) return true;
    const std::wstring label = RefusalLabel(*this, item);
    const SettingOptions::Texts& texts = m_options.texts;
    const uint32_t text = state == CHECK_NOT_RECEIVED ? texts.notReceivedText : texts.formatText;
    ShowMachineError(label + LoadResString(text));
    EndEditAction();
    return false;
}

bool CSettingInstance::CheckBeforeEdit(int32_t item) {
    if (!PassEditGate(item, SettingOptions::EditGate::NotReceivedOrFormat)) return false;
    RunEditor();
    return true;
}

bool CSettingInstance::BeginEditIfReady(int32_t item) {
    if (!PassEditGate(item, SettingOptions::EditGate::NotReceived)) return false;
    RunEditor();
    return true;
}

// ---- the editor -----------------------------------------------------------------

bool CSettingInstance::RunSettingDialog() {
    // One dialog of a setting at a time.
    if (m_pDialog != nullptr) {
        ShowMachineError(TEXT_ACTION_BUSY);
        EndEditAction();
        return false;
    }
    const int32_t item = m_pAction->Item();
    std::wstring title = LoadResString(m_options.texts.dialogTitleText);
    if (m_options.gate.titleByItem) {
        Reply reply;
        if (Call(HOST_READ_VAR_LABEL, EditVariable(item), Sent::None(), Shape::Text, &reply, true) == 0)
            title = platform::WidenAnsi(reply.Text());
    }
    title += L" " + m_strMachine;

    return RunEditorDialog(CreateEditor(platform::AfxGetMainWnd(), item, title));
}

bool CSettingInstance::RunEditorDialog(platform::CDialog& dialog) { return RunEditorModal(&dialog, nullptr); }

bool CSettingInstance::RunEditorDialog(std::unique_ptr<platform::CDialog> dialog) {
    platform::CDialog* const shown = dialog.get();
    return RunEditorModal(shown, &dialog);
}

bool CSettingInstance::RunEditorModal(platform::CDialog* dialog, std::unique_ptr<platform::CDialog>* owned) {
    if (dialog == nullptr) {
        EndEditAction();
        return false;
    }
    if (m_pDialog != nullptr) {  // never a second dialog of the same setting
        ShowMachineError(TEXT_ACTION_BUSY);
        EndEditAction();
        return false;
    }
    CEditAction& action = *m_pAction;
    const intptr_t result = RunActionDialog(action, *dialog);
    if (owned != nullptr) owned->reset();
    if (result != platform::IDOK) {  // Cancel, RST, CLS, or a dialog that could not be built
        m_forced.ReleaseOwnedBy(action);
        EndEditAction(action);
        return false;
    }
    if (!action.IsOpen() || !MayWriteBack(action)) {
        m_forced.ReleaseOwnedBy(action);
        if (action.IsOpen()) EndEditAction(action);
        return false;
    }
    const bool sent = CommitChanges();
    // The commit may itself have transmitted the safe state (a final table).
    m_forced.ReleaseOwnedBy(action);
    return sent;
}

intptr_t CSettingInstance::RunActionDialog(CEditAction& action, platform::CDialog& dialog) {
    // The dialog is the setting's and the action's while it runs, also when
    // its loop is left by an exception.
    struct Shown {
        CSettingInstance& s;
        CEditAction& a;
        ~Shown() {
            s.m_pDialog = a.m_pDialog = nullptr;
            a.m_inner.clear();
        }
    };
    m_pDialog = action.m_pDialog = &dialog;
    action.m_inner.clear();
    const Shown shown{*this, action};
    return dialog.DoModal();
}

intptr_t CSettingInstance::RunInnerDialog(platform::CDialog& dialog) {
    CEditAction* owner = nullptr;
    for (auto& a : m_actions)
        if (a->m_pDialog != nullptr && a->m_pDialog == m_pDialog) owner = a.get();
    if (owner == nullptr) return dialog.DoModal();
    struct Inner {
        CEditAction& a;
        platform::CDialog* d;
        ~Inner() {
            auto& v = a.m_inner;
            v.erase(std::remove(v.begin(), v.end(), d), v.end());
        }
    };
    owner->m_inner.push_back(&dialog);
    const Inner inner{*owner, &dialog};
    return dialog.DoModal();
}

bool CSettingInstance::EditMarked() const {
    for (const auto& a : m_actions)
        if (a->m_bMarked) return true;
    return false;
}

void CSettingInstance::ClearEditMarks() {
    for (auto& a : m_actions) a->m_bMarked = false;
}

void CSettingInstance::DeferCheck() {
    bool any = false;
    for (auto& a : m_actions) {
        if (!a->m_bMarked) continue;
        m_nFlags |= a->Kind().pendingBit;
        any = true;
    }
    if (!any) m_nFlags |= m_pAction->Kind().pendingBit;
}

bool CSettingInstance::TakeDeferredCheck(CEditAction& action) {
    const uint32_t bit = action.Kind().pendingBit;
    if (bit == 0 || (m_nFlags & bit) == 0) return false;
    m_nFlags &= ~bit;
    return true;
}

void CSettingInstance::ForgetOpenDialogs() {
    m_pDialog = nullptr;
    for (auto& a : m_actions) {
        a->m_pDialog = nullptr;
        a->m_inner.clear();
    }
}

void CSettingInstance::SetOpenDialog(CEditAction& action, platform::CDialog* dialog) {
    m_pDialog = action.m_pDialog = dialog;
    if (dialog == nullptr) action.m_inner.clear();
}

void CSettingInstance::SetActionWindow(CEditAction& action, platform::CDialog* window) { action.m_pWindow = window; }

void CSettingInstance::CancelEditor(CEditAction& action) {
    // Released before the end, and ended during this call (the end of the
    // modal loop comes after it returns and finds the action ended).
    m_forced.ReleaseOwnedBy(action);
    if (action.IsOpen() && action.m_stage != EditStage::None) EndEditAction(action);
    for (auto it = action.m_inner.rbegin(); it != action.m_inner.rend(); ++it) (*it)->EndDialog(platform::IDCANCEL);
    if (action.m_pDialog != nullptr) action.m_pDialog->EndDialog(platform::IDCANCEL);
}

void CSettingInstance::CloseEditorsAtClose() {
    for (auto& a : m_actions) {
        CEditAction& action = *a;
        // A modeless page needs no running setting: it lives on until its RST.
        if (!action.Kind().requiresRunning) continue;
        if (action.m_pDialog != nullptr) {
            CancelEditor(action);
        } else {
            m_forced.ReleaseOwnedBy(action);
        }
    }
}

bool CSettingInstance::MayWriteBack(const CEditAction& action) const {
    if (!action.IsEditing()) return false;
    return !action.Kind().requiresRunning || (m_nFlags & SF_RUNNING) != 0;
}

// ---- write-back -------------------------------------------------------------------

bool CSettingInstance::WriteBackIfChanged(bool differs, const std::function<bool()>& write) {
    if (!MayWriteBack(*m_pAction)) {
        // The setting closed under the editor: nothing is written for it.
        if (m_pAction->IsEditing()) EndEditAction();
        return false;
    }
    if (differs) {
        if (!write()) {
            EndEditAction();
            return false;
        }
        m_nFlags |= m_pAction->Kind().changedBit;
    }
    ClearEditMark();
    return true;
}

bool CSettingInstance::WriteConfigIfChanged(const std::vector<uint16_t>& edited) {
    const bool written = WriteBackIfChanged(edited != m_config, [&] { return WriteVariableShorts(edited, m_strTable); });
    // The table written is the table Calvane holds, also when its change
    // notice is refused or never comes.
    if (written) m_config = edited;
    return written;
}

bool CSettingInstance::WriteItemsIfChanged(const std::vector<std::vector<uint16_t>>& edited) {
    return WriteItemsIfChanged(edited, ItemSet::FirstN(m_lstItems.size()));
}

bool CSettingInstance::WriteItemsIfChanged(const std::vector<std::vector<uint16_t>>& edited,
                                           const ItemSet& selection) {
    CEditAction& action = *m_pAction;
    if (!MayWriteBack(action)) {
        if (action.IsEditing()) EndEditAction();
        return false;
    }
    action.m_settled.Clear();
    static const std::vector<uint16_t> kNone;
    for (size_t i = 0; i < m_lstItems.size(); ++i) {
        const std::vector<uint16_t>& copy = i < m_itemConfigs.size() ? m_itemConfigs[i] : kNone;
        if (!selection.Test(i) || i >= edited.size() || edited[i] == copy) {
            action.m_settled.Set(i);
            continue;
        }
        if (!WriteVariableShorts(edited[i], m_lstItems[i])) {
            EndEditAction();
            return false;
        }
        if (action.Kind().itemsMarkChanged) m_nFlags |= action.Kind().changedBit;
    }
    ClearEditMark(action);
    return true;
}

bool CSettingInstance::WriteItemIfChanged(int32_t item, const std::vector<uint16_t>& edited) {
    if (!MayWriteBack(*m_pAction)) {
        if (m_pAction->IsEditing()) EndEditAction();
        return false;
    }
    if (item < 0 || static_cast<size_t>(item) >= m_lstItems.size()) {
        EndEditAction();
        return false;
    }
    const auto i = static_cast<size_t>(item);
    const bool same = i < m_itemConfigs.size() && edited == m_itemConfigs[i];
    if (!WriteBackIfChanged(!same, [&] { return WriteVariableShorts(edited, m_lstItems[i]); })) return false;
    // What is written is what the commit transmits and FEM/ERR match.
    SelectEditItem(item);
    return true;
}

// ---- commit ---------------------------------------------------------------------------

bool CSettingInstance::CommitNothing() const {
    const CEditAction& action = *m_pAction;
    if (action.Kind().writeBack == EditActionKind::WriteBack::Items)
        return action.m_settled.HoldsFirst(m_lstItems.size());
    return (m_nFlags & action.Kind().changedBit) == 0;
}

bool CSettingInstance::CommitChanges() {
    CEditAction& action = *m_pAction;
    const EditActionKind& kind = action.Kind();
    // A refused write has ended the action already: nothing is sent; nor
    // is anything sent for a setting that closed meanwhile.
    if (!action.IsEditing()) return false;
    if (!MayWriteBack(action)) {
        EndEditAction(action);
        return false;
    }
    int32_t connection = -1;
    if (CommitNothing() || m_nIndex < kFirstLiveIndex || !ReadConnectionState(connection) || connection == -1) {
        EndEditAction(action);
        return true;
    }

    if ((m_nFlags & kind.resetNeededBit) != 0) {
        int32_t speed = 0;
        if (!ReadVariableArrayHead(kEngineSpeed, speed)) speed = 0;
        if (speed != 0) {
            // The engine runs: no question, only the notice; the reset is
            // still asked of Calvane once the transmission has ended.
            ShowNoticeBox(m_strMachine + L"\n" + LoadResString(m_options.texts.engineRunningText));
        } else if (ShowQuestionBox(m_strMachine + L"\n" + LoadResString(m_options.texts.resetQuestionText)) !=
                   platform::IDYES) {
            m_nFlags &= ~kind.resetNeededBit;
        }
    }

    std::vector<std::string> names;
    switch (kind.writeBack) {
        case EditActionKind::WriteBack::Table: names.push_back(m_strTable); break;
        case EditActionKind::WriteBack::OneItem: names.push_back(EditVariable(action.Item())); break;
        case EditActionKind::WriteBack::Items:
            for (size_t i = 0; i < m_lstItems.size(); ++i)
                if (!action.m_settled.Test(i)) names.push_back(m_lstItems[i]);
            break;
    }
    action.m_stage = EditStage::Transmitting;
    for (const auto& name : names) {
        if (!TriggerVariable(name)) {
            // A refused call is a way out: what the editor forced goes back
            // first.
            m_forced.ReleaseOwnedBy(action);
            EndEditAction(action);
            return false;
        }
        OnTransmitted(action, name);
    }
    return true;  // the action waits for FEM, ERR or RST
}

// ---- FEM, ERR -------------------------------------------------------------------------

void CSettingInstance::OnTransmitEnd(const std::string& name) {
    for (auto& action : m_actions)
        if (action->Kind().settingVerbs) TransmitEnd(*action, name);
}

void CSettingInstance::OnTransmitError(const std::string& name) {
    for (auto& action : m_actions)
        if (action->Kind().settingVerbs) TransmitError(*action, name);
}

void CSettingInstance::TransmitEnd(CEditAction& action, const std::string& name) {
    if (!action.IsOpen() || action.m_stage != EditStage::Transmitting) return;
    switch (action.Kind().writeBack) {
        case EditActionKind::WriteBack::Table:
            if (!IsTransmissionName(action, name)) return;
            break;
        case EditActionKind::WriteBack::OneItem:
            if (action.m_item.Empty() || FindItemMask(name) != action.m_item) return;
            break;
        case EditActionKind::WriteBack::Items:
            action.m_settled |= FindItemMask(name);
            if (!action.m_settled.HoldsFirst(m_lstItems.size())) return;
            break;
    }
    if ((m_nFlags & action.Kind().resetNeededBit) != 0 && !RequestMachineReset())
        ShowMachineError(m_options.texts.resetFailedText);
    EndEditAction(action);
}

void CSettingInstance::TransmitError(CEditAction& action, const std::string& name) {
    if (!action.IsOpen()) return;
    const bool answers = action.m_stage == EditStage::Transmitting ||
                         (action.m_stage == EditStage::Editing && AnswersErrorWhileEditing(action)) ||
                         (action.m_stage == EditStage::Ended && action.Kind().errorBoxAfterEnd);
    if (!answers) return;
    const auto match = action.Kind().errorNames;
    if (match == EditActionKind::ErrorNames::TableName && !IsTransmissionName(action, name)) return;
    if (match == EditActionKind::ErrorNames::Item && (action.m_item.Empty() || FindItemMask(name) != action.m_item))
        return;

    int32_t code = 0;
    if (!ReadVariableErrorCode(name, code)) {
        EndEditAction(action);
        return;
    }
    if (code == 0) return;  // not an error: the action stays open
    const bool labelLine = match == EditActionKind::ErrorNames::Item || action.Kind().errorLabelLine;
    const std::wstring label = labelLine ? LabelLine(name) : std::wstring();
    std::wstring text;
    const bool haveText = ReadVariableErrorText(name, text);
    std::wstring box = m_strMachine + L"\n" + label + LoadResString(TEXT_TRANSMIT_ERROR) + L"\n";
    if (haveText) box += text + L"\n";
    box += LoadResString(TEXT_ACTION_ABORTED);
    ShowErrorBox(box);
    EndEditAction(action);
}

// ---- RST -------------------------------------------------------------------------------

void CSettingInstance::OnReset(const std::string& name) {
    if (CEditAction* action = FindOpenAction(name)) CloseEditAction(*action);
}

void CSettingInstance::ResetEditAction(CEditAction& action, const std::string& name) {
    if (action.IsOpen() && action.Name() == name) CloseEditAction(action);
}

void CSettingInstance::RunDeferredCheck(CEditAction& /*action*/) {
    // A setting closed meanwhile has released its tables: nothing to check.
    if ((m_nFlags & SF_RUNNING) != 0) Check();
}

void CSettingInstance::CloseEditAction(CEditAction& action) {
    const EditActionKind& kind = action.Kind();
    // The dialog's modal loop returns with Cancel and finds the action
    // ended; the dialog's own Cancel handling does not run.
    if (action.m_pDialog != nullptr) CancelEditor(action);
    m_forced.ReleaseOwnedBy(action);
    if (kind.pendingBit != 0 && (m_nFlags & kind.pendingBit) != 0) {
        m_nFlags &= ~kind.pendingBit;
        RunDeferredCheck(action);
    }
    m_nFlags &= ~kind.resetClearMask;
    ClearEditMark(action);
    if (!action.IsOpen() && action.m_stage != EditStage::Ended) action.m_stage = EditStage::None;
    OnEditReset(action);
}

}  // namespace calvane
