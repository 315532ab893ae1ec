// French resources of PlgMds.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "mds_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_CALIBRATION_FRA, CALVANE_TEXT_17011_CALIBRATION_FRA,
                                 CALVANE_TEXT_17015_CONFIG_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"de la calibration des modifications supplémentaires interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration des modifications supplémentaires"},
    {IDS_SECTION_TITLE, L"Configuration de la modification supplémentaire n°%1"},
    {IDS_DIALOG_TITLE, L"Réglage de l'activation des modifications supplémentaires"},
    {IDS_NOTE, L"Chaque groupe de modifications active ses propres cartographies de fonctionnement tant que sa "
            L"variable d'activation reste entre la valeur minimale et la valeur maximale choisies ici. Un groupe sans "
            L"variable d'activation n'est pas activé."},
    {IDS_LIMITS_REVERSED, L"La valeur minimale d'activation ne doit pas dépasser la valeur maximale d'activation"},
    {IDS_TAB, L"Groupe de modifications"},
    {IDS_GROUP_TITLE, L"Groupe de modifications n°%1"},
    {IDS_ACTIVATED_ON, L"activé sur \"%1\""},
    {IDS_NOT_ENABLED, L"non activé"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"des modifications supplémentaires inconnue du calculateur"},
    {IDS_VARIABLE_UNKNOWN, L"Donnée de gestion de la modification inconnue du calculateur"},
    {IDS_LIMITS_WRONG, L"Erreur dans les valeurs d'activation choisies pour la modification"},
    {IDS_MARKS_WRONG, L"Structure de la table de configuration des modifications inconnue"},
    {IDS_NO_VARIABLE, L"MODIFICATION NON ACTIVÉE"},
    {IDS_HELP_VARIABLE, L"Choisissez la variable du calculateur qui active le groupe de modifications de cet onglet, ou "
            L"\"MODIFICATION NON ACTIVÉE\" pour désactiver le groupe."},
    {IDS_HELP_SAME, L"Case cochée, la variable choisie s'applique aux trois groupes de modifications."},
    {IDS_HELP_LIMITS, L"Le groupe de modifications est actif tant que sa variable d'activation reste entre la valeur "
            L"minimale et la valeur maximale. Le minimum ne doit pas dépasser le maximum."},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr cp::DialogControl kActivationControls[] = {
    {IDC_TABS, L"SysTabControl32", L"", kButton, 7, 7, 250, 14},
    {IDC_VARIABLE_LABEL, L"Static", L"Variable d'activation de la modification", kVisible, 14, 28, 120, 8},
    {IDC_VARIABLE_COMBO, L"ComboBox", L"", kButton | 0x3u /* CBS_DROPDOWNLIST */, 14, 38, 236, 100},
    {IDC_SAME_CHECK, L"Button", L"", kButton | cp::BS_AUTOCHECKBOX, 14, 56, 10, 10},
    {IDC_SAME_LABEL, L"Static", L"Même variable d'activation pour toutes les modifications", kVisible, 28, 57, 200, 8},
    {1073, L"Button", L"Choix de la valeur minimale d'activation", kGroup, 7, 72, 250, 46},
    {1075, L"Static", L"Valeur minimale d'activation de la modification", kVisible, 14, 84, 150, 8},
    {IDC_MIN_TEXT, L"Static", L"", kVisible, 170, 83, 60, 10},
    {IDC_MIN_SPIN, L"msctls_updown32", L"", kButton, 232, 82, 10, 12},
    {IDC_MIN_SLIDER, L"msctls_trackbar32", L"", kButton, 14, 98, 236, 14},
    {1079, L"Button", L"Choix de la valeur maximale d'activation", kGroup, 7, 122, 250, 46},
    {1081, L"Static", L"Valeur maximale d'activation de la modification", kVisible, 14, 134, 150, 8},
    {IDC_MAX_TEXT, L"Static", L"", kVisible, 170, 133, 60, 10},
    {IDC_MAX_SPIN, L"msctls_updown32", L"", kButton, 232, 132, 10, 12},
    {IDC_MAX_SLIDER, L"msctls_trackbar32", L"", kButton, 14, 148, 236, 14},
    {1087, L"Button", L"Note de configuration", kGroup, 264, 7, 130, 161},
    {IDC_NOTE, L"Static", L"", kVisible, 270, 18, 118, 146},
    {1, L"Button", L"OK", kButton, 264, 174, 50, 14},
    {2, L"Button", L"Annuler", kButton, 344, 174, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_MODIFICATIONS, L"Réglage de l'activation des modifications supplémentaires", 0, kActivationControls,
     std::size(kActivationControls)},
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, 1014),
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgMdsFRA", kStrings, kDialogs, std::size(kDialogs), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
