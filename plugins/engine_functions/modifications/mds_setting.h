// The supplementary modifications setting: the modification table that
// names, for three groups, the activation variable and its two limits; its
// homogeneity control with one report section per group, and the group
// titles written into a text variable of the machine.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/id_slots.h"
#include "calvane/framework/setting.h"
#include "mds_ids.h"

namespace plgmds {

// Words of the modification table (an id-slot table of three slots).
enum ModificationWord : size_t {
    kLength = 0,
    kSlotCount = 1,
    kFirstVariableWord = 5,  // group g (0..2): words 5 + 2g (low), 6 + 2g (high)
    kFirstLimitWord = 11,    // group g: words 11 + 2g (minimum), 12 + 2g (maximum)
    kModificationWords = 17,
};
inline constexpr size_t kGroupCount = 3;

// The fixed marks of the table: three slots, at words 5, 7 and 9.
inline constexpr uint16_t kModificationOffsets[] = {4, 6, 8};
inline constexpr calvane::framework::IdSlotLayout kModificationLayout{kModificationOffsets};

// The descriptor variable named by RUN: byte size, table id, title id.
inline constexpr size_t kDescriptorDwords = 3;

// String ids of the plug-in.
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextSectionTitle = IDS_SECTION_TITLE;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;
inline constexpr uint32_t kTextGroupTitle = IDS_GROUP_TITLE;
inline constexpr uint32_t kTextActivatedOn = IDS_ACTIVATED_ON;
inline constexpr uint32_t kTextNotEnabled = IDS_NOT_ENABLED;
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextVariableUnknown = IDS_VARIABLE_UNKNOWN;
inline constexpr uint32_t kTextLimitsWrong = IDS_LIMITS_WRONG;
inline constexpr uint32_t kTextMarksWrong = IDS_MARKS_WRONG;

// Report window.
inline constexpr int kReportTemplate = IDD_REPORT;
inline constexpr int kReportList = IDC_REPORT_LIST;

// The layout part of the table check (pure): CHECK_GOOD when the groups may
// be read, else the state and its general message (18000: size, state -1;
// 18004: marks, state 0).
calvane::CheckOutcome CheckModificationLayout(const std::vector<uint16_t>& table);

// A group's limits against its variable's range (pure): wrong when either
// limit lies outside [rangeMin, rangeMax] or the minimum is above the maximum.
bool GroupLimitsWrong(uint16_t minimum, uint16_t maximum, int32_t rangeMin, int32_t rangeMax);

// Group g's activation variable in a table (NO_VARIABLE_ID when its low
// word is 0 or the table is too short to hold it).
int32_t GroupVariableId(const std::vector<uint16_t>& table, size_t g);

class CMdsInstance : public calvane::CSettingInstance {
public:
    CMdsInstance(int32_t index, calvane::CPluginApp* app);

    // The table's variable is the framework's m_strTable.
    std::string m_strTitleName;
    // Each known activation variable's name -> its group (0..2), as of the
    // last check.
    std::map<std::string, int> m_activationNames;

    // RUN: the activation names of an earlier run are forgotten first.
    bool PrepareRun() override;
    bool Load(const std::string& name) override;
    void Check() override;
    void ReleaseData() override;
    calvane::ReportItems ReportSections(size_t report) override;
    void OnSave(const std::string& name) override;
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;

    // The whole check; true when the table is good.
    bool CheckModifications();
    // TIT: an activation variable changed; its label may have changed.
    void UpdateGroupTitles(const std::string& name);

    // The group-title text of m_config, one line per group; with `names`,
    // each named group's variable enters it with the group's index.
    std::string BuildGroupTitles(std::map<std::string, int>* names);
};

}  // namespace plgmds
