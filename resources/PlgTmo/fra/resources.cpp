// French resources of PlgTmo: string table, the report window and the test
// dialog. The warning picture is the plug-in's own: a picture missing here
// is taken from the plug-in's resources.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "tmo_ids.h"

namespace {

namespace cp = calvane::platform;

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

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kRadio = cp::WS_TABSTOP | cp::WS_DISABLED | cp::BS_AUTORADIOBUTTON;  // hidden

constexpr cp::DialogControl kTestControls[] = {
    {IDC_TESTS_GROUP, L"Button", L"Test des commandes moteur", kGroup, 7, 7, 330, 200},
    {IDC_SELECTION_GROUP, L"Button", L"Choix de la commande à tester", kGroup, 14, 18, 150, 150},
    {IDC_WAITING, L"Static", L"ATTENTE DE LA RECONFIGURATION DU CALCULATEUR", kVisible, 20, 30, 138, 20},
    {IDC_CHANNEL_A + 0, L"Button", L"Voie d'injection A", kRadio | 0x00020000u, 20, 54, 130, 10},
    {IDC_CHANNEL_A + 1, L"Button", L"Voie d'injection B", kRadio, 20, 66, 130, 10},
    {IDC_CHANNEL_A + 2, L"Button", L"Voie d'injection C", kRadio, 20, 78, 130, 10},
    {IDC_CHANNEL_A + 3, L"Button", L"Voie d'injection D", kRadio, 20, 90, 130, 10},
    {IDC_CHANNEL_A + 4, L"Button", L"Voie d'injection E", kRadio, 20, 102, 130, 10},
    {IDC_CHANNEL_A + 5, L"Button", L"Voie d'injection F", kRadio, 20, 114, 130, 10},
    {IDC_RUN_STOP, L"Button", L"Choisissez une commande avant de lancer un test", cp::WS_TABSTOP | cp::WS_DISABLED,
     20, 140, 138, 20},
    {IDC_NOTE_GROUP, L"Button", L"Mode d'emploi", kGroup, 170, 18, 160, 184},
    {IDC_PICTURE, L"Static", L"", kVisible | 0xEu, 176, 30, 177, 177},
    {IDC_WARNING_TEXT, L"Static", L"attention", kVisible, 176, 120, 148, 24},
    {IDC_HELP_TEXT, L"Static", L"Aide", kVisible, 176, 146, 148, 54},
    {1, L"Button", L"Quitter les tests", kVisible | cp::WS_TABSTOP | 0x1u, 14, 178, 150, 20},
};

constexpr cp::DialogTemplate kFrenchDialogs[] = {
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, 1014),
    {IDD_TESTS, L"TESTS DES COMMANDES MOTEUR", 0, kTestControls, std::size(kTestControls)},
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgTmoFRA", kFrenchStrings, kFrenchDialogs, std::size(kFrenchDialogs),
                        nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
