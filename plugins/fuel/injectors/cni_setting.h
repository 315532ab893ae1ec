// The injector setting: the injector descriptor, the injector table with its
// two command structures and pack name, and their homogeneity control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "cni_pack.h"
#include "cni_ids.h"

namespace plgcni {

// A pack-save action is open.
inline constexpr uint32_t SF_PACK_SAVE = calvane::SF_PLUGIN_FIRST;

// The pack-save action: a flag of its own, its own verbs (USIPAKCNI,
// RSTUSICNI); it writes nothing to the Calpack and defers no check.
inline constexpr calvane::EditActionKind kPackSaveKind = [] {
    calvane::EditActionKind kind;
    kind.sessionBit = SF_PACK_SAVE;
    kind.changedBit = 0;
    kind.resetNeededBit = 0;
    kind.pendingBit = 0;
    kind.resetClearMask = SF_PACK_SAVE;
    kind.settingVerbs = false;
    return kind;
}();

// Words of the injector descriptor (32-bit words).
enum DescriptorWord : size_t {
    kDescSize = 0,
    kDescTableId = 1,
    kDescMaxWaitWords = 2,
    kDescPackNameId = 3,
    kDescInjectionId = 4,
    kDescWaitId = 5,
    kDescriptorWords = 6,
};

// String ids of the plug-in.
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextTableUnknown = IDS_TABLE_UNKNOWN;
inline constexpr uint32_t kTextInjectionUnknown = IDS_INJECTION_UNKNOWN;
inline constexpr uint32_t kTextWaitUnknown = IDS_WAIT_UNKNOWN;
inline constexpr uint32_t kTextWaitTooLarge = IDS_WAIT_TOO_LARGE;
inline constexpr uint32_t kTextNoPack = IDS_NO_PACK;
inline constexpr uint32_t kTextPackNotSelected = IDS_PACK_NOT_SELECTED;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;
inline constexpr uint32_t kTextPackKey = IDS_PACK_KEY;  // the pack files' key text
inline constexpr uint32_t kTextDialogNote = IDS_DIALOG_NOTE;
inline constexpr uint32_t kTextOpenTitle = IDS_OPEN_TITLE;
inline constexpr uint32_t kTextSaveTitle = IDS_SAVE_TITLE;
inline constexpr uint32_t kTextRetrySave = IDS_RETRY_SAVE;
inline constexpr uint32_t kTextPackDamaged = IDS_PACK_DAMAGED;
inline constexpr uint32_t kTextPackVersion = IDS_PACK_VERSION;
inline constexpr uint32_t kTextPackLoadFailed = IDS_PACK_LOAD_FAILED;
inline constexpr uint32_t kTextPackWaitTooLarge = IDS_PACK_WAIT_TOO_LARGE;
inline constexpr uint32_t kTextPackNameFailed = IDS_PACK_NAME_FAILED;
inline constexpr uint32_t kTextPackWaitMapTooLarge = IDS_PACK_WAIT_MAP_TOO_LARGE;

// Report window resources.
inline constexpr int kReportTemplate = IDD_REPORT;
inline constexpr int kReportList = IDC_REPORT_LIST;

// The command structure written when the table gives none: a 1 x 1 map.
std::vector<uint16_t> DefaultCommandStructure();

// A box of the pack roads: the text alone, stop icon.
void ShowPackError(uint32_t stringId);
// Whole-file reading and writing; a file error is reported in a box and
// gives false (no bytes).
bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes);
bool WriteWholeFile(const std::vector<uint8_t>& bytes, const std::wstring& path);

// The homogeneity control of an injector table that is present (pure).
struct InjectorCheck {
    calvane::CheckOutcome outcome;    // the state and the report's message
    std::vector<uint16_t> injection;  // the extracted structures with their size words
    std::vector<uint16_t> wait;
    std::string packName;             // 8-bit, empty when the table names no pack
};
InjectorCheck CheckInjectorTable(const std::vector<uint16_t>& table, int32_t maxWaitWords, int32_t index);

class CCniInstance : public calvane::CSettingInstance {
public:
    CCniInstance(int32_t index, calvane::CPluginApp* app);

    calvane::CEditAction& m_packSave;  // the pack-save action

    int32_t m_nMaxWaitWords = 0;
    std::string m_strInjectionVar;
    std::string m_strWaitVar;
    std::string m_strPackNameVar;

    // Reads the descriptor named by RUN, the four names and the table.
    int ReadCommandConfig(const std::string& name);
    // Checks m_config, keeps the structure and pack-name variables in step
    // and sets the report; 1 when the table is good.
    int CheckConfigTable();

    std::string GetInjectionVarName() const { return m_strInjectionVar; }
    std::string GetWaitVarName() const { return m_strWaitVar; }
    std::string GetPackNameVarName() const { return m_strPackNameVar; }

    // The status class of the table: present, absent, or not readable.
    enum class TableStatus { Present, Absent, Unknown };
    TableStatus ReadTableStatus();

    bool Load(const std::string& name) override { return ReadCommandConfig(name) == 1; }
    void Check() override { CheckConfigTable(); }

    // ---- packs ----------------------------------------------------------------
    // USIPAKCNI: saves the two structures as a pack file.
    void SavePack(const std::string& name);
    // RSTUSICNI: the end of the pack-save action of that name.
    void EndPackSave(const std::string& name);
    // Builds the image and asks where to write it; 1 when a file was written.
    int WritePackFile(const std::vector<uint16_t>& injection, const std::vector<uint16_t>& wait);
    // DEB: refused while a pack save is open, otherwise the framework's road.
    // The gate of the pack dialog: the table must be present.
    void RunEditor() override;
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;
    // The pack files' key, read from the resources each time.
    plgcni::PackKey PackKey() const;
    // The open or save file dialog; false unless the tuner answered OK.
    bool AskPackFile(bool open, std::wstring& path, std::wstring& title);
};

}  // namespace plgcni
