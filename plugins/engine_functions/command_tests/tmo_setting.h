// The engine command test setting: the command test table, its homogeneity
// control, and the writes and sends of the test commands while the tuner
// runs the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "tmo_ids.h"

namespace plgtmo {

// Words of the command test table.
enum TestTableWord : size_t {
    kLength = 0,
    kCommand = 1,     // TestCommandWord
    kTestValue = 2,   // wTestValue
    kTestPeriod = 3,  // wTestPeriod
    kTestTableWords = 4,
};
inline constexpr uint16_t kTestTableBytes = 8;

// The bits of TestCommandWord.
inline constexpr uint16_t TEST_RUN = 0x8000;        // the ECU is to work in test mode
inline constexpr uint16_t TEST_CHANNEL_A = 0x2000;  // + k fires injection channel k (A ... F)
inline constexpr uint16_t kUnknownCommandBits = 0x5F00;
inline constexpr uint16_t TEST_PERIOD = 1000;
// The injection channels the tests can fire.
inline constexpr int kTestChannels = 6;

// String ids of the plug-in.
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextChannelWrong = IDS_CHANNEL_WRONG;
inline constexpr uint32_t kTextTypeUnknown = IDS_TYPE_UNKNOWN;

// The forms of the table the plug-in writes.
std::vector<uint16_t> NormalModeTable();
std::vector<uint16_t> TestModeTable();
std::vector<uint16_t> FireChannelTable(int channel);

// The homogeneity control of a command test table (pure): the check state
// and the string ids of its report.
calvane::CheckOutcome CheckTestTableWords(const std::vector<uint16_t>& table);

// What the test dialog offers the setting while it runs: the machine's
// reconnection (it came back in test mode) and its disconnection.
class CTmoTestsWindow {
public:
    virtual void OnReconfigured() = 0;
    virtual void OnDisconnect() = 0;

protected:
    ~CTmoTestsWindow() = default;
};

class CTmoInstance : public calvane::CSettingInstance {
public:
    CTmoInstance(int32_t index, calvane::CPluginApp* app);

    // Host constant NBTRK_ESS: the number of injection channels.
    int32_t m_nChannelCount = 0;
    // The id of the command test table (word 1 of the RUN variable).
    int32_t m_nTableId = -1;

    bool Load(const std::string& name) override;
    void Check() override;
    // The check of the table as last read; 1 when it is good, else 0 (also
    // when Calvane has no data for it yet).
    int CheckTestTable();

    void OnValueChanged(const std::string& name) override;  // VAL
    void OnConnect(const std::string& name) override;       // CON
    void OnDec() override;                                  // DEC
    void RunEditor() override;                              // DEB after its first gates
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;

    // Each change of the test command while the tests run: written and, on a
    // live connected machine, sent. The copy m_config stays as read.
    void WriteTestCommand(const std::vector<uint16_t>& table);
    // The final table when the tests end ("Exit tests", the second
    // disconnection, the ECU out of test mode). While normal mode is owed it
    // is compared with the last table written, not with the copy as read
    // (which, without an echo, still holds the table before the tests), so
    // that normal mode always goes out; the commit sends it. Every other way
    // out of the tests (RST, CLS, Cancel from outside, unload) releases test
    // mode through the setting's forced outputs.
    bool WriteConfigIfChanged(const std::vector<uint16_t>& table);

    // The tests send their commands while the dialog runs: a transmission
    // error of one of them aborts the action as the final table's would.
    bool AnswersErrorWhileEditing(const calvane::CEditAction& /*action*/) const override {
        return !m_lastWritten.empty();
    }
    // The commit's transmission of the final table.
    void OnTransmitted(const calvane::CEditAction& action, const std::string& name) override;

    // The last table the plug-in wrote in the session, and the last one it
    // transmitted (empty when none, or not known).
    std::vector<uint16_t> m_lastWritten;
    std::vector<uint16_t> m_lastSent;

private:
    CTmoTestsWindow* OpenTests() const;
    // The release of test mode: unless normal mode was the last table
    // transmitted, writes it (unless it was the last table written) and
    // sends it on a live connected machine; true when nothing more is owed.
    bool RestoreNormalMode();
    // A test command was written (or the table held one when the tests
    // began): normal mode is owed to the machine until it is transmitted.
    bool NormalModeOwed() const;
    // Sends the last table written on a live connected machine; true when it
    // went out or there is nothing to send it to (a refused connection read
    // is a refused send).
    bool SendIfLive();
    // Writes the table to the test table's variable (m_bOwnWrite meanwhile).
    bool WriteTable(const std::vector<uint16_t>& table);
    bool m_bOwnWrite = false;
};

}  // namespace plgtmo
