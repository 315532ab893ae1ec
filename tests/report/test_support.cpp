#include "test_support.h"

#include <cstring>
#include <iterator>
#include <new>

#include "calvane/framework/setting.h"
#include "calvane/platform/resources.h"
#include "common/framework_strings.h"
#include "common/report_template.h"

using calvane::platform::DialogControl;
using calvane::platform::DialogTemplate;
using calvane::platform::StringResource;

namespace report_test {

namespace {

constexpr StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    {17300, L"Error report of gear box"},
    {17310, L"Module %1"},
};

constexpr DialogControl kStaticControls[] = {
    {kStaticId, L"Static", L"12.5", calvane::platform::WS_VISIBLE, 10, 10, 40, 12},
};

constexpr DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(kReportTemplate, kReportList, kReportGroup),
    CALVANE_REPORT_TEMPLATE_ENABLED(kCalTemplate, kCalList, 1104),
    {kStaticDialog, L"Colours", calvane::platform::WS_VISIBLE, kStaticControls, std::size(kStaticControls)},
};

FakeApp* g_app = nullptr;

void Answer(ActionResult* record, const std::string& text) {
    if (record->buffer != nullptr) ::operator delete(record->buffer);  // a sent block is the host's now
    auto* block = static_cast<char*>(::operator new(text.size() + 1));
    std::memcpy(block, text.c_str(), text.size() + 1);
    record->count = static_cast<int32_t>(text.size() + 1);
    record->buffer = block;
}

int32_t FakeActionDll(int32_t, int32_t code, const char* name, ActionResult* record) {
    if (g_app == nullptr) return 1;
    g_app->calls.push_back({code, name, record->count});
    if (code == calvane::HOST_GET_MACHINE_NAME) {
        Answer(record, g_app->machine);
        return 0;
    }
    if (code == calvane::HOST_READ_VAR_LABEL) {
        const auto it = g_app->labels.find(name);
        if (it == g_app->labels.end()) return g_app->refusal;
        Answer(record, it->second);
        return 0;
    }
    return 1;
}

}  // namespace

CALVANE_RESOURCE_MODULE(kModule, L"ReportTest", kStrings, kDialogs, std::size(kDialogs), nullptr);

int RecordingDriver::MessageBox(const std::wstring& text, const std::wstring&, unsigned) {
    boxes.push_back(text);
    return calvane::ui::IDOK;
}

void RecordingDriver::RunModal(calvane::ui::Window& dlg) { dlg.Click(calvane::ui::IDCANCEL); }

void RecordingDriver::OnWindowEvent(calvane::ui::Window& w, calvane::ui::WindowEvent event) {
    static const wchar_t* const kNames[] = {L"created", L"shown", L"hidden", L"changed", L"destroyed"};
    events.push_back(std::to_wstring(w.TemplateId()) + L" " + kNames[static_cast<int>(event)]);
}

RecordingDriver& Driver() {
    static RecordingDriver driver;
    return driver;
}

FakeApp::FakeApp() {
    m_pfnActionDll = &FakeActionDll;
    g_app = this;
}

FakeApp::~FakeApp() { g_app = nullptr; }

}  // namespace report_test

CALVANE_DEFINE_RESOURCES(report_test::kModule)

extern "C" __attribute__((visibility("default"))) calvane::ui::Driver* CALVANE_UI_DRIVER(void) {
    return &report_test::Driver();
}
