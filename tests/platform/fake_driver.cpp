#include "fake_driver.h"

namespace {
calvane::ui::Driver* g_driver = nullptr;
}

extern "C" __attribute__((visibility("default"))) calvane::ui::Driver* CALVANE_UI_DRIVER(void) { return g_driver; }

namespace calvane::testing {

int FakeDriver::MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) {
    boxes.push_back({text, caption, type});
    return boxAnswer;
}

void FakeDriver::RunModal(ui::Window& dlg) {
    if (onModal) onModal(dlg);
}

void FakeDriver::OnWindowEvent(ui::Window& w, ui::WindowEvent event) {
    static const wchar_t* const kNames[] = {L"created", L"shown", L"hidden", L"changed", L"destroyed"};
    events.push_back(std::to_wstring(w.TemplateId()) + L" " + kNames[static_cast<int>(event)]);
}

void FakeDriver::HelpPopup(const std::wstring& text, int x, int y) { popups.push_back({text, x, y}); }

bool FakeDriver::FileDialog(bool, const std::wstring&, const std::wstring&, const std::wstring&,
                            std::wstring& path) {
    if (filePath.empty()) return false;
    path = filePath;
    return true;
}

DriverScope::DriverScope(ui::Driver* driver) { g_driver = driver; }
DriverScope::~DriverScope() { g_driver = nullptr; }

}  // namespace calvane::testing
