// French resources of PlgEmg. The machine reset texts stand at 18000 to
// 18002: 18100 is a message of the configuration check, in English only.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "plgemg_ids.h"

namespace {
constexpr calvane::platform::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_SESSION_TEXTS_FRA,
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle "
            L"d'homogénéité de la gestion moteur interrompu.\nContactez Torvel"},
    {IDS_DIALOG_TITLE, L"Configuration de la gestion moteur"},
    {IDS_COMMAND_FORMAT, CALVANE_TEXT_17015_COMMAND_FRA},
    {IDS_NOT_RECEIVED, CALVANE_TEXT_17016_FRA},
    {IDS_TABLES_UPDATING, L"Les tables de description du volant sont en cours de mise à jour automatique\nAttendez "
            L"quelques secondes et relancez cette fonction de configuration"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration du moteur"},
    {18000, L"La réinitialisation de la machine a échoué\nVous devez éteindre la machine à la main"},
    {18001, L"La machine doit être réinitialisée pour activer cette configuration\nVoulez-vous que Calvane le fasse maintenant ?"},
    {18002, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"},
};
constexpr calvane::platform::DialogTemplate kFrenchDialogs[] = {
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgEmgFRA", kFrenchStrings, kFrenchDialogs, std::size(kFrenchDialogs),
                        nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
