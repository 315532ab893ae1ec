// The injector setting: the injector descriptor, the injector table with its
// two command structures and pack name, and their homogeneity control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"

namespace plgcni {

// A pack-save action is open.
inline constexpr uint32_t SF_PACK_SAVE = calvane::SF_PLUGIN_FIRST;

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
inline constexpr uint32_t kTextReportTitle = 17300;
inline constexpr uint32_t kTextTableUnknown = 18000;
inline constexpr uint32_t kTextInjectionUnknown = 18001;
inline constexpr uint32_t kTextWaitUnknown = 18002;
inline constexpr uint32_t kTextWaitTooLarge = 18003;
inline constexpr uint32_t kTextNoPack = 18004;
inline constexpr uint32_t kTextPackNotSelected = 19100;

// Report window resources.
inline constexpr int kReportTemplate = 1010;
inline constexpr int kReportList = 1079;

// The command structure written when the table gives none: a 1 x 1 map.
std::vector<uint16_t> DefaultCommandStructure();

// The homogeneity control of an injector table that is present (pure).
struct InjectorCheck {
    int check = calvane::CHECK_GOOD;
    uint32_t message = 0;             // string id of the report text, 0: none
    std::vector<uint16_t> injection;  // the extracted structures with their size words
    std::vector<uint16_t> wait;
    std::string packName;             // 8-bit, empty when the table names no pack
};
InjectorCheck CheckInjectorTable(const std::vector<uint16_t>& table, int32_t maxWaitWords, int32_t index);

class CCniInstance : public calvane::CSettingInstance {
public:
    CCniInstance(int32_t index, calvane::CPluginApp* app);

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
};

}  // namespace plgcni
