// What the report tests share: a UI driver that records boxes and window
// events, and a small application object whose service function answers
// the machine name and the labels of a few variables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calvane/framework/app.h"
#include "calvane/ui_driver.h"

namespace report_test {

inline constexpr int kReportTemplate = 1009;
inline constexpr int kReportList = 1015;
inline constexpr int kReportGroup = 1014;
inline constexpr int kCalTemplate = 1014;
inline constexpr int kCalList = 1105;
inline constexpr int kStaticDialog = 2000;
inline constexpr int kStaticId = 2001;

class RecordingDriver : public calvane::ui::Driver {
public:
    int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override;
    void RunModal(calvane::ui::Window& dlg) override;
    void OnWindowEvent(calvane::ui::Window& w, calvane::ui::WindowEvent event) override;
    void HelpPopup(const std::wstring&, int, int) override {}
    bool FileDialog(bool, const std::wstring&, const std::wstring&, const std::wstring&, std::wstring&) override {
        return false;
    }
    virtual ~RecordingDriver() = default;

    std::vector<std::wstring> boxes;
    std::vector<std::wstring> events;  // "<template> created|shown|hidden|changed|destroyed"
};

// The process's driver (exported as its CALVANE_UI_DRIVER).
RecordingDriver& Driver();

// One service call as the fake host saw it.
struct HostCall {
    int32_t code;
    std::string name;
    int32_t sentCount;
};

class FakeApp : public calvane::CPluginApp {
public:
    FakeApp();
    ~FakeApp() override;
    calvane::CSettingInstance* NewSettingObject(int32_t) override { return nullptr; }

    std::string machine = "ECU 7";
    // Labels by variable name; an absent name is refused with this code.
    std::map<std::string, std::string> labels;
    int32_t refusal = 3;
    std::vector<HostCall> calls;
};

}  // namespace report_test
