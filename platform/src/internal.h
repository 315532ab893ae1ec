// Links between the parts of the platform layer that are not public.
#pragma once

#include <string>

namespace calvane::platform::detail {

// Called when an export's module-state guard ends: reports pending window
// changes of modeless windows to the UI driver and runs pending repaints.
using ExportExitHook = void (*)();
void SetExportExitHook(ExportExitHook hook);
// Asks the next export exit to run the hook (a window has changes to report).
void RequestExportExit();

// The platform's own strings (the data-exchange prompts), ids from 61440.
const wchar_t* PlatformString(uint32_t id);

}  // namespace calvane::platform::detail
