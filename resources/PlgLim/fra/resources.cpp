// French resources of PlgLim.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "lim_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_CALIBRATION_FRA, CALVANE_TEXT_17011_CALIBRATION_FRA,
                                 CALVANE_TEXT_17015_CONFIG_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"de la calibration du limiteur de régime interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration du limiteur de régime moteur"},
    {IDS_DIALOG_TITLE, L"Configuration du limiteur de régime"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"du limiteur de régime inconnue du calculateur"},
    {IDS_TYPE_UNKNOWN, L"Type de configuration du limiteur inconnu"},
    {IDS_NOTE_TEXT, L"Le limiteur de régime agit sur la quantité injectée. Aucun cylindre n'est coupé : un PID réduit "
            L"progressivement l'injection pour ramener le régime moteur à la consigne du limiteur. Les cartographies "
            L"de réglage du PID se trouvent dans la rubrique des cartographies générales.\nUne autre cartographie "
            L"permet d'abaisser la consigne du limiteur selon le temps passé dans le limiteur course (non utilisée "
            L"pour le limiteur de départ), afin de maîtriser un dépassement du régime moteur."},
    {IDS_HELP_PERMISSION, L"Cette case autorise ou non le calculateur à utiliser le limiteur de départ. Sinon, le "
            L"limiteur est un limiteur standard, avec une seule limite. Si oui, le limiteur de départ est utilisé, "
            L"mais seulement lorsque le contacteur Course est sur ON."},
    {IDS_HELP_RPM, L"Le limiteur de départ sert à limiter la puissance au démarrage du véhicule pour éviter le "
            L"patinage des roues. Cette limite est donc en général plus basse que celle du limiteur course, qui "
            L"laisse le moteur donner toute sa puissance."},
    {IDS_HELP_LEAVE, L"La durée minimale évite de quitter le limiteur de départ lorsque le régime oscille dans le "
            L"limiteur, en y entrant et en en sortant très vite. Cette durée doit être plus longue que la période "
            L"d'oscillation.\nLa chute de régime est la baisse minimale de régime que subit le moteur au départ du "
            L"véhicule, lorsque les roues adhèrent."},
    {IDS_HELP_ENTER_BACK, L"Le seuil de régime est le régime moteur sous lequel le limiteur de départ est réarmé "
            L"lorsque la pédale d'accélérateur est relâchée (normalement, en attente du départ au ralenti).\nLe temps "
            L"d'attente en millisecondes est celui qui précède le réarmement du limiteur de départ, lorsque le "
            L"régime est sous le seuil et la pédale relâchée."},
    {IDS_HELP_ACTION_BAND, L"Cette valeur définit les bandes d'action en régime autour de la consigne du "
            L"limiteur.\nSous la consigne, elle définit le régime auquel le moteur sort du limiteur.\nAu-dessus de la "
            L"consigne, elle définit le dépassement de régime maximal avant la coupure totale de "
            L"l'injection.\nVoir la documentation pour le détail."},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kLabel = kVisible;
constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr cp::DialogControl kLimiterControls[] = {
    {IDC_PERMISSION_GROUP, L"Button", L"Autorisation du limiteur de départ", kGroup, 7, 7, 170, 30},
    {IDC_LAUNCH_CHECK, L"Button", L"Activer le limiteur de départ", kButton | cp::BS_AUTOCHECKBOX, 14, 18, 150, 10},
    {IDC_RPM_GROUP, L"Button", L"Régimes du limiteur", kGroup, 7, 42, 170, 46},
    {1035, L"Static", L"Régime limite course", kLabel, 14, 54, 100, 8},
    {IDC_RACE_EDIT, L"Edit", L"", kEdit, 120, 52, 50, 12},
    {IDC_LAUNCH_LABEL, L"Static", L"Régime limite de départ", kLabel, 14, 70, 100, 8},
    {IDC_LAUNCH_EDIT, L"Edit", L"", kEdit, 120, 68, 50, 12},
    {IDC_LEAVE_GROUP, L"Button", L"Conditions de sortie du limiteur de départ", kGroup, 7, 93, 170, 46},
    {1041, L"Static", L"Durée minimale du limiteur de départ en millisecondes", kLabel, 14, 105, 100, 8},
    {IDC_MIN_TIME_EDIT, L"Edit", L"", kEdit, 120, 103, 50, 12},
    {1042, L"Static", L"Chute de régime en fin de limiteur de départ", kLabel, 14, 121, 100, 8},
    {IDC_DECAY_EDIT, L"Edit", L"", kEdit, 120, 119, 50, 12},
    {IDC_ENTER_BACK_GROUP, L"Button", L"Conditions de réarmement du limiteur de départ", kGroup, 7, 144, 170, 46},
    {1047, L"Static", L"Seuil de régime de réarmement du limiteur de départ", kLabel, 14, 156, 100, 8},
    {IDC_REINIT_RPM_EDIT, L"Edit", L"", kEdit, 120, 154, 50, 12},
    {1048, L"Static", L"Temps d'attente avant réarmement du départ en millisecondes", kLabel, 14, 172, 100, 8},
    {IDC_REINIT_WAIT_EDIT, L"Edit", L"", kEdit, 120, 170, 50, 12},
    {IDC_ACTION_BAND_GROUP, L"Button", L"Bande d'action du limiteur", kGroup, 7, 195, 170, 30},
    {IDC_ACTION_BAND_LABEL, L"Static", L"Bande de régime d'action du limiteur", kLabel, 14, 207, 100, 8},
    {IDC_ACTION_BAND_EDIT, L"Edit", L"", kEdit, 120, 205, 50, 12},
    {1071, L"Button", L"Note de configuration", kGroup, 184, 7, 150, 218},
    {IDC_NOTE_STATIC, L"Static", L"Aide", kLabel, 190, 18, 138, 200},
    {1, L"Button", L"OK", kButton, 184, 230, 50, 14},
    {2, L"Button", L"Annuler", kButton, 284, 230, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_LIMITER, L"Configuration du limiteur de régime", 0, kLimiterControls, std::size(kLimiterControls)},
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, 1014),
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgLimFRA", kStrings, kDialogs, std::size(kDialogs), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
