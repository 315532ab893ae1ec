// A resource-only library: strings and version information, nothing else.
#include "calvane/platform/resources.h"

namespace {
using namespace calvane::platform;
const StringResource kStrings[] = {{1, L"Bonjour"}};
const uint16_t kTranslations[] = {1036, 1252};
const VersionInfo kVersion{0x10003, 0x20000, 0x10003, 0x40000, kTranslations, 2};
const ResourceModule kModule{L"TestFRA", kStrings, CountOf(kStrings), nullptr, 0, &kVersion};
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
