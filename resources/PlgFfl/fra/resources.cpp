// French resources of PlgFfl.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "ffl_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_CALIBRATION_FRA, CALVANE_TEXT_17011_CALIBRATION_FRA,
                                 CALVANE_TEXT_17015_CONFIG_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"de la calibration de la consommation de carburant interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration de la consommation de carburant"},
    {IDS_DIALOG_TITLE, L"Configuration de la consommation de carburant"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"de la consommation de carburant inconnue du calculateur"},
    {IDS_RESET_VARIABLE_UNKNOWN, L"Variable de gestion de la RAZ de la consommation inconnue du calculateur"},
    {IDS_RESET_VALUES, L"Erreur dans les valeurs choisies pour l'activation de la RAZ de la consommation"},
    {IDS_STRUCTURE_UNKNOWN, L"Structure de la table de configuration de la consommation inconnue"},
    {IDS_FULL_NOTE, L"Pour que le calculateur puisse calculer la consommation de carburant, vous devez lui donner le "
            L"débit d'un injecteur du moteur à la pression d'injection de référence utilisée (voir le détail dans la "
            L"documentation du calculateur).\nAvec deux rampes d'injecteurs, c'est le débit d'un injecteur de la "
            L"rampe 1.\n\nVous pouvez choisir la variable du calculateur qui déclenche une remise à zéro de la "
            L"consommation, et la plage de valeurs de cette variable dans laquelle la RAZ est activée.\nPar exemple "
            L"une variable CAN-Bus auxiliaire reçue d'un tableau de bord ou d'un interrupteur manuel.\nSi vous ne "
            L"voulez pas de RAZ externe, choisissez 'RAZ PAR COMMANDE EXTERNE NON ACTIVÉE' dans la liste des "
            L"variables d'activation.\n\nVoir le détail dans la documentation du calculateur."},
    {IDS_RESTRICTED_NOTE, L"Cette page affiche la configuration du calcul de consommation de carburant du "
            L"calculateur, mais vous ne pouvez pas la modifier car vous n'avez pas les droits d'accès nécessaires.\nSi "
            L"les calculs de consommation ont été validés par une personne ayant tous les droits d'accès, vous pouvez "
            L"remettre la consommation à zéro avec le bouton de remise à zéro."},
    {IDS_MIN_ABOVE_MAX, L"La valeur minimale d'activation de la RAZ ne doit pas dépasser la valeur maximale "
            L"d'activation de la RAZ"},
    {IDS_NO_EXTERNAL_RESET, L"RAZ PAR COMMANDE EXTERNE NON ACTIVÉE"},
    {IDS_HELP_RESET_VARIABLE, L"Pour commander la remise à zéro de la consommation par un équipement extérieur au "
            L"calculateur, choisissez la variable du calculateur qui commandera l'activation de la RAZ.\nRéglez "
            L"ensuite les limites de valeurs de cette variable entre lesquelles la RAZ sera activée.\nSi vous ne "
            L"voulez pas de RAZ externe, choisissez 'RAZ PAR COMMANDE EXTERNE NON ACTIVÉE' dans la liste des "
            L"variables d'activation."},
    {IDS_HELP_CALCULATION, L"Pour que le calculateur puisse calculer la consommation de carburant, vous devez cocher "
            L"la case \"Activer le calcul de consommation de carburant\".\nSinon, les valeurs de réglage ne sont pas "
            L"disponibles."},
    {IDS_HELP_LIMITS, L"Une fois choisie la variable qui commande l'activation de la RAZ de la consommation, réglez "
            L"la valeur minimale et la valeur maximale de cette variable entre lesquelles la RAZ sera activée.\nPour "
            L"activer la RAZ sur une seule valeur de cette variable, donnez la même valeur au minimum et au "
            L"maximum.\nApprochez les valeurs avec le curseur, puis affinez-les avec les flèches."},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kLabel = kVisible;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kFirstOfGroup = 0x00020000u;  // WS_GROUP
constexpr uint32_t kRadio = kButton | cp::BS_AUTORADIOBUTTON;
constexpr uint32_t kSlider = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kUpDown = kVisible;
// The full editor scrolls vertically and has a sizing frame and the
// caption's context-help button.
constexpr uint32_t kFullEditorStyle = 0x00200000u /* WS_VSCROLL */ | 0x00040000u /* WS_THICKFRAME */ |
                                      0x2000u /* DS_CONTEXTHELP */;

constexpr cp::DialogControl kFullEditorControls[] = {
    {IDC_CALCULATION_GROUP, L"Button", L"Configuration du calcul de consommation de carburant", kGroup, 7, 7, 230, 30},
    {IDC_CALCULATION_CHECK, L"Button", L"Activer le calcul de consommation de carburant", kButton | cp::BS_AUTOCHECKBOX, 14, 19, 200, 10},
    {IDC_RESET_GROUP, L"Button", L"Configuration de la RAZ externe de la consommation", kGroup, 7, 42, 230, 250},
    {IDC_VARIABLE_LABEL, L"Static", L"Variable d'activation de la RAZ de la consommation", kLabel, 14, 54, 200, 8},
    {IDC_COMBO, L"ComboBox", L"", kButton | cp::CBS_DROPDOWNLIST, 14, 64, 216, 120},
    {IDC_MIN_GROUP, L"Button", L"Choix de la valeur minimale d'activation de la RAZ", kGroup, 14, 84, 216, 90},
    {1075, L"Static", L"Valeur minimale d'activation de la RAZ", kLabel, 21, 96, 120, 8},
    {IDC_MIN_DISPLAY, L"Static", L"", kLabel, 150, 95, 70, 12},
    {IDC_MIN_STEP_100, L"msctls_updown32", L"", kUpDown, 150, 112, 20, 14},
    {IDC_MIN_STEP_10, L"msctls_updown32", L"", kUpDown, 175, 112, 20, 14},
    {IDC_MIN_STEP_1, L"msctls_updown32", L"", kUpDown, 200, 112, 20, 14},
    {IDC_MIN_SLIDER, L"msctls_trackbar32", L"", kSlider, 21, 135, 200, 20},
    {IDC_MAX_GROUP, L"Button", L"Choix de la valeur maximale d'activation de la RAZ", kGroup, 14, 180, 216, 90},
    {1083, L"Static", L"Valeur maximale d'activation de la RAZ", kLabel, 21, 192, 120, 8},
    {IDC_MAX_DISPLAY, L"Static", L"", kLabel, 150, 191, 70, 12},
    {IDC_MAX_STEP_100, L"msctls_updown32", L"", kUpDown, 150, 208, 20, 14},
    {IDC_MAX_STEP_10, L"msctls_updown32", L"", kUpDown, 175, 208, 20, 14},
    {IDC_MAX_STEP_1, L"msctls_updown32", L"", kUpDown, 200, 208, 20, 14},
    {IDC_MAX_SLIDER, L"msctls_trackbar32", L"", kSlider, 21, 231, 200, 20},
    {IDC_FULL_RESET_BUTTON, L"Button", L"Remettre la consommation à zéro maintenant", kButton, 7, 300, 230, 14},
    {1088, L"Button", L"Note de configuration", kGroup, 244, 7, 158, 320},
    {IDC_NOTE_STATIC, L"Static", L"aide", kLabel, 250, 18, 146, 300},
    {1, L"Button", L"OK", kButton, 244, 364, 50, 14},
    {2, L"Button", L"Annuler", kButton, 352, 364, 50, 14},
};

constexpr cp::DialogControl kRestrictedEditorControls[] = {
    {1094, L"Button", L"Configuration du calcul de consommation", kGroup, 7, 7, 230, 44},
    {IDC_CLI_NOT_ACTIVATED, L"Button", L"Calcul de consommation de carburant non activé", kRadio | kFirstOfGroup, 14, 19, 210, 10},
    {IDC_CLI_ACTIVATED, L"Button", L"Calcul de consommation de carburant activé", kRadio, 14, 33, 210, 10},
    {1095, L"Button", L"Configuration de la RAZ externe de la consommation", kGroup, 7, 56, 230, 44},
    {IDC_CLI_NO_EXTERNAL, L"Button", L"RAZ de la consommation non activée par un équipement externe", kRadio | kFirstOfGroup, 14, 68,
     210, 10},
    {IDC_CLI_EXTERNAL, L"Button", L"RAZ de la consommation activée par un équipement externe", kRadio, 14, 82, 210, 10},
    {IDC_RESTRICTED_RESET_BUTTON, L"Button", L"Remettre la consommation à zéro maintenant", kButton, 7, 108, 230, 14},
    {1099, L"Button", L"Note de configuration", kGroup, 244, 7, 149, 200},
    {IDC_CLI_NOTE_STATIC, L"Static", L"Aide", kLabel, 250, 18, 137, 185},
    {1, L"Button", L"OK", kButton, 244, 216, 50, 14},
    {2, L"Button", L"Annuler", kButton, 343, 216, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_FULL_EDITOR, L"Réglage de la consommation de carburant", kFullEditorStyle, kFullEditorControls,
     std::size(kFullEditorControls)},
    {IDD_RESTRICTED_EDITOR, L"Réglage de la consommation de carburant", 0, kRestrictedEditorControls,
     std::size(kRestrictedEditorControls)},
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, 1014),
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgFflFRA", kStrings, kDialogs, std::size(kDialogs), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
