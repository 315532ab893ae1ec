// Buttons and edits.
#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

int CButton::GetCheck() const { return state_ ? state_->check : 0; }

void CButton::SetCheck(int check) {
    if (!state_ || state_->check == check) return;
    state_->check = check;
    Touch();
}

unsigned CButton::GetButtonStyle() const { return state_ ? (state_->style & BS_TYPEMASK) : 0; }

void CEdit::SetLimitText(int max) {
    if (state_) state_->limitText = max < 0 ? 0 : max;
}

int CEdit::GetLimitText() const { return state_ ? state_->limitText : 0; }

BOOL CEdit::SetReadOnly(BOOL readOnly) { return ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0); }

}  // namespace calvane::platform
