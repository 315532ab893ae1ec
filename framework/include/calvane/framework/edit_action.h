// An edit action of a setting: one action of Calvane, begun by a DEB (or a
// plug-in's own begin verb) and ended exactly once.
//
// A setting holds one or more kinds of edit action. The kind says which bits
// of the setting's flag word are the action's own, which FEM and ERR names it
// answers, what refuses its begin and what RST clears for it; the action
// object keeps, privately, where the open action stands: its name, its stage,
// its dialog and the items it concerns. The framework's edit road
// (CSettingInstance) is the only code that changes it; a plug-in reads it and
// talks to it through the road's operations and hooks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/item_set.h"

namespace calvane::platform {
class CDialog;
}

namespace calvane {

// Bits of the flag word that the framework's own edit action uses.
inline constexpr uint32_t SF_CALIBRATE_PENDING = 0x8;  // a re-check was deferred during an edit
inline constexpr uint32_t SF_SESSION_OPEN = 0x10;      // an edit action is open
inline constexpr uint32_t SF_RESET_NEEDED = 0x20;      // the change needs a machine reset
inline constexpr uint32_t SF_CHANGED = 0x40;           // an edited table was written, awaits transmission

// The flags that the reset verb clears by default.
inline constexpr uint32_t SF_RESET_MASK = SF_CALIBRATE_PENDING | SF_SESSION_OPEN | SF_RESET_NEEDED | SF_CHANGED;

// Where an open edit action stands (meaningful while its session bit is set).
enum class EditStage {
    None,          // no edit action
    Editing,       // accepted; the editor runs or its OK is being applied
    Transmitting,  // the commit sent the data; FEM or ERR ends the action
    Ended,         // the plug-in has ended the action; RST closes the session
};

// One kind of edit action. A plug-in describes its kinds once, in its
// setting's constructor.
struct EditActionKind {
    // The action's bits in the setting's flag word.
    uint32_t sessionBit = SF_SESSION_OPEN;
    uint32_t changedBit = SF_CHANGED;
    uint32_t resetNeededBit = SF_RESET_NEEDED;
    uint32_t pendingBit = SF_CALIBRATE_PENDING;
    // Flag bits that refuse a begin of this kind (the busy text; only the
    // new action ends). 0: the session bit of every kind of the setting.
    uint32_t busyMask = 0;
    // The flags that RST clears for this kind.
    uint32_t resetClearMask = SF_RESET_MASK;

    // A begin of this kind needs the setting running (majorErrorText
    // otherwise); false for actions on the machine alone.
    bool requiresRunning = true;

    // A begin of this kind while it is open shows the busy text; with this
    // set and no dialog of the setting open, the action opens again under
    // the new name instead of ending the new action.
    bool reopenWhileOpen = false;
    // A begin that carries the open action's own name shows the busy text
    // and ends nothing: the open action goes on under that name.
    bool keepSameName = false;
    // A begin that takes over an open action of this kind (reopenWhileOpen)
    // ends that action first when it has not ended yet (it waited for its
    // transmission), so that it too ends once.
    bool endTakenOver = false;

    // What the edit writes back and transmits; the FEM names it answers.
    enum class WriteBack {
        Table,    // the one table m_strTable (WriteConfigIfChanged)
        Items,    // every changed item of m_lstItems (WriteItemsIfChanged, the settled set)
        OneItem,  // the one item the action concerns (WriteItemIfChanged)
    };
    WriteBack writeBack = WriteBack::Table;
    // Items write-back: a written item sets the changed bit. Off for a
    // plug-in that gives that bit a meaning of its own (the settled set
    // tells what changed).
    bool itemsMarkChanged = true;

    // Which ERR names act on the open transmission.
    enum class ErrorNames {
        TableName,  // the transmission's name (IsTransmissionName: by default the table variable)
        AnyName,    // any name while the action is open
        Item,       // the item the action concerns
    };
    ErrorNames errorNames = ErrorNames::TableName;
    // The ERR box carries the label line of the variable (always with Item).
    bool errorLabelLine = false;
    // An ERR after the action has ended (before RST) still shows its box;
    // the action is not ended again.
    bool errorBoxAfterEnd = false;

    // Served by the setting's own FEM, ERR and RST verbs; false for a kind
    // whose verbs are exports of its own (the plug-in routes them).
    bool settingVerbs = true;
};

class CEditAction {
public:
    CEditAction(const EditActionKind& kind, const uint32_t& flags) : m_kind(&kind), m_pFlags(&flags) {}

    const EditActionKind& Kind() const { return *m_kind; }
    // The action is open: its session bit is set (until RST).
    bool IsOpen() const { return (*m_pFlags & m_kind->sessionBit) != 0; }
    // Open and not yet ended: the editor runs or its OK is being applied.
    bool IsEditing() const { return IsOpen() && m_stage == EditStage::Editing; }
    // The edit mark: from the acceptance of the edit until its OK was
    // applied, or RST; while it is held, change notices defer their check.
    bool EditMarked() const { return m_bMarked; }
    const std::string& Name() const { return m_strName; }
    EditStage Stage() const { return m_stage; }
    platform::CDialog* Dialog() const { return m_pDialog; }
    // The item the action concerns (-1: none) and its set.
    int32_t Item() const { return m_nItem; }
    const ItemSet& ItemMask() const { return m_item; }
    // Items write-back: the items that need no transmission (unchanged, or
    // their FEM has come).
    const ItemSet& Settled() const { return m_settled; }

private:
    friend class CSettingInstance;

    const EditActionKind* m_kind;
    const uint32_t* m_pFlags;
    std::string m_strName;
    EditStage m_stage = EditStage::None;
    bool m_bMarked = false;
    platform::CDialog* m_pDialog = nullptr;
    // Dialogs opened inside the editor (outer first): they belong to the action.
    std::vector<platform::CDialog*> m_inner;
    // The action's modeless page while it is shown.
    platform::CDialog* m_pWindow = nullptr;
    int32_t m_nItem = -1;
    ItemSet m_item;
    ItemSet m_settled;
};

}  // namespace calvane
