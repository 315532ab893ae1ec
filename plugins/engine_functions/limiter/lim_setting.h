// The RPM limiter setting: the limiter table TAB_CNFLIMRAC, its homogeneity
// control and its editor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"
#include "lim_ids.h"

namespace plglim {

// Words of the limiter table.
enum LimiterWord : size_t {
    kLength = 0,
    kType = 1,
    kActionBand = 2,
    kRaceRpmLimit = 3,
    kLaunchRpmLimit = 4,
    kLaunchMinTimeMs = 5,
    kLaunchEndRpmDecay = 6,
    kLaunchReinitRpm = 7,
    kLaunchReinitWaitMs = 8,
    kLimiterWords = 9,
};
inline constexpr uint16_t LAUNCH_LIMITER_ENABLED = 0x1;

// String ids of the plug-in.
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextTypeUnknown = IDS_TYPE_UNKNOWN;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;

// The homogeneity control of a limiter table (pure): the check state and
// the string ids of its report, in order.
calvane::CheckOutcome CheckLimiterTable(const std::vector<uint16_t>& table);

class CLimInstance : public calvane::CSettingInstance {
public:
    CLimInstance(int32_t index, calvane::CPluginApp* app);

    int32_t m_nTableId = -1;

    bool Load(const std::string& name) override;
    calvane::CheckOutcome CheckTables() override { return CheckLimiterTable(m_config); }
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;
};

}  // namespace plglim
