#include "calvane/framework/color_static.h"

namespace calvane {

using platform::GetSysColor;

CColorStatic::CColorStatic()
    : m_clrText(GetSysColor(platform::COLOR_WINDOWTEXT)),
      m_clrBackground(GetSysColor(platform::COLOR_BTNFACE)),
      m_clrEnabledBackground(GetSysColor(platform::COLOR_WINDOW)),
      m_clrDisabledBackground(GetSysColor(platform::COLOR_BTNFACE)) {
    m_brush.CreateSolidBrush(m_clrBackground);
}

CColorStatic::~CColorStatic() { m_brush.DeleteObject(); }

platform::HBRUSH CColorStatic::CtlColor(platform::CDC& dc, unsigned ctlType) {
    (void)ctlType;
    dc.SetTextColor(m_clrText);

    const int enabled = IsWindowEnabled() ? 1 : 0;
    platform::COLORREF background;
    if (!enabled) {
        if (!m_nLastEnabled) return m_brush;
        m_nLastEnabled = 0;
        background = m_clrDisabledBackground;
    } else if (!m_nLastEnabled) {
        m_nLastEnabled = 1;
        background = m_clrEnabledBackground;
    } else {
        // An enabled background set by the owner takes effect here.
        if (m_clrEnabledBackground == m_clrBackground) return m_brush;
        background = m_clrEnabledBackground;
    }

    m_clrBackground = background;
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(m_clrBackground);
    dc.SetBkColor(m_clrBackground);
    platform::RECT client;
    GetClientRect(&client);
    dc.Rectangle(client);
    return m_brush;
}

void CColorStatic::OnEnable(platform::BOOL enable) {
    platform::CStatic::OnEnable(enable);
    Invalidate(platform::TRUE);
}

}  // namespace calvane
