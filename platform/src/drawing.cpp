// Drawing: system colours, brushes and the recording drawing context.
#include "window_parts.h"

struct calvane::platform::HBRUSH__ {
    COLORREF color;
    bool stock;
};

namespace calvane::platform {

using namespace detail;

namespace {

int g_liveBrushes = 0;
HBRUSH__ g_stockBrushes[32];

inline std::wstring BrushText(HBRUSH b) { return b ? ColorText(b->color) : std::wstring(L"#FFFFFF"); }

}  // namespace

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    default: return RGB(0, 0, 0);
    }
}


HBRUSH CreateSolidBrush(COLORREF color) {
    ++g_liveBrushes;
    return new HBRUSH__{color, false};
}

bool DeleteObject(HBRUSH brush) {
    if (!brush) return false;
    if (brush->stock) return true;
    --g_liveBrushes;
    delete brush;
    return true;
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= 32) return nullptr;
    g_stockBrushes[index] = HBRUSH__{GetSysColor(index), true};
    return &g_stockBrushes[index];
}

COLORREF GetBrushColor(HBRUSH brush) { return brush ? brush->color : RGB(255, 255, 255); }

int LiveBrushCount() { return g_liveBrushes; }

bool CBrush::CreateSolidBrush(COLORREF color) {
    if (handle_) return false;
    handle_ = ::calvane::platform::CreateSolidBrush(color);
    return true;
}

bool CBrush::DeleteObject() {
    if (!handle_) return false;
    ::calvane::platform::DeleteObject(handle_);
    handle_ = nullptr;
    return true;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF old = textColor_;
    textColor_ = color;
    entries_.push_back(L"SetTextColor " + ColorText(color));
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    const COLORREF old = bkColor_;
    bkColor_ = color;
    entries_.push_back(L"SetBkColor " + ColorText(color));
    return old;
}

int CDC::SetBkMode(int mode) {
    const int old = bkMode_;
    bkMode_ = mode;
    entries_.push_back(std::wstring(L"SetBkMode ") + (mode == TRANSPARENT ? L"transparent" : L"opaque"));
    return old;
}

HBRUSH CDC::SelectObject(HBRUSH brush) {
    const HBRUSH old = brush_;
    brush_ = brush;
    brushObject_ = nullptr;
    entries_.push_back(L"SelectObject brush " + BrushText(brush));
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = brushObject_;
    SelectObject(brush ? brush->GetSafeHandle() : nullptr);
    brushObject_ = brush;
    return old;
}

void CDC::FillRect(const RECT& rect, HBRUSH brush) {
    entries_.push_back(L"FillRect " + RectText(rect) + L" " + BrushText(brush));
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
    bkColor_ = color;
    entries_.push_back(L"FillSolidRect " + RectText(rect) + L" " + ColorText(color));
}

void CDC::FrameRect(const RECT& rect, HBRUSH brush) {
    entries_.push_back(L"FrameRect " + RectText(rect) + L" " + BrushText(brush));
}

void CDC::Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    entries_.push_back(L"Draw3dRect " + RectText(rect) + L" " + ColorText(topLeft) + L" " + ColorText(bottomRight));
}

void CDC::Rectangle(const RECT& rect) {
    entries_.push_back(L"Rectangle " + RectText(rect) + L" " + BrushText(brush_));
}

int CDC::DrawText(const std::wstring& text, const RECT& rect, unsigned format) {
    (void)format;
    entries_.push_back(L"DrawText " + RectText(rect) + L" \"" + text + L"\"");
    return rect.Height();
}

void CDC::DrawImage(const RECT& rect, int imageId, size_t bytes) {
    entries_.push_back(L"DrawImage " + RectText(rect) + FormatW(L" image %d, %zu bytes", imageId, bytes));
}

bool CDC::TextOut(int x, int y, const std::wstring& text) {
    entries_.push_back(FormatW(L"TextOut %d,%d \"", x, y) + text + L"\"");
    return true;
}

}  // namespace calvane::platform
