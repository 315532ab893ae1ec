// A static text control with its own text colour and its own backgrounds
// for the enabled and the disabled state.
//
// The owner attaches it to a static of its dialog (SubclassDlgItem) when the
// dialog initialises, may set the colours below directly and invalidates the
// control; the next paint takes them. UnsubclassWindow detaches it again.
#pragma once

#include "calvane/platform/windows.h"

namespace calvane {

class CColorStatic : public platform::CStatic {
public:
    CColorStatic();
    ~CColorStatic() override;

    // The colours; public so that the owner can set them.
    platform::COLORREF m_clrText;             // text colour
    platform::COLORREF m_clrBackground;       // background of the brush now in use
    platform::COLORREF m_clrEnabledBackground;
    platform::COLORREF m_clrDisabledBackground;

    // The reflected colour question: sets the text colour and returns the
    // brush of the background for the control's enabled state, making a new
    // brush (and painting the client area) only when the background changes.
    platform::HBRUSH CtlColor(platform::CDC& dc, unsigned ctlType) override;
    // Enabling or disabling repaints the whole control.
    void OnEnable(platform::BOOL enable) override;

    // The brush now in use (exactly one exists while the object lives).
    platform::HBRUSH Brush() const { return m_brush.GetSafeHandle(); }

private:
    platform::CBrush m_brush;
    int m_nLastEnabled = 0;  // enabled state seen at the last colour question
};

}  // namespace calvane
