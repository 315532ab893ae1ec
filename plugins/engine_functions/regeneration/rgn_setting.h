// The DPF regeneration setting: the permission of the regeneration
// calculation, its check and the command table that switches Calvane's
// entries by the permission and the configured measurements.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"
#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"
#include "rgn_ids.h"

namespace plgrgn {

// Words of the RUN variable.
enum RegenerationDescriptor : size_t {
    kDescriptorSize = 0,
    kCommandTableId = 1,
    kSensorTableId = 2,
    kPermissionId = 3,
    kDescriptorWords = 4,
};
inline constexpr uint32_t kDescriptorBytes = 16;

// String ids of the plug-in.
inline constexpr uint32_t kTextNotReceived = IDS_NOT_RECEIVED;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;
inline constexpr uint32_t kTextNote = IDS_NOTE;
inline constexpr uint32_t kTextPermissionUnknown = IDS_PERMISSION_UNKNOWN;

// A rule of the command table: values[0..2] are the CN0, CN1 and CN2
// conditions (0 when not given), names the FNC, SUP and DAT lists.
using RgnCommandRule = calvane::framework::CCommandRule;

// The keyword set of the command table: CN0, CN1, CN2 and the usual names.
calvane::framework::CommandKeywordSet RgnCommandKeywords();

// Parses the answer to the read of the command-table variable into rules;
// true when the whole text was read (no text: no rules).
bool ParseRgnCommandTable(const calvane::Reply& text, calvane::framework::CommandTextHost& host,
                          std::vector<RgnCommandRule>& rules);

// The measurement ids of a measurement configuration whose kind counts for
// the command table (pure; the caller has tested the status class).
std::set<uint32_t> PresentSensors(const std::vector<uint16_t>& table);

// The value a rule gives its names.
int32_t RuleValue(const RgnCommandRule& rule, int32_t permission, const std::set<uint32_t>& present);

class CRgnInstance : public calvane::CSettingInstance {
public:
    CRgnInstance(int32_t index, calvane::CPluginApp* app);

    int32_t m_permission = 0;
    std::string m_strPermission;   // the permission variable (also m_strTable)
    std::string m_strSensorTable;  // the measurement configuration variable
    std::vector<uint16_t> m_sensorTable;
    std::set<uint32_t> m_presentSensors;
    std::vector<RgnCommandRule> m_rules;

    // ---- own operations ------------------------------------------------------
    bool ReadCommandConfig(const std::string& name);
    bool BuildStatusSet();
    bool ReadPermission();
    bool CheckConfig();
    void ApplyCommandTable();
    // The dialog's OK: writes the permission when the box changed it.
    void WritePermissionIfChanged(int32_t value);
    void OnPermissionChanged(const std::string& name);
    void OnSensorTableChanged(const std::string& name);

    // ---- framework hooks -----------------------------------------------------
    bool Load(const std::string& name) override { return ReadCommandConfig(name); }
    void Check() override { CheckConfig(); }
    bool ReloadTable() override { return ReadPermission(); }
    void ReleaseData() override { m_rules.clear(); }
    std::string RefusalLabelVariable(int32_t /*item*/) const override { return m_strPermission; }
    void OnSensorListChanged(const std::string& name) override { OnSensorTableChanged(name); }
    // The editor, titled by the permission's label.
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;
    // ERR also reaches the action while its dialog runs.
    bool AnswersErrorWhileEditing(const calvane::CEditAction& /*action*/) const override { return true; }
    void OnValueChanged(const std::string& name) override { OnPermissionChanged(name); }

private:
    // Status class of a variable (0 when Calvane does not know it).
    uint32_t StatusClass(const std::string& name);
};

// The regeneration dialog: one check box for the permission.
class COxaCalRgnDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_REGENERATION;
    static constexpr int kPermissionCheck = IDC_PERMISSION_CHECK;
    static constexpr int kNoteStatic = IDC_NOTE_STATIC;

    COxaCalRgnDialog(calvane::platform::CWnd* parent, CRgnInstance* setting, std::wstring title, int32_t permission);

    CRgnInstance* m_pSetting;
    std::wstring m_strTitle;
    int32_t m_nPermission;

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
};

}  // namespace plgrgn
