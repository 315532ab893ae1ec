// French resources of PnlDisp.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(30000),
};
CALVANE_RESOURCE_MODULE(kModule, L"PnlDispFRA", kStrings, nullptr, 0, nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
