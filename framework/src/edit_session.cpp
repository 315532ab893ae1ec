// The edit road of a setting: DEB and its gate, the modal editor, the
// write-back, the commit with its machine-reset question, FEM, ERR and RST.
//
// The edit is one action of Calvane. Whatever way it goes, the plug-in ends
// it exactly once (m_nEditStage); SF_SESSION_OPEN stays set until RST, so a
// further DEB is refused until Calvane has closed the action.
#include <algorithm>

#include "calvane/framework/app.h"
#include "calvane/framework/setting.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"

namespace calvane {

namespace {

constexpr uint32_t kMaskBits = 32;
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

// ---- helpers ----------------------------------------------------------------

void CSettingInstance::EndEditAction() {
    if ((m_nFlags & m_nSessionBit) != 0 && m_nEditStage == EditStage::Ended) return;
    NotifyActionDone();
    if ((m_nFlags & m_nSessionBit) != 0) m_nEditStage = EditStage::Ended;
}

std::string CSettingInstance::EditVariable(int32_t item) const {
    if (item >= 0 && static_cast<size_t>(item) < m_lstItems.size()) return m_lstItems[static_cast<size_t>(item)];
    return m_strTable;
}

std::wstring CSettingInstance::LabelLine(const std::string& name) {
    Reply reply;
    const Sent sent = m_options.labelByQuery ? Sent::Int(0) : Sent::None();
    if (Call(HOST_READ_VAR_LABEL, name, sent, Shape::Text, &reply, /*silent=*/true) != 0) return {};
    return platform::WidenAnsi(reply.Text()) + L"\n";
}

uint32_t CSettingInstance::AllItemsMask() const {
    const size_t n = std::min<size_t>(m_lstItems.size(), kMaskBits);
    return n == kMaskBits ? ~0u : (1u << n) - 1u;
}

// ---- DEB ----------------------------------------------------------------------

void CSettingInstance::OnBeginEdit(const std::string& name) {
    if ((m_nFlags & SF_RUNNING) == 0) {
        ShowMachineError(m_options.majorErrorText);
        NotifyActionDone(name);
        return;
    }
    // An action of the plug-in's own kind (the map-scale action) is open:
    // it keeps everything, only the new action ends.
    if (m_nSessionBit != SF_SESSION_OPEN && (m_nFlags & m_nSessionBit) != 0) {
        ShowMachineError(m_options.busyText);
        NotifyActionDone(name);
        return;
    }
    const bool sessionOpen = (m_nFlags & SF_SESSION_OPEN) != 0;
    if (sessionOpen || m_pDialog != nullptr) {
        ShowMachineError(m_options.busyText);
        // The open edit keeps its name, its dialog and its flags; only the
        // new action ends, unless the plug-in lets a DEB take over an edit
        // that has no dialog open.
        if (!(m_options.reopenEditWhileOpen && sessionOpen && m_pDialog == nullptr)) {
            // Ending an action of the open edit's own name would end the open edit.
            if (!(m_options.keepSameNameEdit && sessionOpen && name == m_strSession)) NotifyActionDone(name);
            return;
        }
    }
    m_nFlags |= SF_SESSION_OPEN;
    m_nSessionBit = SF_SESSION_OPEN;
    m_strSession = name;
    m_nEditStage = EditStage::Editing;
    m_nEditItem = -1;
    m_nItemMask = 0;
    m_nSettledMask = AllItemsMask();  // nothing to send until the write-back says otherwise
    if (m_options.editNamesItem) {
        const int32_t item = FindEditItem(name);
        if (item < 0) {
            EndEditAction();
            return;
        }
        m_nEditItem = item;
        if (item < static_cast<int32_t>(kMaskBits)) m_nItemMask = 1u << item;
    }
    m_bEditing = true;
    if (m_options.editGate == SettingOptions::EditGate::None) {
        RunEditor();
    } else if (m_options.editGate == SettingOptions::EditGate::NotReceived) {
        BeginEditIfReady(m_nEditItem);
    } else {
        CheckBeforeEdit(m_nEditItem);
    }
}

namespace {

int EditCheckState(const CSettingInstance& s, int32_t item) {
    if (!s.m_options.gateOnItem) return s.m_nCheck;
    if (item < 0 || static_cast<size_t>(item) >= s.m_lstItemCheck.size()) return CHECK_NOT_RECEIVED;
    return s.m_lstItemCheck[static_cast<size_t>(item)];
}

}  // namespace

bool CSettingInstance::CheckBeforeEdit(int32_t item) {
    const int state = EditCheckState(*this, item);
    if (state == CHECK_NOT_RECEIVED || state == CHECK_FORMAT_WRONG) {
        const std::wstring label = m_options.refusalLabelLine ? LabelLine(EditVariable(item)) : std::wstring();
        const uint32_t text = state == CHECK_NOT_RECEIVED ? m_options.notReceivedText : m_options.formatText;
        ShowMachineError(label + LoadResString(text));
        EndEditAction();
        return false;
    }
    RunEditor();
    return true;
}

bool CSettingInstance::BeginEditIfReady(int32_t item) {
    if (EditCheckState(*this, item) == CHECK_NOT_RECEIVED) {
        const std::wstring label = m_options.refusalLabelLine ? LabelLine(EditVariable(item)) : std::wstring();
        ShowMachineError(label + LoadResString(m_options.notReceivedText));
        EndEditAction();
        return false;
    }
    RunEditor();
    return true;
}

// ---- the editor -----------------------------------------------------------------

bool CSettingInstance::RunSettingDialog() {
    // One dialog of a setting at a time.
    if (m_pDialog != nullptr) {
        ShowMachineError(m_options.busyText);
        EndEditAction();
        return false;
    }
    std::wstring title = LoadResString(m_options.dialogTitleText);
    if (m_options.titleByItem) {
        Reply reply;
        if (Call(HOST_READ_VAR_LABEL, EditVariable(m_nEditItem), Sent::None(), Shape::Text, &reply, true) == 0)
            title = platform::WidenAnsi(reply.Text());
    }
    title += L" " + m_strMachine;

    std::unique_ptr<platform::CDialog> dialog = CreateEditor(platform::AfxGetMainWnd(), m_nEditItem, title);
    if (!dialog) {
        EndEditAction();
        return false;
    }
    m_pDialog = dialog.get();
    const intptr_t result = dialog->DoModal();
    m_pDialog = nullptr;
    dialog.reset();
    if (result != platform::IDOK) {  // Cancel, RST, or a dialog that could not be built
        EndEditAction();
        return false;
    }
    if ((m_nFlags & m_nSessionBit) == 0) return false;
    return CommitChanges();
}

// ---- write-back -------------------------------------------------------------------

bool CSettingInstance::WriteConfigIfChanged(const std::vector<uint16_t>& edited) {
    if ((m_nFlags & m_nSessionBit) == 0 || m_nEditStage != EditStage::Editing) return false;
    if (edited != m_config) {
        if (!WriteVariableShorts(edited, m_strTable)) {
            EndEditAction();
            return false;
        }
        // The copy stays as read: Calvane's VAL for the written variable re-reads it.
        m_nFlags |= SF_CHANGED;
    }
    m_bEditing = false;
    return true;
}

bool CSettingInstance::WriteItemsIfChanged(const std::vector<std::vector<uint16_t>>& edited, uint32_t selection) {
    if ((m_nFlags & m_nSessionBit) == 0 || m_nEditStage != EditStage::Editing) return false;
    m_nSettledMask = 0;
    const size_t n = std::min<size_t>(m_lstItems.size(), kMaskBits);
    static const std::vector<uint16_t> kNone;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t bit = 1u << i;
        const std::vector<uint16_t>& copy = i < m_itemConfigs.size() ? m_itemConfigs[i] : kNone;
        if ((selection & bit) == 0 || i >= edited.size() || edited[i] == copy) {
            m_nSettledMask |= bit;
            continue;
        }
        if (!WriteVariableShorts(edited[i], m_lstItems[i])) {
            EndEditAction();
            return false;
        }
        if (m_options.itemsMarkChanged) m_nFlags |= SF_CHANGED;
    }
    m_bEditing = false;
    return true;
}

bool CSettingInstance::WriteItemIfChanged(int32_t item, const std::vector<uint16_t>& edited) {
    if ((m_nFlags & m_nSessionBit) == 0 || m_nEditStage != EditStage::Editing) return false;
    if (item < 0 || static_cast<size_t>(item) >= m_lstItems.size() || item >= static_cast<int32_t>(kMaskBits)) {
        EndEditAction();
        return false;
    }
    const auto i = static_cast<size_t>(item);
    const bool same = i < m_itemConfigs.size() && edited == m_itemConfigs[i];
    if (!same) {
        if (!WriteVariableShorts(edited, m_lstItems[i])) {
            EndEditAction();
            return false;
        }
        m_nFlags |= SF_CHANGED;
    }
    // What is written is what the commit transmits and FEM/ERR match.
    m_nEditItem = item;
    m_nItemMask = 1u << item;
    m_bEditing = false;
    return true;
}

// ---- commit ---------------------------------------------------------------------------

bool CSettingInstance::CommitChanges() {
    // A refused write has ended the action already: nothing is sent.
    if ((m_nFlags & m_nSessionBit) == 0 || m_nEditStage != EditStage::Editing) return false;
    const uint32_t all = AllItemsMask();
    const bool nothing = m_options.writeBack == SettingOptions::WriteBack::Items
                             ? (m_nSettledMask & all) == all
                             : (m_nFlags & SF_CHANGED) == 0;
    int32_t connection = -1;
    if (nothing || m_nIndex < kFirstLiveIndex || !ReadConnectionState(connection) || connection == -1) {
        EndEditAction();
        return true;
    }

    if ((m_nFlags & SF_RESET_NEEDED) != 0) {
        int32_t speed = 0;
        if (!ReadVariableArrayHead(kEngineSpeed, speed)) speed = 0;
        if (speed != 0) {
            // A running machine is never reset from here: the notice tells the
            // tuner to switch it off by hand.
            ShowNoticeBox(m_strMachine + L"\n" + LoadResString(m_options.engineRunningText));
            m_nFlags &= ~SF_RESET_NEEDED;
        } else if (ShowQuestionBox(m_strMachine + L"\n" + LoadResString(m_options.resetQuestionText)) !=
                   platform::IDYES) {
            m_nFlags &= ~SF_RESET_NEEDED;
        }
    }

    std::vector<std::string> names;
    switch (m_options.writeBack) {
        case SettingOptions::WriteBack::Table: names.push_back(m_strTable); break;
        case SettingOptions::WriteBack::OneItem: names.push_back(EditVariable(m_nEditItem)); break;
        case SettingOptions::WriteBack::Items:
            for (size_t i = 0; i < m_lstItems.size() && i < kMaskBits; ++i)
                if ((m_nSettledMask & (1u << i)) == 0) names.push_back(m_lstItems[i]);
            break;
    }
    m_nEditStage = EditStage::Transmitting;
    for (const auto& name : names) {
        if (!TriggerVariable(name)) {
            EndEditAction();
            return false;
        }
    }
    return true;  // the action waits for FEM, ERR or RST
}

// ---- FEM, ERR -------------------------------------------------------------------------

void CSettingInstance::OnTransmitEnd(const std::string& name) {
    if ((m_nFlags & m_nSessionBit) == 0 || m_nEditStage != EditStage::Transmitting) return;
    switch (m_options.writeBack) {
        case SettingOptions::WriteBack::Table:
            if (!IsTableName(name)) return;
            break;
        case SettingOptions::WriteBack::OneItem:
            if (m_nItemMask == 0 || FindItemMask(name) != m_nItemMask) return;
            break;
        case SettingOptions::WriteBack::Items: {
            const uint32_t all = AllItemsMask();
            m_nSettledMask |= FindItemMask(name);
            if ((m_nSettledMask & all) != all) return;
            break;
        }
    }
    if ((m_nFlags & SF_RESET_NEEDED) != 0 && !RequestMachineReset())
        ShowMachineError(m_options.resetFailedText);
    EndEditAction();
}

void CSettingInstance::OnTransmitError(const std::string& name) {
    if ((m_nFlags & m_nSessionBit) == 0 || m_nEditStage != EditStage::Transmitting) return;
    const auto match = m_options.transmitErrorMatch;
    if (match == SettingOptions::TransmitErrorMatch::TableName && !IsTableName(name)) return;
    if (match == SettingOptions::TransmitErrorMatch::Item && (m_nItemMask == 0 || FindItemMask(name) != m_nItemMask))
        return;

    int32_t code = 0;
    if (!ReadVariableErrorCode(name, code)) {
        EndEditAction();
        return;
    }
    if (code == 0) return;  // not an error: the action stays open
    const std::wstring label =
        match == SettingOptions::TransmitErrorMatch::Item ? LabelLine(name) : std::wstring();
    std::wstring text;
    const bool haveText = ReadVariableErrorText(name, text);
    std::wstring box = m_strMachine + L"\n" + label + LoadResString(m_options.transmitErrorText) + L"\n";
    if (haveText) box += text + L"\n";
    box += LoadResString(m_options.actionAbortedText);
    ShowErrorBox(box);
    EndEditAction();
}

// ---- RST -------------------------------------------------------------------------------

void CSettingInstance::OnReset(const std::string& /*name*/) {
    // The dialog's modal loop returns with Cancel; its RunSettingDialog ends
    // the action. The dialog's own Cancel handling does not run.
    if (m_pDialog != nullptr) m_pDialog->EndDialog(platform::IDCANCEL);
    if ((m_nFlags & SF_CALIBRATE_PENDING) != 0) {
        m_nFlags &= ~SF_CALIBRATE_PENDING;
        // A setting closed meanwhile has released its tables: nothing to check.
        if ((m_nFlags & SF_RUNNING) != 0) Check();
    }
    m_nFlags &= ~m_options.resetClearMask;
    m_bEditing = false;
    if ((m_nFlags & SF_SESSION_OPEN) == 0) m_nEditStage = EditStage::None;
}

}  // namespace calvane
