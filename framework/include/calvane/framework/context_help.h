// Context help of the plug-ins' dialogs: a help request on a control shows
// one string of the plug-in as a text pop-up at the request's mouse position.
#pragma once

#include <cstdint>
#include <span>

#include "calvane/platform/windows.h"

namespace calvane {

// Controls first..last show the string text.
struct HelpRange {
    int first, last;
    uint32_t text;
};

// The string of a control in a dialog's help table; 0 for none.
uint32_t FindHelpText(std::span<const HelpRange> table, int controlId);

// Shows string textId for the help request; false (nothing shown) for 0.
platform::BOOL ShowContextHelp(uint32_t textId, const platform::HELPINFO& info);

}  // namespace calvane
