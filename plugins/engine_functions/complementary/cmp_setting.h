// The complementary commands setting: one command configuration table per
// command, naming the two scale inputs of the command's pilot map, and a
// state text variable per command.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"
#include "cmp_ids.h"

namespace plgcmp {

// Words of a command table (an id-slot table of two slots).
enum CommandWord : size_t {
    kSize = 0,
    kSlotCount = 1,
    kFirstOffset = 2,
    kSecondOffset = 3,
    kVerticalLow = 4,
    kVerticalHigh = 5,
    kHorizontalLow = 6,
    kHorizontalHigh = 7,
    kCommandWords = 8,
};

// String ids of the plug-in.
inline constexpr uint32_t kTextMajorError = IDS_MAJOR_ERROR;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextNoData = IDS_NO_DATA;
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextVerticalUnknown = IDS_VERTICAL_UNKNOWN;
inline constexpr uint32_t kTextHorizontalUnknown = IDS_HORIZONTAL_UNKNOWN;
inline constexpr uint32_t kTextMarksWrong = IDS_MARKS_WRONG;
inline constexpr uint32_t kTextStateError = IDS_STATE_ERROR;
inline constexpr uint32_t kTextStateActivated = IDS_STATE_ACTIVATED;
inline constexpr uint32_t kTextStateNotActivated = IDS_STATE_NOT_ACTIVATED;

// Resources of the report window and the map-scale dialog.
inline constexpr int kReportTemplate = IDD_REPORT;
inline constexpr int kReportList = IDC_REPORT_LIST;
inline constexpr int kReportGroup = IDC_REPORT_GROUP;
inline constexpr int kScaleTemplate = IDD_SCALE;

// The prefix of a command's state variable.
inline constexpr const char* kStatePrefix = "ETAT_";
std::string MakeStateVariableName(const std::string& tableName);

// The string id of a command state value: mode 0 a state, any other mode a
// transition towards state 0 or 1; `forbid` selects the regeneration
// command's wording.
uint32_t StatusTextId(int32_t value, int32_t mode, bool forbid);
// That string as a new 8-bit block with its NUL (the caller frees it with
// delete[]).
char* StatusText(int32_t value, int32_t mode, bool forbid);

// One command's ids as the command configuration names them.
struct CommandPair {
    uint16_t size = 10;
    uint16_t tableLow = 0, tableHigh = 0;
    uint16_t mapLow = 0, mapHigh = 0;
};

class CCmpInstance : public calvane::CSettingInstance {
public:
    CCmpInstance(int32_t index, calvane::CPluginApp* app);

    // The command of the open edit (set by DEB) and the command whose dialog
    // is being edited (-1: none).
    int32_t m_nCommand = -1;
    int32_t m_nEditCommand = -1;
    // Per command: m_lstItems are the table names, m_lstItemCheck the check
    // states, m_itemConfigs the tables as last read.
    std::vector<CommandPair> m_pairs;
    std::vector<std::string> m_mapNames;
    std::vector<std::string> m_stateNames;

    size_t CommandCount() const { return m_pairs.size(); }
    std::string GetCommandTableName(size_t k) const { return GetListItemOrEmpty(m_lstItems, k); }
    int32_t FindTableIndex(const std::string& name) const { return FindItemIndex(m_lstItems, name); }
    int32_t FindMapIndex(const std::string& name) const { return FindItemIndex(m_mapNames, name); }

    // The load of RUN: the command configuration and every command's names
    // and table; a failed step drops everything.
    bool ReadCommandConfig(const std::string& name);
    // The check of one command: its state, error mark, section, pilot map
    // scales and state text; true when it passed.
    bool CheckCommand(size_t k);
    bool CheckAllCommands();
    bool AllCommandsChecked() const { return AllItemsChecked(); }
    void SetPilotMapInputs(size_t k);
    void WriteStateText(size_t k);

    // ---- hooks --------------------------------------------------------------
    bool Load(const std::string& name) override;
    void Check() override;
    void ReleaseData() override;
    // One section per command, headed by its table variable's label.
    calvane::ReportItems ReportSections(size_t report) override;
    bool IsTableName(const std::string& name) const override;
    int32_t FindEditItem(const std::string& action) override;
    // DEB's gate judges the edited command's table (-1 past the list); its
    // refusal names that table.
    int EditItemState(int32_t item) const override {
        return GetIntAtOrMinusOne(m_lstItemCheck, static_cast<size_t>(item));
    }
    std::string RefusalLabelVariable(int32_t item) const override {
        return GetCommandTableName(static_cast<size_t>(item));
    }
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;

    // ---- verbs --------------------------------------------------------------
    void OnValueChanged(const std::string& name) override;
    // RST: the edited command is checked when a notice deferred its check.
    void RunDeferredCheck(calvane::CEditAction& action) override;
    void OnEditReset(calvane::CEditAction& /*action*/) override { m_nEditCommand = -1; }

private:
    void ClearCommands();
    // m_nCheck sums the commands up for CLS and SAV: faulty when one is.
    void UpdateOverallCheck();
};

}  // namespace plgcmp
