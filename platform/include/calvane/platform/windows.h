// Windows without pixels: the window, control, dialog, data-exchange and
// drawing classes that the plug-ins' dialogs and report windows use.
//
// A window keeps its state (text, style, items, selection, check, range,
// position) and reacts to the acts of the UI driver (ui::Window) by running
// its own handlers, as the platform's messages would. Painting runs into a
// recording drawing context (CDC) so that a test can read what was drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/platform/module.h"
#include "calvane/platform/resources.h"
#include "calvane/ui_driver.h"

namespace calvane::platform {

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
using UINT = unsigned;
using LRESULT = intptr_t;
using COLORREF = uint32_t;
using HWND = void*;

struct POINT {
    int x = 0, y = 0;
};
struct RECT {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const RECT&) const = default;
};
using CPoint = POINT;
using CRect = RECT;

// Colours.
constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
// The classic default scheme's colours.
COLORREF GetSysColor(int index);

// Window styles beyond those of the templates.
inline constexpr uint32_t WS_POPUP = 0x80000000u;
inline constexpr uint32_t WS_CHILD = 0x40000000u;
inline constexpr uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr uint32_t WS_BORDER = 0x00800000u;
inline constexpr uint32_t WS_VSCROLL = 0x00200000u;
inline constexpr uint32_t WS_HSCROLL = 0x00100000u;
inline constexpr uint32_t WS_GROUP = 0x00020000u;
inline constexpr uint32_t BS_PUSHBUTTON = 0x0u;
inline constexpr uint32_t BS_DEFPUSHBUTTON = 0x1u;
inline constexpr uint32_t BS_CHECKBOX = 0x2u;
inline constexpr uint32_t BS_RADIOBUTTON = 0x4u;
inline constexpr uint32_t BS_3STATE = 0x5u;
inline constexpr uint32_t BS_AUTO3STATE = 0x6u;
inline constexpr uint32_t BS_TYPEMASK = 0xFu;
inline constexpr uint32_t SS_BITMAP = 0xEu;
inline constexpr uint32_t SS_NOTIFY = 0x100u;
inline constexpr uint32_t ES_MULTILINE = 0x4u;
inline constexpr uint32_t ES_AUTOHSCROLL = 0x80u;
inline constexpr uint32_t ES_READONLY = 0x800u;
inline constexpr uint32_t CBS_SIMPLE = 0x1u;
inline constexpr uint32_t CBS_DROPDOWN = 0x2u;
inline constexpr uint32_t LBS_NOTIFY = 0x1u;
inline constexpr uint32_t LBS_SORT = 0x2u;
inline constexpr uint32_t LBS_MULTIPLESEL = 0x8u;
inline constexpr uint32_t LBS_EXTENDEDSEL = 0x800u;
inline constexpr uint32_t LVS_SINGLESEL = 0x4u;
inline constexpr uint32_t LVS_SHOWSELALWAYS = 0x8u;
inline constexpr uint32_t LVS_NOCOLUMNHEADER = 0x4000u;
inline constexpr uint32_t LVS_NOSORTHEADER = 0x8000u;
inline constexpr uint32_t LVS_EX_GRIDLINES = 0x1u;
inline constexpr uint32_t LVS_EX_FULLROWSELECT = 0x20u;
inline constexpr uint32_t LVS_EX_ONECLICKACTIVATE = 0x40u;
inline constexpr uint32_t TBS_VERT = 0x2u;
inline constexpr uint32_t UDS_WRAP = 0x1u;
inline constexpr uint32_t UDS_SETBUDDYINT = 0x2u;
inline constexpr uint32_t UDS_HORZ = 0x40u;
inline constexpr uint32_t WS_CLIPCHILDREN = 0x02000000u;
inline constexpr uint32_t WS_THICKFRAME = 0x00040000u;
inline constexpr uint32_t DS_CONTROL = 0x0400u;

// ShowWindow commands (any other non-zero command shows).
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// Command notifications (control -> OnCommand).
inline constexpr int BN_CLICKED = 0;
inline constexpr int STN_CLICKED = 0;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DBLCLK = 2;
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int CBN_EDITUPDATE = 6;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int CBN_CLOSEUP = 8;
inline constexpr int CBN_SELENDOK = 9;
inline constexpr int CBN_SELENDCANCEL = 10;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int LBN_SETFOCUS = 4;
inline constexpr int LBN_KILLFOCUS = 5;
inline constexpr int EN_SETFOCUS = 0x100;
inline constexpr int EN_KILLFOCUS = 0x200;
inline constexpr int EN_CHANGE = 0x300;
inline constexpr int EN_UPDATE = 0x400;

// Notify notifications (control -> OnNotify).
inline constexpr int NM_CLICK = -2;
inline constexpr int NM_DBLCLK = -3;
inline constexpr int NM_RETURN = -4;
inline constexpr int NM_RCLICK = -5;
inline constexpr int NM_SETFOCUS = -7;
inline constexpr int NM_KILLFOCUS = -8;
inline constexpr int NM_CUSTOMDRAW = -12;
inline constexpr int LVN_ITEMCHANGING = -100;
inline constexpr int LVN_ITEMCHANGED = -101;
inline constexpr int LVN_COLUMNCLICK = -108;
inline constexpr int LVN_BEGINDRAG = -109;
inline constexpr int LVN_KEYDOWN = -155;
inline constexpr int LVN_BEGINSCROLL = -180;
inline constexpr int LVN_ENDSCROLL = -181;
inline constexpr int TCN_SELCHANGE = -551;
inline constexpr int TCN_SELCHANGING = -552;
inline constexpr int UDN_DELTAPOS = -722;

// Scroll codes of OnHScroll / OnVScroll (trackbars, up-downs, window scroll bars).
inline constexpr unsigned SB_LINEUP = 0;
inline constexpr unsigned SB_LINEDOWN = 1;
inline constexpr unsigned SB_PAGEUP = 2;
inline constexpr unsigned SB_PAGEDOWN = 3;
inline constexpr unsigned SB_THUMBTRACK = 5;
inline constexpr unsigned SB_TOP = 6;
inline constexpr unsigned SB_BOTTOM = 7;
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr unsigned SB_THUMBPOSITION = 4;
inline constexpr unsigned SB_ENDSCROLL = 8;
inline constexpr unsigned TB_THUMBPOSITION = 4;
inline constexpr unsigned TB_ENDTRACK = 8;

// Control colour kinds of CtlColor.
inline constexpr unsigned CTLCOLOR_MSGBOX = 0;
inline constexpr unsigned CTLCOLOR_EDIT = 1;
inline constexpr unsigned CTLCOLOR_LISTBOX = 2;
inline constexpr unsigned CTLCOLOR_BTN = 3;
inline constexpr unsigned CTLCOLOR_DLG = 4;
inline constexpr unsigned CTLCOLOR_SCROLLBAR = 5;
inline constexpr unsigned CTLCOLOR_STATIC = 6;

// Lists.
inline constexpr int CB_ERR = -1;
inline constexpr int LB_ERR = -1;
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr unsigned LVIF_TEXT = 0x1;
inline constexpr unsigned LVIF_PARAM = 0x4;
inline constexpr unsigned LVIF_STATE = 0x8;
inline constexpr unsigned LVIS_FOCUSED = 0x1;
inline constexpr unsigned LVIS_SELECTED = 0x2;
inline constexpr unsigned LVNI_ALL = 0x0;
inline constexpr unsigned LVNI_SELECTED = 0x2;
inline constexpr unsigned LVIR_BOUNDS = 0;
inline constexpr unsigned LVIR_ICON = 1;
inline constexpr unsigned LVIR_LABEL = 2;
inline constexpr unsigned LVHT_NOWHERE = 0x1;
inline constexpr unsigned LVHT_ONITEMICON = 0x2;
inline constexpr unsigned LVHT_ONITEMLABEL = 0x4;
inline constexpr unsigned LVHT_ONITEMSTATEICON = 0x8;
inline constexpr unsigned LVHT_ONITEM = 0xE;
inline constexpr unsigned LVHT_ABOVE = 0x8;
inline constexpr unsigned LVHT_BELOW = 0x10;
inline constexpr unsigned LVKF_CONTROL = 0x1;  // uKeyFlags of NMITEMACTIVATE
inline constexpr unsigned LVKF_SHIFT = 0x2;

// Mouse and keys.
inline constexpr unsigned MK_LBUTTON = 0x1;
inline constexpr unsigned MK_SHIFT = 0x4;
inline constexpr unsigned MK_CONTROL = 0x8;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_ESCAPE = 0x1B;

// WM_SIZE kinds and WM_SIZING edges.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned WMSZ_LEFT = 1;
inline constexpr unsigned WMSZ_RIGHT = 2;
inline constexpr unsigned WMSZ_TOP = 3;
inline constexpr unsigned WMSZ_BOTTOM = 6;
inline constexpr unsigned WMSZ_BOTTOMRIGHT = 8;

// SetWindowPos flags.
inline constexpr unsigned SWP_NOSIZE = 0x1;
inline constexpr unsigned SWP_NOMOVE = 0x2;
inline constexpr unsigned SWP_NOZORDER = 0x4;
inline constexpr unsigned SWP_NOACTIVATE = 0x10;


// Drawing.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_SINGLELINE = 0x20;

// The platform's own data-exchange prompts (every library carries them in
// its string table; these texts stand in for a table that lacks them).
inline constexpr uint32_t AFX_IDP_PARSE_INT = 61440;        // "Enter an integer."
inline constexpr uint32_t AFX_IDP_PARSE_INT_RANGE = 61441;  // "Please enter an integer between %1 and %2."
inline constexpr uint32_t AFX_IDP_PARSE_UINT = 61442;       // "Please enter a positive integer."

class CWnd;
class CDialog;
class CDC;

// Notification records.
struct NMHDR {
    HWND hwndFrom = nullptr;
    uintptr_t idFrom = 0;
    int code = 0;
};
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    unsigned uNewState = 0;
    unsigned uOldState = 0;
    unsigned uChanged = 0;
    POINT ptAction;
    intptr_t lParam = 0;
};
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    unsigned uNewState = 0;
    unsigned uOldState = 0;
    unsigned uChanged = 0;
    POINT ptAction;
    intptr_t lParam = 0;
    unsigned uKeyFlags = 0;
};
inline constexpr unsigned CDDS_PREPAINT = 0x1;
inline constexpr unsigned CDDS_POSTPAINT = 0x2;
inline constexpr unsigned CDDS_ITEM = 0x10000;
inline constexpr unsigned CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
inline constexpr unsigned CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;
inline constexpr unsigned CDDS_SUBITEM = 0x20000;
inline constexpr LRESULT CDRF_DODEFAULT = 0x0;
inline constexpr LRESULT CDRF_NEWFONT = 0x2;
inline constexpr LRESULT CDRF_SKIPDEFAULT = 0x4;
inline constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x10;
inline constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
inline constexpr LRESULT CDRF_NOTIFYSUBITEMDRAW = 0x20;
inline constexpr unsigned CDIS_SELECTED = 0x1;
inline constexpr unsigned CDIS_FOCUS = 0x10;
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000u;
struct NMCUSTOMDRAW {
    NMHDR hdr;
    unsigned dwDrawStage = CDDS_PREPAINT;
    CDC* dc = nullptr;
    RECT rc;
    uintptr_t dwItemSpec = 0;  // list views: the row
    unsigned uItemState = 0;   // CDIS_*
    intptr_t lItemlParam = 0;  // list views: the row's item data
};
// A list view's custom draw: the row's or cell's colours, as the answer sets them.
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iSubItem = 0;
};
struct LVHITTESTINFO {
    POINT pt;
    unsigned flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};
struct SCROLLINFO {
    unsigned cbSize = sizeof(SCROLLINFO);
    unsigned fMask = 0;
    int nMin = 0, nMax = 0;
    unsigned nPage = 0;
    int nPos = 0, nTrackPos = 0;
};
inline constexpr unsigned SIF_RANGE = 0x1;
inline constexpr unsigned SIF_PAGE = 0x2;
inline constexpr unsigned SIF_POS = 0x4;
inline constexpr unsigned SIF_TRACKPOS = 0x10;
inline constexpr unsigned SIF_ALL = 0x17;
struct MINMAXINFO {
    POINT ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
};

// The mouse position of the last message (screen pixels, x in the low word).
using DWORD = uint32_t;
DWORD GetMessagePos();
BOOL GetCursorPos(POINT* point);
inline int GET_X_LPARAM(DWORD v) { return static_cast<int16_t>(v & 0xFFFF); }
inline int GET_Y_LPARAM(DWORD v) { return static_cast<int16_t>((v >> 16) & 0xFFFF); }
// Ends the mouse capture (the capture window gets OnCaptureChanged).
BOOL ReleaseCapture();
// The screen: SM_CXSCREEN, SM_CYSCREEN (a 1024 x 768 desktop), and the
// work area of SystemParametersInfo(SPI_GETWORKAREA) (less a 40-pixel task bar).
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);
RECT GetWorkArea();
// A beep of a message-box type (0: the default sound), through the UI driver.
BOOL MessageBeep(unsigned type);
// ShellExecute: the shell opens a target with a verb, through the UI driver,
// which records it and never runs it. Above 32: success.
intptr_t ShellExecute(HWND hwnd, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                      const wchar_t* directory, int show);
// The bytes of an "IMAGE" resource of the current resource module; nullptr
// (and size 0) when there is none.
const unsigned char* FindImageResource(int id, size_t* size);

// WM_HELP's record.
inline constexpr int HELPINFO_WINDOW = 1;
struct HELPINFO {
    unsigned cbSize = sizeof(HELPINFO);
    int iContextType = HELPINFO_WINDOW;
    int iCtrlId = 0;
    HWND hItemHandle = nullptr;
    uintptr_t dwContextId = 0;
    POINT MousePos;
};

// A list-view item for InsertItem / SetItem.
struct LVITEM {
    unsigned mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    unsigned state = 0;
    unsigned stateMask = 0;
    const wchar_t* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    intptr_t lParam = 0;
};

// ---------------------------------------------------------------- drawing

struct HBRUSH__;
using HBRUSH = HBRUSH__*;
// A solid brush; counted until DeleteObject.
HBRUSH CreateSolidBrush(COLORREF color);
bool DeleteObject(HBRUSH brush);
// A stock brush of a system colour; never counted, never deleted.
HBRUSH GetSysColorBrush(int index);
COLORREF GetBrushColor(HBRUSH brush);
// The number of solid brushes of this library that exist now.
int LiveBrushCount();

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    ~CBrush() { DeleteObject(); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    bool CreateSolidBrush(COLORREF color);
    bool DeleteObject();
    HBRUSH GetSafeHandle() const { return handle_; }
    operator HBRUSH() const { return handle_; }

private:
    HBRUSH handle_ = nullptr;
};

// A recording drawing context: it keeps its colours and mode, and every call
// is appended to Entries() as one readable line, e.g.
//   "SetTextColor #000000", "SetBkColor #FFFFFF", "SetBkMode transparent",
//   "SelectObject brush #FFFFFF", "FillRect (0,0,60,20) #FFFFFF",
//   "Rectangle (0,0,60,20) #FFFFFF", "FrameRect (0,0,60,20) #000000",
//   "Draw3dRect (0,0,60,20) #A0A0A0 #FFFFFF", "DrawText (0,0,60,20) \"text\"",
//   "TextOut 4,2 \"text\"".
class CDC {
public:
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return textColor_; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return bkColor_; }
    int SetBkMode(int mode);
    int GetBkMode() const { return bkMode_; }
    // Selects a brush for Rectangle; returns the one selected before.
    HBRUSH SelectObject(HBRUSH brush);
    CBrush* SelectObject(CBrush* brush);
    void FillRect(const RECT& rect, HBRUSH brush);
    void FillRect(const RECT& rect, CBrush* brush) { FillRect(rect, brush ? brush->GetSafeHandle() : nullptr); }
    void FillSolidRect(const RECT& rect, COLORREF color);
    void FrameRect(const RECT& rect, HBRUSH brush);
    void FrameRect(const RECT& rect, CBrush* brush) { FrameRect(rect, brush ? brush->GetSafeHandle() : nullptr); }
    void Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
    void Rectangle(const RECT& rect);
    int DrawText(const std::wstring& text, const RECT& rect, unsigned format);
    bool TextOut(int x, int y, const std::wstring& text);
    // Draws a picture (an "IMAGE" resource) into a rectangle.
    void DrawImage(const RECT& rect, int imageId, size_t bytes);

    const std::vector<std::wstring>& Entries() const { return entries_; }

private:
    COLORREF textColor_ = RGB(0, 0, 0);
    COLORREF bkColor_ = RGB(255, 255, 255);
    int bkMode_ = OPAQUE;
    HBRUSH brush_ = nullptr;  // nullptr: the stock white brush
    CBrush* brushObject_ = nullptr;
    std::vector<std::wstring> entries_;
};

// ---------------------------------------------------------------- windows

// One entry of a combo box, list box, tab control or list view.
struct ListItem {
    std::wstring text;
    std::vector<std::wstring> sub;  // list view: sub-item texts from column 1
    uintptr_t data = 0;
    unsigned state = 0;  // LVIS_* (list view), selection (multi-select list box)
};
struct ListColumn {
    std::wstring heading;
    int format = LVCFMT_LEFT;
    int width = 0;
};

// The state of one window; it belongs to the C++ object attached to it.
struct WndState {
    int id = 0;
    std::wstring cls;
    std::wstring text;
    uint32_t style = 0;
    RECT rect;  // client area in pixels
    int check = 0;
    std::vector<ListItem> items;
    // False while no list-view item has been selected since the items were
    // last emptied: the search for a selected item then needs no walk.
    bool itemsMaySelect = false;
    std::vector<ListColumn> columns;
    int selection = -1;
    uint32_t extendedStyle = 0;
    int rangeMin = 0, rangeMax = 100, pos = 0;
    int step = 10, ticFrequency = 1;
    int limitText = 0;
    CWnd* buddy = nullptr;
    bool redraw = true;
    bool needsPaint = true;
    int paintCount = 0;
    std::vector<std::wstring> lastPaint;
    // List views.
    int topIndex = 0;
    std::vector<ui::ControlInfo::CellColour> colours;  // the last paint's cells not in the default colours
    // Combo boxes: the list is dropped down.
    bool dropped = false;
    // Picture statics: the image resource drawn.
    int image = 0;
    // Window scroll bars (SB_HORZ, SB_VERT).
    SCROLLINFO scroll[2];
};

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Non-null while the window exists.
    HWND GetSafeHwnd() const { return state_.get(); }
    bool IsWindow() const { return state_ != nullptr; }

    int GetDlgCtrlID() const;
    std::wstring GetClassName() const;
    uint32_t GetStyle() const;
    bool ModifyStyle(uint32_t remove, uint32_t add);
    CWnd* GetParent() const;

    // SW_HIDE hides, any other command shows; returns whether it was visible.
    BOOL ShowWindow(int cmd);
    // The window and all its parents are visible.
    BOOL IsWindowVisible() const;
    // Returns whether it was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    void SetWindowText(const std::wstring& text);
    void GetWindowText(std::wstring& text) const;
    std::wstring GetWindowText() const;
    int GetWindowTextLength() const;

    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const std::wstring& text);
    int GetDlgItemText(int id, std::wstring& text) const;
    void SetDlgItemInt(int id, unsigned value, BOOL isSigned = TRUE);
    // The edit's number: leading and trailing blanks allowed, nothing else.
    unsigned GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, unsigned check);
    unsigned IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);

    // Geometry in pixels: a control's rectangle is kept in its parent's
    // client area (from its template), a top-level window's on the screen.
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    // Moves and sizes the window (parent's client coordinates, for a
    // top-level window the screen); OnSize when the size changed.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE) { MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint); }
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, unsigned flags);
    // The window's scroll bars; ScrollWindow moves its children by (dx, dy).
    BOOL SetScrollInfo(int bar, const SCROLLINFO& info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, unsigned mask = SIF_ALL) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int min, int max, BOOL redraw = TRUE);
    void ScrollWindow(int dx, int dy);
    // The mouse: the captured window gets the mouse and keyboard messages of
    // a drag until ReleaseCapture.
    CWnd* SetCapture();
    static CWnd* GetCapture();
    // Keyboard focus: the control receives it (with the focus notifications).
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void SetRedraw(BOOL redraw = TRUE);

    // A repaint is due; UpdateWindow runs it at once (OnPaint on a
    // recording CDC, the colours asked with CtlColor).
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    void RedrawWindow() { Invalidate(); UpdateWindow(); }
    int PaintCount() const;
    // What the last paint drew.
    const std::vector<std::wstring>& LastPaint() const;

    // Destroys the window (OnDestroy first, then the child windows).
    virtual BOOL DestroyWindow();

    // Attaches this object to the existing control `id` of `parent` (its
    // state moves over, the parent's GetDlgItem then returns this object);
    // false when there is no such control or this object has a window.
    BOOL SubclassDlgItem(int id, CWnd* parent);
    // Detaches it again: the control goes back to a plain object of the parent.
    HWND UnsubclassWindow();

    // Message handlers. Parent side: a child's notifications; return TRUE
    // when handled.
    virtual BOOL OnCommand(int id, int notifyCode);
    virtual BOOL OnNotify(int id, int code, NMHDR* header, LRESULT* result);
    virtual void OnHScroll(unsigned code, int pos, CWnd* bar);
    virtual void OnVScroll(unsigned code, int pos, CWnd* bar);
    // Mouse and keys (the captured window's, during a drag), sizing.
    virtual void OnMouseMove(unsigned flags, POINT point);
    virtual void OnLButtonUp(unsigned flags, POINT point);
    virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    virtual void OnCaptureChanged(CWnd* window);
    virtual void OnSize(unsigned type, int cx, int cy);
    // The frame is being dragged by `edge` (WMSZ_*): the handler may change the rectangle.
    virtual void OnSizing(unsigned edge, RECT* rect);
    // The parent is asked a child's colours; the default reflects the
    // question to the child's CtlColor.
    virtual HBRUSH OnCtlColor(CDC& dc, CWnd* child, unsigned ctlType);
    // Own side: painting, reflected colours, enabling, destruction.
    virtual void OnPaint(CDC& dc);
    virtual HBRUSH CtlColor(CDC& dc, unsigned ctlType);
    virtual void OnEnable(BOOL enable);
    virtual void OnDestroy();
    virtual void PostNcDestroy();

    // The state as the host sees it.
    ui::ControlInfo Info() const;
    // The child windows in template (tab) order.
    const std::vector<CWnd*>& Children() const { return children_; }

    // Framework access to the raw state (nullptr without a window).
    WndState* State() { return state_.get(); }
    const WndState* State() const { return state_.get(); }

    // A list view's item state changes (LVN_ITEMCHANGED to the parent).
    void ChangeItemState(int item, unsigned state);
    // Sends a notification of this control to its parent.
    void NotifyParentCommand(int code);
    LRESULT NotifyParent(int code, NMHDR* header = nullptr);

protected:
    // The state changed: a repaint is due and a modeless owner reports it.
    void Touch();
    // Paints this window and its children that wait for a paint.
    void PaintPending();
    CWnd* TopLevel();
    unsigned CtlColorKind() const;
    // Where the client area starts on the screen.
    POINT ClientOrigin() const;

    std::unique_ptr<WndState> state_;
    CWnd* parent_ = nullptr;  // child windows: the dialog
    CWnd* owner_ = nullptr;   // top-level windows: the owner given at creation
    std::vector<CWnd*> children_;
    std::vector<std::unique_ptr<CWnd>> plainChildren_;  // made for the template's controls
    CWnd* subclassedFrom_ = nullptr;

    friend class CDialog;
    friend class CDataExchange;
    virtual void OnTopLevelChanged() {}
    virtual void OnPaintDue() {}
    virtual void OnVisibilityChanged(bool visible) { (void)visible; }
    void NotifyFocus(bool gained);
    void PaintSelf();
    void DestroyChildren();
};

class CStatic : public CWnd {
public:
    // A picture static: draws the "IMAGE" resource `imageId` of the current
    // resource module at its top-left corner; false when there is none.
    BOOL SetImage(int imageId);
    int GetImage() const;
};

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
    unsigned GetButtonStyle() const;
};

class CEdit : public CWnd {
public:
    void SetLimitText(int max);
    void LimitText(int max) { SetLimitText(max); }
    int GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end) { (void)start; (void)end; }
};

class CComboBox : public CWnd {
public:
    // Appends, or inserts in order when the box has CBS_SORT; the index.
    int AddString(const std::wstring& text);
    // Inserts at index (-1: at the end), never sorted; the index or CB_ERR.
    int InsertString(int index, const std::wstring& text);
    int DeleteString(int index);  // the remaining count or CB_ERR
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // CB_ERR (and no selection) when out of range
    int GetLBText(int index, std::wstring& text) const;
    std::wstring GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    // Case-insensitive whole-text search after index `start` (-1: all), wrapping.
    int FindStringExact(int start, const std::wstring& text) const;
    int SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;  // CB_ERR when out of range
    // The list is shown (CBN_DROPDOWN) or closed (CBN_CLOSEUP).
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
};

class CListBox : public CWnd {
public:
    int AddString(const std::wstring& text);
    int InsertString(int index, const std::wstring& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, std::wstring& text) const;
    std::wstring GetText(int index) const;
    int GetTextLen(int index) const;
    int FindStringExact(int start, const std::wstring& text) const;
    int SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;
    // Multiple-selection boxes.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
};

class CListCtrl : public CWnd {
public:
    uint32_t SetExtendedStyle(uint32_t style);  // the previous style
    uint32_t GetExtendedStyle() const;
    int InsertColumn(int col, const std::wstring& heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    BOOL DeleteColumn(int col);
    int GetColumnCount() const;
    BOOL SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    int InsertItem(int index, const std::wstring& text);
    int InsertItem(const LVITEM& item);
    BOOL SetItemText(int item, int subItem, const std::wstring& text);
    std::wstring GetItemText(int item, int subItem) const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemData(int item, uintptr_t data);
    uintptr_t GetItemData(int item) const;
    BOOL SetItemState(int item, unsigned state, unsigned mask);
    unsigned GetItemState(int item, unsigned mask) const;
    unsigned GetSelectedCount() const;
    // The next item after `start` (-1: from the first) with the flags (LVNI_SELECTED).
    int GetNextItem(int start, unsigned flags) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);
    // Rows of 17 pixels under a 24-pixel header; columns side by side.
    BOOL EnsureVisible(int item, BOOL partialOk);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL GetItemRect(int item, RECT* rect, unsigned code) const;
    BOOL GetSubItemRect(int item, int subItem, unsigned code, RECT& rect) const;
    // The row (and column) under a point of the client area, -1 for none.
    int HitTest(LVHITTESTINFO* info) const;
    int HitTest(POINT point, unsigned* flags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
};

class CTabCtrl : public CWnd {
public:
    int InsertItem(int index, const std::wstring& text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);  // the previous selection, or -1
    std::wstring GetItemText(int index) const;
    BOOL SetItemText(int index, const std::wstring& text);
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int min, int max, BOOL redraw = FALSE);
    void SetRangeMin(int min, BOOL redraw = FALSE);
    void SetRangeMax(int max, BOOL redraw = FALSE);
    void GetRange(int& min, int& max) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int pos);  // clamped into the range
    int GetPos() const;
    void SetTicFreq(int freq);
    int SetPageSize(int size) { (void)size; return 0; }
    int SetLineSize(int size) { (void)size; return 0; }
};

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos(int pos) { return SetPos32(pos); }
    int SetPos32(int pos);  // clamped; the previous position
    int GetPos() const { return GetPos32(); }
    int GetPos32() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};

class CProgressCtrl : public CWnd {
public:
    void SetRange32(int lower, int upper);
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int SetStep(int step);
    int StepIt();
};

// ---------------------------------------------------------------- dialogs

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate);

    // The control that a data exchange works on (nullptr when missing).
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Marks the exchange failed and gives the last control the focus.
    void Fail();
    bool Failed() const { return failed_; }

    bool m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;

private:
    bool failed_ = false;
};

// Data exchange. Once an exchange has failed, the calls after it do nothing.
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, unsigned& value);
void DDX_Text(CDataExchange* dx, int id, std::wstring& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button in the group that starts with `id` (-1: none).
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max);
void DDV_MinMaxUInt(CDataExchange* dx, unsigned value, unsigned min, unsigned max);

// A dialog built from a template of the current resource module, modal
// (DoModal) or modeless (Create). It is the window that the UI driver sees.
class CDialog : public CWnd, public ui::Window {
public:
    CDialog();
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; the code it ended with, or -1 when the
    // template is missing.
    virtual intptr_t DoModal();
    // Creates the dialog modeless; visible only when the template says so.
    BOOL Create(int templateId, CWnd* parent = nullptr);
    // Ends a modal dialog with `result` (callable from outside while it
    // runs; no handler runs); hides a modeless one.
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    // Exchanges the data (save: controls -> members, with validation);
    // false when an exchange failed (its box has been shown).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Context help (WM_HELP); TRUE when it showed a help.
    virtual BOOL OnHelpInfo(const HELPINFO& info);

    int GetTemplateId() const { return templateId_; }
    void SetTemplateId(int id) { templateId_ = id; }
    bool IsModalRunning() const { return modal_ && state_ && !ended_; }

    // ui::Window.
    int TemplateId() const override { return templateId_; }
    std::wstring Caption() const override { return GetWindowText(); }
    bool IsVisible() const override;
    bool IsEnabled() const override;
    bool IsModal() const override { return modal_; }
    std::vector<ui::ControlInfo> Controls() const override;
    bool SetText(int controlId, const std::wstring& text) override;
    bool Click(int controlId) override;
    bool SetCheck(int controlId, int state) override;
    bool Select(int controlId, int index) override;
    bool SetPos(int controlId, int pos) override;
    bool Help(int controlId, int x, int y) override;
    bool Notify(int controlId, int code) override;
    bool Scroll(int controlId) override;
    bool Spin(int controlId, int delta) override;
    bool Focus(int controlId) override;
    bool ClickCell(int controlId, int row, int column, unsigned keys, bool twice) override;
    bool Drag(int controlId, int row, int toRow, bool escape) override;
    bool Size(int width, int height) override;
    bool ScrollBar(int code, int pos) override;
    void Frame(int& width, int& height, int& scrollPos) const override;
    bool Ended() const override { return ended_; }
    int Result() const override { return result_; }

    // Reports the pending changes of every modeless window to the driver
    // and runs pending repaints (done after every export and every act).
    static void FlushWindowEvents();

    // Destroys the window; reported to the driver as Destroyed.
    BOOL DestroyWindow() override;

protected:
    bool CreateFromTemplate(bool modal);
    // Sets up the window without a template (a property sheet's frame).
    void CreateFrame(const std::wstring& caption, bool modal);
    void Report(ui::WindowEvent event);
    // The control for an act: exists, visible and enabled, in an open
    // window; the controls of visible child dialogs count as this window's.
    CWnd* ActTarget(int controlId);
    // A control of this window or of one of its visible child dialogs.
    CWnd* FindControl(int controlId) const;
    // Shows the dialog made modal, lets the driver act, ends it, destroys it.
    intptr_t RunModalLoop();
    // Makes the dialog a child window of `parent` (its controls part of the parent's).
    bool CreateChild(int templateId, CWnd* parent);
    // Becomes a child window of `parent` (listed among its children).
    void AttachTo(CWnd* parent);
    void Register(bool modal);
    // A control of a window made without a template.
    CWnd* AddFrameControl(std::unique_ptr<CWnd> control, int id, const wchar_t* cls, const wchar_t* text,
                          uint32_t style, const RECT& rect);
    void DispatchCommand(int id, int code);
    void MoveFocusTo(CWnd* control);
    void AfterAct();
    void OnTopLevelChanged() override {
        changePending_ = true;
        MarkDirty();
    }
    void OnPaintDue() override { MarkDirty(); }
    // Queued for the next FlushWindowEvents (no walk of the open windows).
    void MarkDirty();
    void Unqueue();
    void OnVisibilityChanged(bool visible) override;
    friend class CWnd;

    int templateId_ = 0;
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
    bool changePending_ = false;
    bool reported_ = false;  // Created was reported to the driver
    CDialog* nextOpen_ = nullptr;
    CDialog* prevOpen_ = nullptr;
    uint64_t serial_ = 0;  // creation order
    bool queued_ = false;
};

// ---------------------------------------------------------------- property sheets

inline constexpr int ID_APPLY_NOW = 0x3021;
inline constexpr int AFX_IDC_TAB_CONTROL = 0x3020;

class CPropertySheet;

// A page of a property sheet: a child dialog made when first activated.
class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(int templateId);

    // TRUE: the page may become active (default TRUE).
    virtual BOOL OnSetActive();
    // TRUE: the page may be left; the default validates its data (UpdateData).
    virtual BOOL OnKillActive();
    // Apply or OK: TRUE when the page took its data; the default runs OnOK.
    virtual BOOL OnApply();
    // OK and Cancel of the sheet, once per created page.
    void OnOK() override {}
    void OnCancel() override {}
    // Enables the sheet's Apply button.
    void SetModified(BOOL changed = TRUE);
    CPropertySheet* GetSheet() const { return sheet_; }

private:
    friend class CPropertySheet;
    CPropertySheet* sheet_ = nullptr;
    bool modified_ = false;
};

// A modal property sheet: a tab for each page, the active page shown,
// and OK, Cancel and Apply (ID_APPLY_NOW, enabled by SetModified).
class CPropertySheet : public CDialog {
public:
    explicit CPropertySheet(std::wstring caption, CWnd* parent = nullptr, int startPage = 0);
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return active_; }
    // Activates a page: the active one must allow it (OnKillActive), the
    // new one is created on first use and asked (OnSetActive). FALSE when
    // vetoed or the page cannot be created: the active page stays.
    BOOL SetActivePage(int index);
    // IDOK or IDCANCEL; -1 when no page can be created.
    intptr_t DoModal() override;
    // The sheet as a child window of a dialog (no buttons of its own; the
    // dialog's OK and Cancel decide); FALSE when no page can be created.
    BOOL Create(CWnd* parent, uint32_t style = WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    CTabCtrl* GetTabControl() const;
    BOOL OnInitDialog() override;

    // The sheet's own controls: OK, Cancel, Apply and the tab.
    BOOL OnCommand(int id, int notifyCode) override;
    BOOL OnNotify(int id, int code, NMHDR* header, LRESULT* result) override;
    BOOL DestroyWindow() override;

private:
    friend class CPropertyPage;
    bool Apply();  // kill-active, then OnApply of every created page
    void UpdateApply();
    std::wstring caption_;
    std::vector<CPropertyPage*> pages_;
    int start_ = 0;
    int active_ = -1;
};

// The main window of the thread (the host's); nullptr here.
CWnd* AfxGetMainWnd();

// ---------------------------------------------------------------- others

inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x2;
inline constexpr unsigned OFN_HIDEREADONLY = 0x4;
inline constexpr unsigned OFN_PATHMUSTEXIST = 0x800;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;

// The file dialog, through the UI driver (Cancel without one).
class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const wchar_t* defExt = nullptr, const wchar_t* fileName = nullptr,
                unsigned flags = 0, const wchar_t* filter = nullptr, CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    virtual intptr_t DoModal();  // IDOK or IDCANCEL
    std::wstring GetPathName() const { return path_; }
    std::wstring GetFileName() const;
    std::wstring GetFileExt() const;
    std::wstring GetFileTitle() const;
    // The dialog's title (m_ofn.lpstrTitle) and initial folder
    // (m_ofn.lpstrInitialDir); empty: the system's defaults.
    void SetTitle(std::wstring title) { title_ = std::move(title); }
    void SetInitialFolder(std::wstring folder) { folder_ = std::move(folder); }
    std::wstring GetTitle() const { return title_; }
    std::wstring GetInitialFolder() const { return folder_; }

    // m_ofn: what the dialog is asked for.
    struct {
        const wchar_t* lpstrTitle = nullptr;
        const wchar_t* lpstrInitialDir = nullptr;
    } m_ofn;

private:
    bool open_;
    std::wstring defExt_, fileName_, filter_, path_;
    std::wstring title_, folder_;
};

// HTML Help's text pop-up (HH_DISPLAY_TEXT_POPUP) at a screen position,
// through the UI driver (printed to standard error without one).
void HtmlHelpTextPopup(const std::wstring& text, int x, int y);

}  // namespace calvane::platform
