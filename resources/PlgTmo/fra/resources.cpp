// French resources of PlgTmo: string table, the report window and the test
// dialog. The warning picture is the plug-in's own: a picture missing here
// is taken from the plug-in's resources.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "tmo_ids.h"
#include "tmo_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_CALIBRATION_FRA, CALVANE_TEXT_17011_CALIBRATION_FRA,
                                 CALVANE_TEXT_17015_CONFIG_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"de la calibration des tests des commandes moteur interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration des tests des commandes moteur"},
    {IDS_DIALOG_TITLE, L"Exécution des tests des commandes moteur"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"des tests des commandes moteur inconnue du calculateur"},
    {IDS_CHANNEL_WRONG, L"Erreur dans la configuration des tests des commandes moteur"},
    {IDS_TYPE_UNKNOWN, L"Type de configuration des tests des commandes moteur inconnu"},
    {IDS_RUN_CHANNEL_A + 0, L"LANCER le test de l'injection A"},
    {IDS_RUN_CHANNEL_A + 1, L"LANCER le test de l'injection B"},
    {IDS_RUN_CHANNEL_A + 2, L"LANCER le test de l'injection C"},
    {IDS_RUN_CHANNEL_A + 3, L"LANCER le test de l'injection D"},
    {IDS_RUN_CHANNEL_A + 4, L"LANCER le test de l'injection E"},
    {IDS_RUN_CHANNEL_A + 5, L"LANCER le test de l'injection F"},
    {IDS_STOP_CHANNEL_A + 0, L"ARRÊTER le test de l'injection A"},
    {IDS_STOP_CHANNEL_A + 1, L"ARRÊTER le test de l'injection B"},
    {IDS_STOP_CHANNEL_A + 2, L"ARRÊTER le test de l'injection C"},
    {IDS_STOP_CHANNEL_A + 3, L"ARRÊTER le test de l'injection D"},
    {IDS_STOP_CHANNEL_A + 4, L"ARRÊTER le test de l'injection E"},
    {IDS_STOP_CHANNEL_A + 5, L"ARRÊTER le test de l'injection F"},
    {IDS_LEAVE_WAITING, L"IL EST DÉCONSEILLÉ de quitter cette fonction pendant l'attente de la reconfiguration du "
            L"calculateur en mode test.\nSauf problème réel, remettez le calculateur sous tension si vous l'avez "
            L"coupé et attendez la fin de sa reconfiguration avant de quitter cette fonction de test.\n\nSi vous "
            L"quittez maintenant, le calculateur ne recevra pas l'ordre de reconfiguration en mode normal et le moteur "
            L"ne démarrera pas.\nSi vous voulez quand même quitter la fonction de test, VOUS DEVREZ METTRE LE "
            L"CALCULATEUR SOUS TENSION DEUX FOIS.\n\nVOULEZ-VOUS QUAND MÊME QUITTER LA FONCTION DE TEST ?"},
    {IDS_TESTS_WARNING, L"ATTENTION :\nLe moteur ne doit jamais tourner pendant le test des commandes d'injection."},
    {IDS_TESTS_HELP, L"Pendant le test, la commande du calculateur choisie est exécutée toutes les secondes.\nLes "
            L"commandes d'injection sont activées pendant 1 milliseconde.\n\nPOUR FAIRE UN TEST :\n- Choisissez "
            L"d'abord la commande à tester\n- Le bouton \"LANCER le test\" démarre le test\n- Une fois le test "
            L"lancé, le bouton \"ARRÊTER le test\" arrête le test en cours."},
};

constexpr tmores::DialogTexts kTexts = {
    .test =
        {
            .caption = L"TESTS DES COMMANDES MOTEUR",
            .testsGroup = L"Test des commandes moteur",
            .selectionGroup = L"Choix de la commande à tester",
            .waiting = L"ATTENTE DE LA RECONFIGURATION DU CALCULATEUR",
            .injectionChannelA = L"Voie d'injection A",
            .injectionChannelB = L"Voie d'injection B",
            .injectionChannelC = L"Voie d'injection C",
            .injectionChannelD = L"Voie d'injection D",
            .injectionChannelE = L"Voie d'injection E",
            .injectionChannelF = L"Voie d'injection F",
            .runStop = L"Choisissez une commande avant de lancer un test",
            .noteGroup = L"Mode d'emploi",
            .warningText = L"attention",
            .helpText = L"Aide",
            .ok = L"Quitter les tests",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgTmoFRA", kFrenchStrings, tmores::kDialogs<kTexts>,
                        std::size(tmores::kDialogs<kTexts>), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
