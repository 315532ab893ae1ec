// The fuel flow setting: the configuration table of the fuel flow PID, its
// check, the scale bindings of the PID maps, and the guard of the PID and
// fuel pressure target maps against data imports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "dbf_ids.h"

namespace plgdbf {

// Words of the configuration table (FuelFlowTable).
inline constexpr size_t kTableWords = 14;
inline constexpr uint16_t kTableHeader[] = {4, 5, 7, 9, 11};  // words 1 to 5
inline constexpr size_t kFirstInputWord = 6;                  // low half of the Differential input
// The command configuration: byte size, then seven variable ids.
inline constexpr size_t kDescriptorBytes = 36;

// The maps in descriptor order (FuelFlowMap); the first four belong to the PID.
enum FuelFlowMap : size_t {
    kDifferential = 0,
    kIntegral = 1,
    kMinIntegral = 2,
    kMaxIntegral = 3,
    kTargetLoaded = 4,
    kTargetTickOver = 5,
    kMapCount = 6,
    kPidMapCount = 4,
};

// ImportFlags: 0x1 an import runs; map i written: 0x2 << i; the table written: 0x80.
inline constexpr uint32_t IMPORT_RUNNING = 0x1;
inline constexpr uint32_t IMPORT_TABLE_WRITTEN = 0x80;
constexpr uint32_t MapImportBit(size_t map) { return 0x2u << map; }

// Output command types of the function list that mean a validated fuel
// flow management (the auxiliary-output plug-in's codes).
inline constexpr uint16_t kCodeFuelPressurePwm = 0x2006;   // pump-flow PWM command
inline constexpr uint16_t kCodeSyncFuelPressure = 0x4001;  // engine-synchronous command

// The Differential or Integral input whose map an import may change freely.
inline constexpr const char* kFreeInputName = "DIF_PRSHFUEL_0";

// String ids.
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextStructureWrong = IDS_STRUCTURE_WRONG;
inline constexpr uint32_t kTextInputUnknown = IDS_INPUT_UNKNOWN;  // + PID map
inline constexpr uint32_t kTextMapsChangedHead = IDS_MAPS_CHANGED_HEAD;
inline constexpr uint32_t kTextMapsChangedTail = IDS_MAPS_CHANGED_TAIL;
inline constexpr uint32_t kTextMapChanged = IDS_MAP_CHANGED;
inline constexpr uint32_t kTextInputsChangedHead = IDS_INPUTS_CHANGED_HEAD;
inline constexpr uint32_t kTextInputsChangedTail = IDS_INPUTS_CHANGED_TAIL;
inline constexpr uint32_t kTextInputChanged = IDS_INPUT_CHANGED;
inline constexpr uint32_t kTextMapsRefusedHead = IDS_MAPS_REFUSED_HEAD;
inline constexpr uint32_t kTextMapsRefusedTail = IDS_MAPS_REFUSED_TAIL;
inline constexpr uint32_t kTextMapRefused = IDS_MAP_REFUSED;
inline constexpr uint32_t kTextTargetRefused = IDS_TARGET_REFUSED;  // + 0 loaded, + 1 tick over
inline constexpr uint32_t kTextInputsRefusedHead = IDS_INPUTS_REFUSED_HEAD;
inline constexpr uint32_t kTextInputsRefusedTail = IDS_INPUTS_REFUSED_TAIL;
inline constexpr uint32_t kTextInputRefused = IDS_INPUT_REFUSED;
inline constexpr uint32_t kTextTargetAlone = IDS_TARGET_ALONE;  // + 0 loaded, + 1 tick over
inline constexpr uint32_t kTextMapName = IDS_MAP_NAME;      // + PID map
inline constexpr uint32_t kTextFormatUnknown = 17015;
inline constexpr uint32_t kTextNotReceived = 17016;

// Whether a function list says that fuel flow management is validated: at
// least two words, whole triplets after word 0, and a triplet whose first
// word is one of the fuel pressure command types.
bool IsFuelFlowValidated(const std::vector<uint16_t>& list);
// The input id of a PID map in a configuration table (high half * 65536 +
// low half); 0 when the low half is 0 or the table is too short.
uint32_t InputId(const std::vector<uint16_t>& table, size_t pidMap);

class CDbfInstance : public calvane::CSettingInstance {
public:
    CDbfInstance(int32_t index, calvane::CPluginApp* app);

    uint32_t m_nImportFlags = 0;
    int32_t m_nTableId = 0;
    int32_t m_nFunctionListId = 0;
    std::array<int32_t, kMapCount> m_nMapIds{};
    std::vector<uint16_t> m_savedTable;                       // the table as last accepted
    std::array<std::vector<uint16_t>, kMapCount> m_savedMaps;  // the maps as last accepted
    std::string m_strFunctionList;
    std::array<std::string, kMapCount> m_strMap;

    std::string GetConfigTableName() const { return m_strTable; }

    // RUN: the command configuration, the table and the six maps.
    bool Load(const std::string& name) override;
    bool ReadCommandConfig(const std::string& name);
    void Check() override { CheckConfigTable(); }
    void CheckConfigTable();
    // VAL: a write of the table during an import is recorded.
    bool AcceptValueChange(const std::string& name) override;
    const std::vector<std::string>& EditItemNames() const override { return m_pidMapNames; }

    // DEB: the map-scale edit of the PID map the action concerns (its type
    // is the edit item), once the framework's gate let it through; the
    // refusal names the map.
    std::string RefusalLabelVariable(int32_t mapType) const override { return GetMapName(mapType); }
    void RunEditor() override { OpenMapDialog(CurrentAction().Item()); }
    // The variable name of PID map type 0 to 3; empty for any other type.
    std::string GetMapName(int32_t mapType) const;
    // Runs the map-scale dialog on the map's horizontal input.
    void OpenMapDialog(int32_t mapType);

    // IMA, MAP, EMA.
    void OnImportStart(const std::string& name);
    void OnMapWritten(const std::string& name);
    void OnImportEnd(const std::string& name);

private:
    void GuardTargetMaps(uint32_t written, bool validated);
    void GuardPidInputs(uint32_t written, bool validated);
    void GuardPidMaps(uint32_t written, bool validated);
    // The box of the import end: machine name, an empty line, the text.
    void ShowImportBox(const std::wstring& text);
    // One PID map: its own text; several: head, their names, tail.
    void ShowPidMapsBox(uint32_t pidMask, uint32_t single, uint32_t head, uint32_t tail);
    bool SameAsSaved(size_t map);

    std::vector<std::string> m_pidMapNames;
};

}  // namespace plgdbf
