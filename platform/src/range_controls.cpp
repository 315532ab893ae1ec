// Trackbars, up-downs and progress bars.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

void CSliderCtrl::SetRange(int min, int max, BOOL redraw) {
    if (!state_) return;
    state_->rangeMin = min;
    state_->rangeMax = max;
    state_->pos = Clamp(state_->pos, min, max);
    Touch();
    if (redraw) UpdateWindow();
}

void CSliderCtrl::SetRangeMin(int min, BOOL redraw) { SetRange(min, GetRangeMax(), redraw); }
void CSliderCtrl::SetRangeMax(int max, BOOL redraw) { SetRange(GetRangeMin(), max, redraw); }

void CSliderCtrl::GetRange(int& min, int& max) const {
    min = GetRangeMin();
    max = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const { return state_ ? state_->rangeMin : 0; }
int CSliderCtrl::GetRangeMax() const { return state_ ? state_->rangeMax : 0; }

void CSliderCtrl::SetPos(int pos) {
    if (!state_) return;
    pos = Clamp(pos, state_->rangeMin, state_->rangeMax);
    if (pos == state_->pos) return;
    state_->pos = pos;
    Touch();
}

int CSliderCtrl::GetPos() const { return state_ ? state_->pos : 0; }

void CSliderCtrl::SetTicFreq(int freq) {
    if (state_) state_->ticFrequency = freq;
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (!state_) return;
    state_->rangeMin = lower;
    state_->rangeMax = upper;
    state_->pos = Clamp(state_->pos, lower, upper);
    Touch();
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    lower = state_ ? state_->rangeMin : 0;
    upper = state_ ? state_->rangeMax : 0;
}

int CSpinButtonCtrl::SetPos32(int pos) {
    if (!state_) return 0;
    const int old = state_->pos;
    state_->pos = Clamp(pos, state_->rangeMin, state_->rangeMax);
    if (state_->pos != old) Touch();
    if ((state_->style & UDS_SETBUDDYINT) && state_->buddy) state_->buddy->SetWindowText(std::to_wstring(state_->pos));
    return old;
}

int CSpinButtonCtrl::GetPos32() const { return state_ ? state_->pos : 0; }

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    if (!state_) return nullptr;
    CWnd* old = state_->buddy;
    state_->buddy = buddy;
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return state_ ? state_->buddy : nullptr; }

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (!state_) return;
    state_->rangeMin = lower;
    state_->rangeMax = upper;
    state_->pos = Clamp(state_->pos, lower, upper);
    Touch();
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    lower = state_ ? state_->rangeMin : 0;
    upper = state_ ? state_->rangeMax : 0;
}

int CProgressCtrl::SetPos(int pos) {
    if (!state_) return 0;
    const int old = state_->pos;
    state_->pos = Clamp(pos, state_->rangeMin, state_->rangeMax);
    if (old != state_->pos) Touch();
    return old;
}

int CProgressCtrl::GetPos() const { return state_ ? state_->pos : 0; }

int CProgressCtrl::SetStep(int step) {
    if (!state_) return 0;
    const int old = state_->step;
    state_->step = step;
    return old;
}

int CProgressCtrl::StepIt() {
    if (!state_) return 0;
    const int old = state_->pos;
    int next = old + state_->step;
    if (next > state_->rangeMax) next = state_->rangeMin;  // starts over
    state_->pos = next;
    Touch();
    return old;
}

}  // namespace calvane::platform
