// French resources of PlgEmg: its strings, the report window and the
// configuration dialog with its two pages. The machine reset texts stand at
// 18000 to 18002: from 18100 are the messages of the configuration check.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "plgemg_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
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
    // Texts of the engine configuration dialog.
    {IDS_PAGES_FAILED, L"Impossible de créer les dialogues d'édition.\nFonction annulée."},
    {IDS_ENGINE_TAB, L"Moteur"},
    {IDS_ENGINE_HELP, CALVANE_ENGINE_ENGINE_HELP_FRA},
    {IDS_PHASE_NONE, L"Sans phase"},
    {IDS_PHASE_MARKS_POSITION, L"Sur position des repères"},
    {IDS_PHASE_MARKS_STATE, L"Sur état des repères"},
    {IDS_PHASE_REGULAR_TEETH, L"Dents régulières"},
    {IDS_PHASE_MISSING_TOOTH, L"Une dent manquante"},
    {IDS_PHASE_SUPPLEMENTARY_TOOTH, L"Une dent supplémentaire"},
    {IDS_PHASE_TAB, L"Phases"},
    {IDS_PHASE_HELP, CALVANE_ENGINE_PHASE_HELP_FRA},
    {IDS_RPM_RANGE, L"La valeur de régime du test de synchronisation doit être comprise entre 0 et 65535"},
    {IDS_ANGLE_RANGE, L"L'angle spécifique entre cylindres doit être inférieur à 720°"},
    {IDS_INTAKE_PHASE_HELP, CALVANE_ENGINE_PHASE_CONTROLS_HELP_FRA},
    {IDS_EXHAUST_PHASE_HELP, L"Le signal de phase d'échappement est lu sur l'arbre à cames d'échappement, comme le "
            L"signal de phase d'admission est lu sur l'arbre à cames d'admission.\nTYPE DE PHASE :\nChoisissez le "
            L"type de phase selon les repères de l'arbre à cames d'échappement, ou Sans phase si aucun capteur ne lit "
            L"cet arbre à cames.\nNOMBRE RÉEL DE REPÈRES DE PHASE :\nChoisissez le nombre de repères que porte "
            L"l'arbre à cames d'échappement.\nLorsque les deux arbres à cames portent des repères, une phase est "
            L"principale pour la synchronisation du moteur et l'autre est auxiliaire : voir le choix de la phase "
            L"principale."},
    {IDS_FLYWHEEL_HELP, CALVANE_ENGINE_FLYWHEEL_HELP_FRA},
    {IDS_CYLINDERS_HELP, CALVANE_ENGINE_ANGLE_HELP_FRA},
    {IDS_SYNC_HELP, CALVANE_ENGINE_SYNC_HELP_FRA},
    {IDS_LEADING_PHASE_HELP, L"CHOIX DE LA PHASE PRINCIPALE :\nLorsque les deux arbres à cames portent des repères, "
            L"le calculateur synchronise le cycle moteur sur l'un d'eux, la phase principale ; l'autre est "
            L"auxiliaire.\nChoisissez l'arbre à cames dont la phase est principale.\nAvec un volant dont toutes les "
            L"dents sont identiques, la phase principale doit être du type Sur position des repères."},
};
constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kTab = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kList = kTab | cp::CBS_DROPDOWNLIST;
constexpr uint32_t kEdit = kTab | 0x80u;  // ES_AUTOHSCROLL: the pages read the whole text themselves
constexpr uint32_t kRadio = kTab | cp::BS_AUTORADIOBUTTON;
constexpr uint32_t kGroupStart = 0x00020000u;  // WS_GROUP
constexpr uint32_t kFirstRadio = kRadio | kGroupStart;
constexpr uint32_t kPage = 0x40000000u | 0x0400u;  // WS_CHILD | DS_CONTROL: hidden until the tab shows it

constexpr cp::DialogControl kEmgControls[] = {
    {IDC_TAB, L"SysTabControl32", L"", kTab, 7, 5, 321, 338},
    {IDC_PLACEMENT_STATIC, L"Static", L"Emplacement des fonctions", 0, 14, 19, 305, 160},
    {IDC_NOTE_GROUP, L"Button", L"Note de configuration", kGroup, 14, 181, 305, 156},
    {IDC_HELP_STATIC, L"Static", L"", kVisible, 21, 192, 289, 139},
    {1, L"Button", L"OK", kTab | 0x1u, 21, 349, 50, 14},
    {2, L"Button", L"Annuler", kTab, 87, 349, 50, 14},
};

constexpr cp::DialogControl kEngineControls[] = {
    {IDC_ENGINE_GROUP, L"Button", L"Réglage du moteur", kGroup, 5, 3, 295, 52},
    {IDC_CYLINDER_LABEL, L"Static", L"Nombre de cylindres du moteur", kVisible, 12, 16, 140, 8},
    {IDC_CYLINDER_COMBO, L"ComboBox", L"", kList | kGroupStart, 240, 14, 50, 80},
    {IDC_REGULAR_RADIO, L"Button", L"Angle régulier entre cylindres", kFirstRadio, 12, 28, 140, 10},
    {IDC_SPECIFIC_RADIO, L"Button", L"Angle spécifique", kRadio, 12, 40, 75, 10},
    {IDC_ANGLE_LABEL, L"Static", L"Angle entre le 1er et le 2e cylindre", kVisible | kGroupStart, 90, 41, 145, 8},
    {IDC_ANGLE_EDIT, L"Edit", L"", kEdit, 240, 39, 50, 12},
    {IDC_FLYWHEEL_GROUP, L"Button", L"Réglage de la cible volant", kGroup | kGroupStart, 5, 58, 295, 58},
    {IDC_SAME_TEETH_RADIO, L"Button", L"Toutes les dents identiques", kFirstRadio, 12, 70, 135, 10},
    {IDC_EXTRA_TOOTH_RADIO, L"Button", L"Une dent supplémentaire", kRadio, 12, 82, 135, 10},
    {IDC_MISSING_1_RADIO, L"Button", L"Une dent manquante", kRadio, 150, 70, 145, 10},
    {IDC_MISSING_2_RADIO, L"Button", L"Deux dents manquantes contiguës", kRadio, 150, 82, 145, 10},
    {IDC_TEETH_COMBO, L"ComboBox", L"", kList | kGroupStart, 240, 97, 50, 120},
    {IDC_TEETH_LABEL, L"Static", L"Nombre réel de dents sur le volant", kVisible, 12, 99, 170, 8},
    {IDC_SYNC_GROUP, L"Button", L"Réglage de la synchronisation", kGroup, 5, 120, 295, 36},
    {IDC_RPM_EDIT, L"Edit", L"", kEdit, 240, 134, 50, 12},
    {IDC_RPM_LABEL, L"Static", L"Régime minimal du test de synchronisation (0 à 65535)", kVisible, 12, 136, 220, 8},
};

constexpr cp::DialogControl kPhaseControls[] = {
    {IDC_INTAKE_GROUP, L"Button", L"Réglage de la phase de l'arbre à cames d'admission", kGroup, 5, 3, 295, 44},
    {IDC_INTAKE_TYPE_COMBO, L"ComboBox", L"", kList, 150, 14, 140, 80},
    {IDC_INTAKE_TYPE_LABEL, L"Static", L"Type de phase d'admission", kVisible, 12, 16, 130, 8},
    {IDC_INTAKE_MARKS_COMBO, L"ComboBox", L"", kList, 240, 29, 50, 120},
    {IDC_INTAKE_MARKS_LABEL, L"Static", L"Nombre réel de repères de phase sur l'arbre à cames d'admission", kVisible,
     12, 31, 225, 8},
    {IDC_EXHAUST_GROUP, L"Button", L"Réglage de la phase de l'arbre à cames d'échappement", kGroup, 5, 51, 295, 44},
    {IDC_EXHAUST_TYPE_COMBO, L"ComboBox", L"", kList, 150, 62, 140, 80},
    {IDC_EXHAUST_TYPE_LABEL, L"Static", L"Type de phase d'échappement", kVisible, 12, 64, 130, 8},
    {IDC_EXHAUST_MARKS_COMBO, L"ComboBox", L"", kList, 240, 77, 50, 120},
    {IDC_EXHAUST_MARKS_LABEL, L"Static", L"Nombre réel de repères de phase sur l'arbre à cames d'échappement",
     kVisible, 12, 79, 225, 8},
    {IDC_LEADING_GROUP, L"Button", L"Choix de la phase principale", kGroup, 5, 99, 295, 44},
    {IDC_LEAD_INTAKE_RADIO, L"Button", L"La phase principale est sur l'arbre à cames d'admission", kFirstRadio, 12,
     112, 230, 10},
    {IDC_LEAD_EXHAUST_RADIO, L"Button", L"La phase principale est sur l'arbre à cames d'échappement", kRadio, 12, 126,
     230, 10},
};

constexpr cp::DialogTemplate kFrenchDialogs[] = {
    {IDD_ENGINE_CONFIG, L"CONFIGURATION DU MOTEUR", 0, kEmgControls, std::size(kEmgControls)},
    {IDD_ENGINE_PAGE, L"", kPage, kEngineControls, std::size(kEngineControls)},
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    {IDD_PHASE_PAGE, L"", kPage, kPhaseControls, std::size(kPhaseControls)},
};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgEmgFRA", kFrenchStrings, kFrenchDialogs, std::size(kFrenchDialogs),
                        nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
