// Resources of PlgMds: string table and version information.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
};
CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgMds", kStrings, nullptr, 0, &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
