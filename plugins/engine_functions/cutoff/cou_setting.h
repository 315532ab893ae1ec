// The deceleration cutoff setting: the cutoff table that names the two
// scale variables of the fuel quantity coefficient map, its homogeneity
// control, the range check of the map and the map-scale edit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/id_slots.h"
#include "calvane/framework/setting.h"
#include "cou_ids.h"

namespace plgcou {

// Words of the cutoff table (an id-slot table of two slots).
enum CutoffWord : size_t {
    kLength = 0,
    kSlotCount = 1,
    kVerticalOffset = 2,
    kHorizontalOffset = 3,
    kVerticalLow = 4,
    kVerticalHigh = 5,
    kHorizontalLow = 6,
    kHorizontalHigh = 7,
    kCutoffWords = 8,
};

// The fixed marks of the cutoff table: two slots, at words 4 and 6.
inline constexpr uint16_t kCutoffOffsets[] = {3, 5};
inline constexpr calvane::framework::IdSlotLayout kCutoffLayout{kCutoffOffsets};

// The descriptor variable named by RUN: byte size, table id, map id.
inline constexpr size_t kDescriptorDwords = 3;

// String ids of the plug-in.
inline constexpr uint32_t kTextNotReceived = 17017;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextMarksWrong = IDS_MARKS_WRONG;
inline constexpr uint32_t kTextVerticalUnknown = IDS_VERTICAL_UNKNOWN;
inline constexpr uint32_t kTextHorizontalUnknown = IDS_HORIZONTAL_UNKNOWN;

// Dialog templates.
inline constexpr int kReportTemplate = IDD_REPORT;
inline constexpr int kReportList = IDC_REPORT_LIST;
inline constexpr int kScaleTemplate = IDD_SCALE;

// The layout part of the table check (pure): CHECK_GOOD when the table may
// be read slot by slot, else CHECK_FORMAT_WRONG with its message (18000 for
// the size, 18001 for the marks).
calvane::CheckOutcome CheckCutoffLayout(const std::vector<uint16_t>& table);

// Whether every value of a well-formed map table lies within [minimum,
// maximum] (values taken unsigned).
bool MapValuesInRange(const std::vector<uint16_t>& map, int32_t minimum, int32_t maximum);

class CCouInstance : public calvane::CSettingInstance {
public:
    CCouInstance(int32_t index, calvane::CPluginApp* app);

    // The cutoff table's variable is the framework's m_strTable.
    std::string m_strMapName;
    int m_nMapCheck = calvane::CHECK_NOT_RECEIVED;

    // RUN: the framework's start; the map is checked after the table.
    bool Load(const std::string& name) override;
    void AfterFirstCheck() override { CheckMap(); }
    // The table check (after RUN, VAL and a re-check deferred to RST).
    void Check() override { CheckCutoffTable(); }
    void ReleaseData() override;
    // CLS: a faulty table or map refuses the save after it.
    bool FaultyAtClose() const override;
    void OnSave(const std::string& name) override;
    // DEB: only the action of the map's name edits.
    bool AcceptEditAction(const std::string& name) override;
    void RunEditor() override;

    // MAP: the map variable changed.
    void OnMapChanged(const std::string& name);

    void CheckCutoffTable();
    void CheckMap();
    // Binds the map's two scales to the table's variables (-1 while the
    // table is not good).
    void BindMapAxes();

private:
    bool ScaleSelectable(int32_t id);
    bool ValuePresent(const std::string& name);
};

}  // namespace plgcou
