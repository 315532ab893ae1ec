// Resources of PnlDisp: string table and version information.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(30000),
};
CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PnlDisp", kStrings, nullptr, 0, &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
