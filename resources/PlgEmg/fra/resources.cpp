// French resources of PlgEmg. The machine reset texts stand at 18000 to
// 18002: 18100 is a message of the configuration check, in English only.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_SESSION_TEXTS_FRA,
    {18000, L"La réinitialisation de la machine a échoué\nVous devez éteindre la machine à la main"},
    {18001, L"La machine doit être réinitialisée pour activer cette configuration\nVoulez-vous que Calvane le fasse maintenant ?"},
    {18002, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"},
};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgEmgFRA", kFrenchStrings, nullptr, 0, nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
