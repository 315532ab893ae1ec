// French resources of EtaPnl: the framework's action texts. The display
// never resets the machine, and its own labels use the ids of the reset
// texts (18100 to 18103), so these are left out here as in the English table.
#include "common/framework_strings.h"

namespace {
constexpr ::calvane::platform::StringResource kFrenchStrings[] = {CALVANE_ACTION_ERRORS_FRA(17000),
                                                                   CALVANE_SESSION_TEXTS_FRA};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"EtaPnlFRA", kFrenchStrings, nullptr, 0, nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
