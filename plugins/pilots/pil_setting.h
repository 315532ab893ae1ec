// The pilot modules setting: one setting holds every pilot module of a
// machine. RUN loads the module table named by the verb and, through it, the
// limits, calculation-order and sensor-configuration tables and each
// module's configuration table; labels the module variables; checks every
// module and the order. VAL re-checks one module, ORD the order, SEN relinks
// the pilot variables to the measurements they replace.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "calvane/framework/setting.h"
#include "pil_ids.h"
#include "pil_tables.h"

namespace pil {

// The plug-in's own flag bits: the order action's, and the skip of the
// notice of our own order write.
inline constexpr uint32_t SF_ORDER_PENDING = 0x40;       // an order notice waits for the order action's end
inline constexpr uint32_t SF_ORDER_ACTION = 0x80;        // the order action is open
inline constexpr uint32_t SF_ORDER_WRITTEN = 0x200;      // the order table was written in the order action
inline constexpr uint32_t SF_SKIP_ORDER_NOTICE = 0x400;  // the next ORD follows our own order write

// The verbs of the module action kind.
enum class ModuleVerb { Edit, Initialise, Normalise, Copy, Paste, SpecialPaste };

// The pilot variable replaces a measurement (m_linkFlags).
inline constexpr int kLinkReplacement = 0x2;

class CPilInstance : public calvane::CSettingInstance {
public:
    CPilInstance(int32_t index, calvane::CPluginApp* app);

    calvane::CEditAction& m_order;  // the order action (DEBORD, FEMORD, ERRORD, RSTORD)
    ModuleVerb m_verb = ModuleVerb::Edit;
    // The configuration tables are the framework's item tables (m_itemConfigs),
    // which its item write-back compares with.
    std::vector<std::vector<uint16_t>>& m_configTables;
    int m_bOrderEditOpen = 0;

    int m_bConnectPending = 0;
    int32_t m_nActionModule = -1;
    int32_t m_nEditModule = -1;
    std::array<int, kTypeCount> m_typeCountOk{};
    int m_orderStatus = -2;

    std::vector<uint32_t> m_mapIds, m_pilotIds;
    std::vector<int> m_status;
    std::array<uint16_t, kLimitsWords> m_limits{};
    std::vector<int> m_linkFlags;
    std::vector<std::vector<uint16_t>> m_maskTables;
    std::vector<std::string> m_configNames, m_mapNames, m_pilotNames, m_entryNames, m_sourceNames;
    // The configuration-table names of the valid modules counted on each
    // type (a module stands in at most one); only their count and who stands
    // in them are asked, each in constant time.
    std::array<std::unordered_set<std::string>, kTypeCount> m_typeLists;
    std::vector<uint16_t> m_orderTable, m_workOrder, m_inputList;
    std::string m_strOrderName, m_strInputListName;
    std::map<uint32_t, uint32_t> m_replacementMap, m_sourceMap;

    // ---- lifecycle -------------------------------------------------------------
    bool Load(const std::string& name) override;
    void Check() override;  // every module, then the order
    void ReleaseData() override;
    calvane::ReportItems ReportSections(size_t report) override;
    // CLS: an incomplete data set refuses the save after it.
    bool FaultyAtClose() const override { return !IsDataSetComplete(); }
    void OnSave(const std::string& name) override;
    void OnValueChanged(const std::string& name) override;
    void OnSensorListChanged(const std::string& name) override;
    void OnOrderTableChanged(const std::string& name);
    void OnConnect(const std::string& name) override;

    bool LoadModuleTable(const std::string& name);
    bool BuildModuleLabels();
    bool IsDataSetComplete() const;
    void SyncOnConnect();

    // ---- module actions ---------------------------------------------------------
    void BeginModuleAction(ModuleVerb verb, const std::string& name);
    void BeginEditAction(const std::string& name) { BeginModuleAction(ModuleVerb::Edit, name); }
    void BeginInitialisation(const std::string& name) { BeginModuleAction(ModuleVerb::Initialise, name); }
    void NormaliseMap(const std::string& name) { BeginModuleAction(ModuleVerb::Normalise, name); }
    void CopyModule(const std::string& name) { BeginModuleAction(ModuleVerb::Copy, name); }
    void PasteModule(const std::string& name) { BeginModuleAction(ModuleVerb::Paste, name); }
    void SpecialPasteModule(const std::string& name) { BeginModuleAction(ModuleVerb::SpecialPaste, name); }
    void RunEditor() override;  // the accepted action's own work
    bool CheckModuleBeforeEdit(bool map);
    void OpenConfigDialog();
    void OpenMapDialog();
    // The dialogs' OK: writes the edited table of the action's module when it
    // differs; false when a refused write ended the action.
    bool WriteModuleConfig(const std::vector<uint16_t>& edited);
    bool IsTransmissionName(const calvane::CEditAction& action, const std::string& name) const override;
    void RunDeferredCheck(calvane::CEditAction& action) override;
    void OnEditReset(calvane::CEditAction& action) override;
    std::wstring ModuleCaption(size_t i, uint32_t fallback);

    // ---- the order action (DEBORD, FEMORD, ERRORD, RSTORD) ----------------------
    calvane::CEditAction& OrderAction() { return m_order; }
    void OpenOrderDialog();
    // The order dialog's OK: while the order action is being edited, writes
    // the new order when it differs from the table as read; a refused write
    // ends the action (once: its commit then sends nothing).
    void WriteOrder(const std::vector<uint16_t>& order);

    // ---- initialisation and special paste ------------------------------------------
    void OpenIniDialog();
    // The initialisation dialog's OK: one edited table per listed module, in
    // module order; writes those that differ from the stored ones.
    bool WriteChangedItems(const std::vector<std::vector<uint16_t>>& tables, const calvane::ItemSet& listed);
    void OpenCosDialog();
    // HOST_READ_TEXT_20036 as a list of 32-bit values; false (after the host
    // error box) when refused or not a positive multiple of 4 bytes.
    bool ReadHostIntList(std::vector<int32_t>& values);

    // ---- checks ------------------------------------------------------------------
    bool CheckAllModules();
    bool CheckModule(size_t i);
    bool CheckCalculationOrder();
    void WriteOrderTable();
    void RegisterModuleType(size_t i);
    void UnregisterModule(size_t i);
    bool CheckTypeCount(uint16_t typeBit, uint32_t& count) const;
    bool CanTakeType(size_t i, uint16_t word, uint32_t& count) const;
    void DescribeModule(size_t i);
    void SetModuleAttributes(size_t i);
    bool ReadInputVariables();
    bool LinkModuleInputs(size_t i);

    // ---- lookups -------------------------------------------------------------------
    int32_t FindConfigTable(const std::string& name) const { return FindItemIndex(m_configNames, name); }
    int32_t FindPilotMap(const std::string& name) const { return FindItemIndex(m_mapNames, name); }
    int32_t FindPilotVariable(const std::string& name) const { return FindItemIndex(m_pilotNames, name); }
    int32_t FindEntryVariable(const std::string& name) const { return FindItemIndex(m_entryNames, name); }
    int GetModuleStatus(size_t i) const { return i < m_status.size() ? m_status[i] : -2; }
    bool ReloadModuleConfig(size_t i);
    bool ReloadOrderTable() { return ReadVariableShorts(m_strOrderName, m_orderTable); }
    bool ReloadInputList() { return ReadVariableShorts(m_strInputListName, m_inputList); }
    size_t ModuleCount() const { return m_configNames.size(); }
    uint16_t ConfigWord(size_t i) const { return i < m_configTables.size() ? Word(m_configTables[i], kWordConfig) : 0; }

    // ---- value texts ------------------------------------------------------------------
    std::string FormatMapValueAt(int32_t mapId, int32_t raw, int32_t mode);       // MAPPILOT
    std::string FormatPilotValueAt(int32_t id, int32_t raw, int32_t mode);        // VALPILOT
    std::string FormatMapValue(int32_t raw, int32_t mapId, int32_t mode);
    std::string FormatPilotValue(int32_t id, int32_t raw, int32_t mode);
    std::string FormatValue(int32_t raw, int32_t i, uint16_t word, bool useGiven, uint16_t given);
    std::string FormatDelta(int32_t raw, int32_t i, uint16_t word);

private:
    void ClearModules();
    void RunModuleAction(size_t i);
    void RunNormalise(size_t i);
    void RunCopy(size_t i);
    void RunPaste(size_t i);
    // The refusal box of a module: machine name, the label line of its
    // configuration table, the text; then the end of the action.
    void RefuseModule(size_t i, uint32_t text);
    void RefuseAction(uint32_t text);
    // Words 7-8 or 9-10 of a pasted table from an input name.
    void PasteInput(std::vector<uint16_t>& table, size_t word, const std::string& name);
    void MarkTable(const std::string& name, bool faulty) { WriteErrorMark(name, faulty ? 0 : 1); }
    void RequestAttr(int32_t code, const std::string& name);
    // Steps 3 and 5 of the input relink for one module.
    void LinkReplacement(size_t i);
    void LinkSource(size_t i);
    bool InputListUsable();
    std::string HostText(const std::string& name, int32_t raw, int32_t mode);
    std::string FormatModuleValue(int32_t i, int32_t raw, int32_t mode);
};

}  // namespace pil
