// French resources of the test plug-in.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA,
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"Réglage de test\nFormat de table inconnu"},
    {17300, L"Rapport de test"},
};
CALVANE_RESOURCE_MODULE(kModule, L"PlgTstFRA", kStrings, nullptr, 0, nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
