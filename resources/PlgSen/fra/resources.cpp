// French resources of PlgSen. Only texts whose ids mean the same here as in
// the framework, and the plug-in's own: 17015 and 17016 are PlgSen's reset
// and not-received texts, and 18100 to 18102 are its report captions.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    {17010, L"Cette fonction ne peut pas être exécutée\nUne autre action est en cours sur cette machine"},
    {17011, L"Connexion machine coupée\nAction interrompue"},
    {17012, L"Erreur de transmission finale"},
    {17013, L"Action interrompue"},
    {17015, L"La réinitialisation de la machine a échoué\nVous devez éteindre la machine à la main"},
    {17016, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"},
    {17020, L"La machine doit être réinitialisée pour activer cette configuration\nVoulez-vous que Calvane le fasse "
            L"maintenant ?"},
    {17021, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"},
};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgSenFRA", kFrenchStrings, nullptr, 0, nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
