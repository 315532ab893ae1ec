// French resources of PlgEmg. The machine reset texts stand at 18000 to
// 18002: from 18100 are the messages of the configuration check.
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
    // Messages of the engine configuration check.
    {IDS_SEQUENTIAL_NEEDS_PHASE, L"L'injection séquentielle ne peut pas fonctionner sans configuration moteur "
            L"phasée"},
    {IDS_CYLINDERS_NOT_ALLOWED, L"Le calculateur ne peut pas gérer un moteur à 0 cylindre"},
    {IDS_SPECIFIC_ANGLE_NOT_ALLOWED, L"Le calculateur n'accepte pas les angles spécifiques choisis entre cylindres"},
    {IDS_ANGLE_NEEDS_EVEN_CYLINDERS, L"Le nombre de cylindres choisi ne permet pas les angles spécifiques demandés "
            L"entre cylindres"},
    {IDS_ANGLE_OUT_OF_RANGE, L"L'angle spécifique demandé entre cylindres n'est pas autorisé"},
    {IDS_TEETH_NOT_ALLOWED, L"Le calculateur n'accepte pas le nombre de dents choisi pour le volant"},
    {IDS_FLYWHEEL_TABLES_DIFFER, L"Les tables de description du volant sont erronées ou non optimisées : le moteur "
            L"ne tourne pas correctement ou pas au mieux"},
    {IDS_CONFIGURATION_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
            L"Configuration moteur inconnue du calculateur"},
    {IDS_FLYWHEEL_TABLES_SIZE, L"Erreur générale de configuration des tables du volant"},
    {IDS_INTAKE_MARKS, L"Le calculateur n'accepte pas le nombre de repères de phase d'admission choisi"},
    {IDS_INTAKE_TYPE_UNKNOWN, L"Le type de repère de phase d'admission choisi est inconnu"},
    {IDS_PHASE_REGULAR_FLYWHEEL, L"Le type de phase d'admission choisi ne correspond pas à la configuration des "
            L"dents du volant"},
    {IDS_PHASES_INCOMPATIBLE, L"Les phases d'admission et d'échappement ne sont pas compatibles"},
    {IDS_BOTH_PRINCIPAL, L"Les phases d'admission et d'échappement sont toutes deux déclarées principales"},
    {IDS_BOTH_AUXILIARY, L"Les phases d'admission et d'échappement sont toutes deux déclarées auxiliaires"},
    {IDS_EXHAUST_MARKS, L"Le calculateur n'accepte pas le nombre de repères de phase d'échappement choisi"},
    {IDS_EXHAUST_TYPE_UNKNOWN, L"Le type de repère de phase d'échappement choisi est inconnu"},
};
constexpr calvane::platform::DialogTemplate kFrenchDialogs[] = {
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgEmgFRA", kFrenchStrings, kFrenchDialogs, std::size(kFrenchDialogs),
                        nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
