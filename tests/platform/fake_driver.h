// A UI driver for the platform tests: records what reaches it and runs a
// scripted function for each modal dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calvane/ui_driver.h"

namespace calvane::testing {

class FakeDriver : public ui::Driver {
public:
    struct Box {
        std::wstring text, caption;
        unsigned type;
    };
    struct Popup {
        std::wstring text;
        int x, y;
    };

    virtual ~FakeDriver() = default;
    int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override;
    void RunModal(ui::Window& dlg) override;
    void OnWindowEvent(ui::Window& w, ui::WindowEvent event) override;
    void HelpPopup(const std::wstring& text, int x, int y) override;
    bool FileDialog(bool open, const std::wstring& defExt, const std::wstring& fileName,
                    const std::wstring& filter, std::wstring& path) override;

    std::function<void(ui::Window&)> onModal;
    int boxAnswer = ui::IDOK;
    std::wstring filePath;  // empty: the tuner cancels

    std::vector<Box> boxes;
    std::vector<Popup> popups;
    std::vector<std::wstring> events;  // "<template id> created|shown|hidden|changed|destroyed"
};

// Installs a driver as the process's CALVANE_UI_DRIVER for a scope.
class DriverScope {
public:
    explicit DriverScope(ui::Driver* driver);
    ~DriverScope();
};

}  // namespace calvane::testing
