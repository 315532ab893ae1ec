// The UI driver interface: how a plug-in's windows reach whoever stands in
// for the screen and the tuner.
//
// A plug-in's platform layer looks up the driver in the main program of the
// process through the symbol CALVANE_UI_DRIVER (see kUiDriverSymbol). The
// bench host exports it; without it, boxes print to standard error and take
// their default button, and modal dialogs end with Cancel.
//
// The interface is compiled from this one header on both sides of the
// library boundary: only virtual functions, standard-library value types,
// no RTTI and no exceptions crossing it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calvane::ui {

// Message-box type bits and results, with the platform's values.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONSTOP = 0x10;  // also MB_ICONERROR / MB_ICONHAND
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// What the host can see of one control of a window.
struct ControlInfo {
    int id = 0;
    std::wstring cls;    // "Button", "Edit", "Static", "ComboBox", "SysListView32", ...
    std::wstring text;   // window text (for a combo: the selected entry's text)
    uint32_t style = 0;
    bool enabled = true;
    bool visible = true;
    int check = 0;                         // buttons: 0, 1, 2
    std::vector<std::wstring> items;       // combo and list box entries
    int selection = -1;                    // combo, list box, tab, list view
    int rangeMin = 0, rangeMax = 0, pos = 0;  // trackbar, up-down, progress
    std::vector<std::wstring> columns;     // list view column titles
    std::vector<std::vector<std::wstring>> rows;  // list view rows: item text, then sub-items
    // List views: the selected rows in order, and the cells that the last
    // paint drew in other than the default colours.
    std::vector<int> selectedRows;
    struct CellColour {
        int row = 0, column = 0;
        uint32_t text = 0, back = 0;  // 0x00BBGGRR
    };
    std::vector<CellColour> colours;
    int image = 0;                    // picture statics: the id of the image resource drawn (0: none)
    int left = 0, top = 0, width = 0, height = 0;  // pixels, in the dialog's client area
};

// A list-view click: the row and column hit, with the keys held.
inline constexpr unsigned kKeyControl = 0x1;
inline constexpr unsigned kKeyShift = 0x2;

// The file dialog as a plug-in asks for it.
struct FileRequest {
    bool open = true;
    std::wstring defExt, fileName, filter;  // filter in the platform's form ("Packs (*.pck)|*.pck||")
    std::wstring title, folder;             // empty: the system's defaults
};

// Window events reported to the driver.
enum class WindowEvent { Created, Shown, Hidden, Changed, Destroyed };

// A plug-in window as the host sees it: its state, and the acts of a tuner.
// Each act runs the window's own handlers, as the platform's messages would.
// Acts return false when the control does not exist, is disabled or hidden,
// or the act does not apply to it.
class Window {
public:
    virtual int TemplateId() const = 0;
    virtual std::wstring Caption() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsModal() const = 0;
    virtual std::vector<ControlInfo> Controls() const = 0;

    // Tuner acts.
    virtual bool SetText(int controlId, const std::wstring& text) = 0;  // type into an edit
    virtual bool Click(int controlId) = 0;                              // press a button (IDOK, IDCANCEL too)
    virtual bool SetCheck(int controlId, int state) = 0;                // tick or untick a box (a click if it changes)
    virtual bool Select(int controlId, int index) = 0;                  // choose an entry of a combo, list, tab or list view
    virtual bool SetPos(int controlId, int pos) = 0;                    // move a trackbar or up-down
    virtual bool Help(int controlId, int x, int y) = 0;                 // F1 on a control at a mouse position
    virtual bool Notify(int controlId, int code) = 0;                   // any other notification by its code
    virtual bool Scroll(int controlId) = 0;                             // the end of a scroll of a list view
    // The arrows of an up-down: UDN_DELTAPOS with this delta (-1 up, +1
    // down) whatever the position and range, then the scroll messages.
    virtual bool Spin(int controlId, int delta) { return (void)controlId, (void)delta, false; }
    // The keyboard focus moved to a control (its kill-focus first, then its set-focus).
    virtual bool Focus(int controlId) { return (void)controlId, false; }
    // A click (twice: a double click) on a cell of a list view, with kKey* keys.
    virtual bool ClickCell(int controlId, int row, int column, unsigned keys, bool twice) {
        return (void)controlId, (void)row, (void)column, (void)keys, (void)twice, false;
    }
    // A mouse drag of a list-view row onto another row: released there, or
    // Escape pressed while the mouse is still held there.
    virtual bool Drag(int controlId, int row, int toRow, bool escape) {
        return (void)controlId, (void)row, (void)toRow, (void)escape, false;
    }
    // The window's frame dragged to a size (its bottom-right corner; WM_SIZING, then WM_SIZE).
    virtual bool Size(int width, int height) { return (void)width, (void)height, false; }
    // The window's own vertical scroll bar: a scroll code (SB_LINEUP 0, SB_LINEDOWN 1,
    // SB_PAGEUP 2, SB_PAGEDOWN 3, SB_THUMBTRACK 5) with the thumb position.
    virtual bool ScrollBar(int code, int pos) { return (void)code, (void)pos, false; }
    // The window's size in pixels and its vertical scroll position.
    virtual void Frame(int& width, int& height, int& scrollPos) const { width = height = scrollPos = 0; }

    // A modal dialog's end: Ended() turns true once the dialog called
    // EndDialog (from its own handlers or from outside), Result() is the code.
    virtual bool Ended() const = 0;
    virtual int Result() const = 0;

protected:
    ~Window() = default;
};

// The host side. A plug-in calls it; the host answers.
class Driver {
public:
    // A message box; returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) = 0;

    // A modal dialog has been initialised (OnInitDialog ran). The driver acts
    // on it as the tuner would and may call other exports of the same
    // plug-in meanwhile (nested calls). It returns once dlg.Ended() is true;
    // when it has nothing more to do and the dialog is still open, it ends
    // it with Cancel (Click(IDCANCEL)); should that not end it either, the
    // platform ends it with IDCANCEL itself.
    virtual void RunModal(Window& dlg) = 0;

    // A window was created, shown, hidden, changed or is being destroyed.
    // Modeless windows (report windows) are reported here; their state can be
    // read at once, and the driver may also act on them later.
    virtual void OnWindowEvent(Window& w, WindowEvent event) = 0;

    // The HTML Help text pop-up (HH_DISPLAY_TEXT_POPUP) at a screen position.
    virtual void HelpPopup(const std::wstring& text, int x, int y) = 0;

    // A file dialog: open (true) or save (false), with a default extension
    // and a filter text in the platform's form ("Packs (*.pck)|*.pck||").
    // Returns false when the tuner cancels; the chosen path otherwise.
    virtual bool FileDialog(bool open, const std::wstring& defExt, const std::wstring& fileName,
                            const std::wstring& filter, std::wstring& path) = 0;
    // The same with the dialog's title and initial folder.
    virtual bool FileDialogFor(const FileRequest& request, std::wstring& path) {
        return FileDialog(request.open, request.defExt, request.fileName, request.filter, path);
    }

    // The shell asked to open a target (a link's address) with a verb; the
    // driver records it and never runs it. True: opened.
    virtual bool ShellOpen(const std::wstring& verb, const std::wstring& target) {
        (void)verb;
        (void)target;
        return false;
    }
    // A beep (MessageBeep with its type); recorded, never sounded.
    virtual void Beep(unsigned type) { (void)type; }

protected:
    ~Driver() = default;
};

// extern "C" calvane::ui::Driver* CALVANE_UI_DRIVER(void);
inline constexpr const char* kUiDriverSymbol = "CALVANE_UI_DRIVER";
using UiDriverProc = Driver* (*)();

}  // namespace calvane::ui
