// The fuel consumption setting: the command configuration with its four
// variables, the configuration table and its homogeneity control, the state
// of the two result variables and the consumption reset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"
#include "ffl_ids.h"

namespace plgffl {

// Words of the command configuration (32-bit).
enum DescriptorWord : size_t {
    kDescSize = 0,
    kDescTable = 1,
    kDescResetCommand = 2,
    kDescResult1 = 3,
    kDescResult2 = 4,
    kDescriptorWords = 5,
};
inline constexpr size_t kDescriptorBytes = kDescriptorWords * 4;

// Words of the configuration table (16-bit).
enum TableWord : size_t {
    kSize = 0,
    kMark1 = 1,
    kMark2 = 2,
    kResetIdLow = 3,
    kResetIdHigh = 4,
    kResetMin = 5,
    kResetMax = 6,
    kFlags = 7,
    kTableWords = 8,
};
inline constexpr uint16_t CONSUMPTION_ENABLED = 0x1;
inline const std::vector<uint16_t> DefaultFuelConsumptionTable = {16, 1, 2, 0, 0xFFFF, 0, 0, 0};

// The check has written the configuration table itself: the next VAL of
// the table only clears this bit.
inline constexpr uint32_t SF_SKIP_NEXT_VAL = 0x80;

// String ids of the plug-in.
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextResetVariableUnknown = IDS_RESET_VARIABLE_UNKNOWN;
inline constexpr uint32_t kTextResetValues = IDS_RESET_VALUES;
inline constexpr uint32_t kTextStructureUnknown = IDS_STRUCTURE_UNKNOWN;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;

// The reset buttons of the two editors.
inline constexpr int kFullResetButton = IDC_FULL_RESET_BUTTON;
inline constexpr int kRestrictedResetButton = IDC_RESTRICTED_RESET_BUTTON;

class CFflInstance : public calvane::CSettingInstance {
public:
    CFflInstance(int32_t index, calvane::CPluginApp* app);

    // The two lists that only this setting reads (after the four basic ones).
    int32_t m_lstAan = 0;  // VALUSER_LSTAAN
    int32_t m_lstArs = 0;  // VALUSER_LSTARS
    // The open editors (not owned): the full one and the restricted one.
    calvane::platform::CDialog* m_pCalDialog = nullptr;
    calvane::platform::CDialog* m_pCliDialog = nullptr;
    // The last edit chose the full editor (access right non-zero).
    bool m_bFullEditor = false;
    std::string m_strResetCommand;
    std::string m_strResult1;
    std::string m_strResult2;

    std::string GetConfigTableName() const { return m_strTable; }
    std::string GetResetCommandName() const { return m_strResetCommand; }

    // RUN: full access and the six user lists; false while one of the four
    // basic lists is 0.
    bool ReadUserLists();
    // RUN: the command configuration, its four names and the table.
    bool ReadCommandConfig(const std::string& name);
    bool ReadConfigTable();
    void CheckConfigTable();
    // DEB after the gate: chooses the editor by the access right of the action.
    std::unique_ptr<calvane::platform::CDialog> OpenSettingDialog(calvane::platform::CWnd* parent,
                                                                  const std::wstring& title);
    // RAZ: the reset command was sent; the reset buttons come back.
    void OnResetDone(const std::string& name);
    // The editors' reset button: writes 1 to the reset command and sends it.
    bool ResetConsumptionNow();

    bool Load(const std::string& name) override;
    void Check() override { CheckConfigTable(); }
    bool ReloadTable() override { return ReadConfigTable(); }
    void ReleaseData() override { m_config.clear(); }
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;
};

}  // namespace plgffl
