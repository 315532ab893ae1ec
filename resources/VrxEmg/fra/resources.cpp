// French resources of VrxEmg.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "emg_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_ACTION_FRA,
                                 CALVANE_TEXT_17015_COMMAND_FRA),
    CALVANE_RESET_TEXTS_FRA,
    // Texts of the engine configuration setting.
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle "
            L"d'homogénéité de la gestion moteur interrompu.\nContactez Torvel"},
    {IDS_DIALOG_TITLE, L"Configuration de la gestion moteur"},
    {IDS_COMMAND_FORMAT, CALVANE_TEXT_17015_COMMAND_FRA},
    {IDS_NOT_RECEIVED, CALVANE_TEXT_17016_FRA},
    {IDS_TABLES_UPDATING, L"Les tables de description du volant sont en cours de mise à jour automatique\nAttendez "
            L"quelques secondes et relancez cette fonction de configuration"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration du moteur"},
    // Machine reset texts of the engine configuration setting.
    {IDS_RESET_FAILED, L"La réinitialisation de la machine a échoué\nVous devez éteindre la machine à la main"},
    {IDS_RESET_QUESTION, L"La machine doit être réinitialisée pour activer cette configuration\nVoulez-vous que "
            L"Calvane le fasse maintenant ?"},
    {IDS_ENGINE_RUNNING, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"},
    // Messages of the engine configuration check.
    {IDS_PHASE_NONE, L"Sans phase"},
    {IDS_PHASE_MARKS_POSITION, L"Sur position des repères"},
    {IDS_PHASE_MARKS_STATE, L"Sur état des repères"},
    {IDS_PHASE_REGULAR_TEETH, L"Dents régulières"},
    {IDS_PHASE_MISSING_TOOTH, L"Une dent manquante"},
    {IDS_PHASE_SUPPLEMENTARY_TOOTH, L"Une dent supplémentaire"},
    {IDS_PHASE_DYNAMIC, L"Synchronisation dynamique"},
    {IDS_CYLINDERS_NOT_ALLOWED, L"Le calculateur ne peut pas gérer un moteur à 0 cylindre"},
    {IDS_SPECIFIC_ANGLE_NOT_ALLOWED, L"Le calculateur n'accepte pas les angles spécifiques choisis entre cylindres"},
    {IDS_ANGLE_NEEDS_EVEN_CYLINDERS, L"Le nombre de cylindres choisi ne permet pas les angles spécifiques demandés "
            L"entre cylindres"},
    {IDS_ANGLE_OUT_OF_RANGE, L"L'angle spécifique demandé entre cylindres n'est pas autorisé"},
    {IDS_TEETH_NOT_ALLOWED, L"Le calculateur n'accepte pas le nombre de dents choisi pour le volant"},
    {IDS_FLYWHEEL_TABLES_DIFFER, L"Les tables de description du volant sont erronées ou non optimisées : le moteur "
            L"ne tourne pas correctement ou pas au mieux"},
    {IDS_TEETH_NOT_DIVISIBLE, L"Le nombre de dents du volant ne convient pas au nombre de repères choisi"},
    {IDS_KIND_REFERENCES, L"Le type de volant ne convient pas au nombre de repères choisi"},
    {IDS_CONFIGURATION_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
            L"Configuration moteur inconnue du calculateur"},
    {IDS_FLYWHEEL_TABLES_SIZE, L"Erreur générale de configuration des tables du volant"},
    {IDS_PHASE_TEETH, L"Le calculateur n'accepte pas le nombre de dents de phase choisi"},
    {IDS_PHASE_START_TOOTH, L"Dent d'arbre à cames de mesure de phase incorrecte"},
    {IDS_PHASE_TYPE_UNKNOWN, L"Le type de repère de phase choisi est inconnu"},
    {IDS_PHASE_FLYWHEEL_TOO_SMALL, L"Le nombre de dents de phase choisi ne correspond pas au nombre de dents du volant"},
    {IDS_PHASE_MARK, L"Le repère de phase n'est pas identifié par le calculateur"},
    {IDS_PHASE_REGULAR_FLYWHEEL, L"Le type de phase choisi ne correspond pas à la configuration des dents du volant"},
    {IDS_PHASE_ASSIGNMENT, L"L'affectation de la phase est incorrecte"},
    {IDS_AUXILIARY_PHASE, L"Le calculateur ne peut pas gérer de phase auxiliaire"},
    {IDS_SYNC_ROUNDS, L"Le calculateur n'accepte pas le nombre de tours moteur de synchronisation choisi"},
    {IDS_PHASE_REFERENCES, L"Le type de phase choisi ne convient pas à un volant à plusieurs repères"},
    // Texts of the engine configuration dialog.
    {IDS_ENGINE_TAB, L"Moteur"},
    {IDS_ENGINE_HELP, CALVANE_ENGINE_ENGINE_HELP_FRA},
    {IDS_PHASE_TAB, L"Phases"},
    {IDS_PHASE_HELP, CALVANE_ENGINE_PHASE_HELP_FRA},
    {IDS_RPM_RANGE, L"La valeur de régime du test de synchronisation doit être comprise entre 0 et 65535"},
    {IDS_MINIMUM_ANGLE, L"L'angle spécifique minimal entre cylindres est de 30°"},
    {IDS_ANGLE_RANGE, L"L'angle spécifique entre cylindres doit être d'au moins 30° et inférieur à 720°"},
    {IDS_PHASE_MARKS, L"Nombre réel de repères de phase sur l'arbre à cames d'admission"},
    {IDS_SYNC_ROUNDS_18301, L"Nombre maximal de tours moteur pour la synchronisation dynamique"},
    {IDS_START_TOOTH, L"TCDM"},
    {IDS_PHASE_CONTROLS_HELP, CALVANE_ENGINE_PHASE_CONTROLS_HELP_FRA},
    {IDS_FLYWHEEL_CONTROLS_HELP, CALVANE_ENGINE_FLYWHEEL_HELP_FRA},
    {IDS_ANGLE_CONTROLS_HELP, CALVANE_ENGINE_ANGLE_HELP_FRA},
    {IDS_SYNC_CONTROLS_HELP, CALVANE_ENGINE_SYNC_HELP_FRA},
};
constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kRadio = kVisible | cp::WS_TABSTOP | 0x4u;  // BS_RADIOBUTTON: the dialog sets the checks
constexpr uint32_t kList = kVisible | cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST;
constexpr uint32_t kText = kEdit & ~cp::ES_NUMBER;

// The engine configuration dialog: the tab control, the help note and the
// controls of both pages on the same place (the tab shows one page).
constexpr cp::DialogControl kEmgControls[] = {
    {IDC_TAB, L"SysTabControl32", L"", kVisible | cp::WS_TABSTOP, 7, 7, 330, 230},
    {IDC_PLACEMENT_STATIC, L"Static", L"Emplacement des fonctions", 0, 12, 24, 320, 208},
    // Engine page.
    {IDC_ENGINE_GROUP, L"Button", L"Réglage du moteur", kGroup, 12, 24, 320, 62},
    {IDC_CYLINDER_LABEL, L"Static", L"Nombre de cylindres", kVisible, 18, 38, 120, 8},
    {IDC_CYLINDER_COMBO, L"ComboBox", L"", kList, 150, 36, 40, 80},
    {IDC_REGULAR_RADIO, L"Button", L"Angle régulier entre cylindres", kRadio, 18, 52, 140, 10},
    {IDC_SPECIFIC_RADIO, L"Button", L"Angle spécifique", kRadio, 18, 64, 80, 10},
    {IDC_ANGLE_LABEL, L"Static", L"Angle entre le 1er et le 2e cylindre injecté", kVisible, 100, 66, 160, 8},
    {IDC_ANGLE_EDIT, L"Edit", L"", kText, 270, 64, 50, 12},
    {IDC_FLYWHEEL_GROUP, L"Button", L"Réglage de la cible volant", kGroup, 12, 90, 320, 100},
    {IDC_SAME_TEETH_RADIO, L"Button", L"Toutes les dents identiques", kRadio, 18, 102, 140, 10},
    {IDC_EXTRA_TOOTH_RADIO, L"Button", L"Une dent supplémentaire", kRadio, 18, 114, 140, 10},
    {IDC_MISSING_1_RADIO, L"Button", L"Une dent manquante", kRadio, 18, 126, 140, 10},
    {IDC_MISSING_2_RADIO, L"Button", L"Deux dents manquantes contiguës", kRadio, 170, 102, 140, 10},
    {IDC_MISSING_3_RADIO, L"Button", L"Trois dents manquantes contiguës", kRadio, 170, 114, 140, 10},
    {IDC_MISSING_4_RADIO, L"Button", L"Quatre dents manquantes contiguës", kRadio, 170, 126, 140, 10},
    {IDC_OCCURRENCE_LABEL, L"Static", L"Nombre d'occurrences du repère sur le volant", kVisible, 18, 146, 200, 8},
    {IDC_OCCURRENCE_COMBO, L"ComboBox", L"", kList, 270, 144, 40, 80},
    {IDC_TEETH_LABEL, L"Static", L"Nombre total réel de dents sur le volant", kVisible, 18, 166, 200, 8},
    {IDC_TEETH_COMBO, L"ComboBox", L"", kList, 270, 164, 40, 120},
    {IDC_SYNC_GROUP, L"Button", L"Réglage de la synchronisation", kGroup, 12, 194, 320, 36},
    {IDC_RPM_LABEL, L"Static", L"Régime minimal du test de synchronisation (0 à 65535)", kVisible, 18, 210, 200, 8},
    {IDC_RPM_EDIT, L"Edit", L"", kText, 270, 208, 50, 12},
    // Phase page.
    {IDC_PHASE_GROUP, L"Button", L"Phase sur laquelle le moteur est synchronisé", 0 | cp::BS_GROUPBOX, 12, 24, 320, 90},
    {IDC_TYPE_LABEL, L"Static", L"Type de phase", 0, 18, 40, 120, 8},
    {IDC_TYPE_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 150, 38, 160, 80},
    {IDC_PHASE_TEETH_LABEL, L"Static", L"Nombre réel de dents sur l'arbre à cames", 0, 18, 60, 200, 8},
    {IDC_PHASE_TEETH_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 250, 58, 60, 120},
    {IDC_START_LABEL, L"Static", L"Dent vilebrequin de début de mesure de phase", 0, 18, 80, 200, 8},
    {IDC_START_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 250, 78, 60, 120},
    // The note of the page shown.
    {IDC_NOTE_GROUP, L"Button", L"Note de configuration", kGroup, 344, 7, 160, 230},
    {IDC_HELP_STATIC, L"Static", L"Aide", kVisible, 350, 20, 148, 212},
    {1, L"Button", L"OK", kButton, 344, 242, 50, 14},
    {2, L"Button", L"Annuler", kButton, 454, 242, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_ENGINE_CONFIG, L"CONFIGURATION DU MOTEUR", 0, kEmgControls, std::size(kEmgControls)},
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
};

CALVANE_RESOURCE_MODULE(kModule, L"VrxEmgFRA", kStrings, kDialogs, std::size(kDialogs), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
