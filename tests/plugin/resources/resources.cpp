// Resources of the test plug-in and its variants.
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION, CALVANE_TEXT_17015_COMMAND,
                          CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"Test setting\nTable format unknown"},
    {17300, L"Test report"},
    {17400, L"Limit %1 reached"},
    {17401, L"engine"},
    {17500, L"Test table: word 1 is set\nClear it"},
};

constexpr calvane::platform::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
};

#if defined(TST_NO_VERSION)
constexpr const calvane::platform::VersionInfo* kVersionPtr = nullptr;
#elif defined(TST_NO_TRANSLATION)
constexpr calvane::platform::VersionInfo kVersion{0x10003, 0, 0x10003, 0, nullptr, 0};
constexpr const calvane::platform::VersionInfo* kVersionPtr = &kVersion;
#elif defined(TST_VERSION_1_0_4_0)
CALVANE_VERSION_INFO(kVersion, 1, 0, 4, 0);
constexpr const calvane::platform::VersionInfo* kVersionPtr = &kVersion;
#else
CALVANE_VERSION_INFO(kVersion, 1, 3, 0, 0);
constexpr const calvane::platform::VersionInfo* kVersionPtr = &kVersion;
#endif

CALVANE_RESOURCE_MODULE(kModule, L"PlgTst", kStrings, kDialogs, std::size(kDialogs), kVersionPtr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
