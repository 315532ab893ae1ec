// French resources of PlgGea: string table, the report window, the map-scale
// dialog, the gear box editors and the gear-position recording.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "gea_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_ACTION_FRA,
                                 CALVANE_TEXT_17015_COMMAND_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle "
            L"d'homogénéité de la calibration de la boîte de vitesses interrompu.\nContactez Torvel"},
    {17200, L"AUCUNE DONNÉE"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration de la boîte de vitesses"},
    {IDS_EDITOR_TITLE, L"Réglage de la boîte de vitesses"},
    {IDS_FORMAT_UNKNOWN, L"Format de la configuration de la boîte de vitesses inconnu\nVous devez d'abord configurer "
            L"la boîte de vitesses\nAction annulée"},
    {IDS_NOT_RECEIVED, L"La configuration de la boîte de vitesses n'a pas été reçue de la machine\n\nLe réglage ne "
            L"peut pas encore être fait"},
    {IDS_GEAR, L"Rapport"},
    {IDS_REVERSE, L"MARCHE ARRIÈRE"},
    {IDS_NEUTRAL, L"POINT MORT"},
    {IDS_ON_OFF_SWITCH, L"Contacteur tout ou rien"},
    {IDS_ANALOG_SWITCH, L"Contacteur analogique"},
    {IDS_RECORD_TITLE, L"Enregistrement des valeurs du potentiomètre de rapports"},
    {IDS_WAITING_TO_RECORD, L"En attente d'enregistrement"},
    {IDS_RECORD_TOO_HIGH, L"Erreur de lecture de la valeur du potentiomètre de boîte de vitesses\nLa valeur est "
            L"supérieure à 5 volts\nAction annulée"},
    {IDS_RPM_OUT_OF_LIMITS, L"Valeur de régime minimal hors limites"},
    {IDS_THROTTLE_OUT_OF_LIMITS, L"Valeur de papillon minimale hors limites"},
    {IDS_BLANKING_OUT_OF_LIMITS, L"Temps d'inhibition minimal hors limites"},
    {IDS_GEAR_WINDOW_REVERSED, L"Valeur minimale de position du rapport supérieure à la valeur maximale"},
    {IDS_FORMAT_UNKNOWN_18000, L"Configuration de la boîte de vitesses inconnue du calculateur, la boîte de vitesses "
            L"est à configurer"},
    {IDS_NO_GEAR, L"Aucun rapport dans la configuration de la boîte de vitesses, la boîte de vitesses est à "
            L"configurer"},
    {IDS_TOO_MANY_GEARS, L"Trop de rapports dans la configuration de la boîte de vitesses, la boîte de vitesses est à "
            L"configurer"},
    {IDS_CHANGING_VALUES, L"Erreur dans les valeurs de configuration du passage des rapports, la boîte de vitesses est "
            L"à configurer"},
    {18004, L"Configuration de la boîte de vitesses pas encore reçue du calculateur"},
    {IDS_SWITCH_KIND_UNKNOWN, L"Configuration du contacteur de demande de passage inconnue du calculateur, la boîte de "
            L"vitesses est à configurer"},
    {IDS_NO_SWITCH_INPUT, L"Le contacteur de demande de passage n'existe pas, la mesure d'entrée est à configurer"},
    {IDS_NO_SWITCH_KIND, L"Aucune configuration du contacteur de demande de passage, la boîte de vitesses est à "
            L"configurer"},
    {IDS_SEVERAL_SWITCH_KINDS, L"Plusieurs configurations du contacteur de demande de passage, la boîte de vitesses "
            L"est à configurer"},
    {IDS_SWITCH_INVALID, L"Configuration du contacteur de demande de passage invalide, la boîte de vitesses est à "
            L"configurer"},
    {IDS_GEAR_NAMES, L"Erreur dans les noms des rapports, la boîte de vitesses est à configurer"},
    {IDS_GEAR_POSITIONS, L"Erreur dans les mesures de position des rapports, la boîte de vitesses est à configurer"},
    {IDS_SCALE_FIRST, L"Erreur de configuration des entrées d'échelle de la cartographie de temps d'intervention au "
            L"passage montant, les entrées de la cartographie sont à configurer"},
    {18023, L"Erreur de configuration des entrées d'échelle de la cartographie de temps d'intervention au "
            L"rétrogradage, les entrées de la cartographie sont à configurer"},
    {18024, L"Erreur de configuration des entrées d'échelle de la cartographie de quantité injectée au passage "
            L"montant, les entrées de la cartographie sont à configurer"},
    {18025, L"Erreur de configuration des entrées d'échelle de la cartographie de pente de retour au passage montant, "
            L"les entrées de la cartographie sont à configurer"},
    {18026, L"Erreur de configuration des entrées d'échelle de la cartographie de quantité injectée au rétrogradage, "
            L"les entrées de la cartographie sont à configurer"},
    {18027, L"Erreur de configuration des entrées d'échelle de la cartographie de pente de retour au rétrogradage, "
            L"les entrées de la cartographie sont à configurer"},
    {IDS_SWITCH_SELECTION, L"Choix du type de contacteur (possible à partir de l'entrée %1 choisie)"},
    {IDS_KIND_ANALOG, L"analogique"},
    {IDS_KIND_LOGIC, L"logique"},
    {IDS_KIND_MIXED, L"mixte"},
    {IDS_KIND_CALCULATED, L"calculée"},
    {IDS_KIND_TRANSMISSION, L"transmise"},
    {IDS_KIND_DIFFERENTIAL, L"différentielle"},
    {IDS_HELP_GEAR_COUNT, L"Nombre de rapports de la boîte de vitesses, marche arrière et point mort compris. "
            L"L'augmenter ajoute des rapports dont la fenêtre est toute la plage de position ; le diminuer supprime "
            L"les derniers rapports."},
    {IDS_HELP_GEAR_TABS, L"Un onglet par rapport : choisissez le rapport dont le nom et la fenêtre de position sont "
            L"affichés dessous."},
    {IDS_HELP_GEAR_WINDOW, L"Fenêtre de position du rapport : le rapport est engagé tant que l'entrée de position est "
            L"entre la limite basse et la limite haute (en millivolts pour une entrée mesurée, en valeurs de l'entrée "
            L"pour une entrée calculée). La limite basse ne peut pas dépasser la limite haute."},
    {IDS_HELP_DOWN_RPM, L"Régime moteur sous lequel aucune intervention n'est faite au rétrogradage (0 à 60000 tr/min)."},
    {IDS_HELP_UP_RPM, L"Régime moteur sous lequel aucune intervention n'est faite au passage montant (0 à 60000 "
            L"tr/min)."},
    {IDS_HELP_UP_PEDAL, L"Valeur de pédale d'accélérateur sous laquelle aucune intervention n'est faite au passage "
            L"montant (0 à 1000)."},
    {IDS_HELP_BLANKING, L"Temps en millisecondes après un passage de rapport avant qu'un nouveau passage soit permis "
            L"(0 à 10000 ms). 0 choisit le mode robotisé."},
    {IDS_HELP_SWITCH_KIND, L"Type du contacteur de demande de passage : un contacteur tout ou rien donne directement "
            L"la demande de passage, un contacteur analogique est comparé aux deux seuils ci-dessous."},
    {IDS_HELP_GEAR_NAME, L"Nom du rapport choisi : marche arrière, point mort ou un numéro de rapport."},
    {IDS_HELP_UP_LEVEL, L"Valeur du contacteur au-delà de laquelle l'état de la boîte est en passage montant."},
    {IDS_HELP_DOWN_LEVEL, L"Valeur du contacteur au-delà de laquelle l'état de la boîte est en rétrogradage."},
    {IDS_HELP_RECORD, L"Enregistre l'entrée de position de chaque rapport tour à tour et place la fenêtre de chaque "
            L"rapport autour de la moyenne mesurée."},
    {IDS_HELP_EDITOR, L"Réglage de la boîte de vitesses : rapports, limites de passage et contacteur de passage. OK "
            L"contrôle chaque page et écrit la configuration."},
    {IDS_NOTE_GEARS, L"Réglez le nombre de rapports, puis pour chaque rapport son nom et la fenêtre de valeurs de "
            L"mesure de position dans laquelle il est engagé. Les fenêtres peuvent aussi être enregistrées sur la "
            L"machine en marche."},
    {IDS_NOTE_SHIFT, L"Limites sous lesquelles le calculateur n'intervient pas au passage des rapports, et temps entre "
            L"deux passages (0 : mode robotisé)."},
    {IDS_NOTE_SWITCH, L"Choisissez le type du contacteur de demande de passage ; pour un contacteur analogique, réglez "
            L"les seuils de passage montant et de rétrogradage."},
    {IDS_NOTE_RECORD, L"Engagez le rapport affiché, appuyez sur Enregistrer et suivant et gardez le rapport engagé "
            L"cinq secondes pendant la mesure de sa position ; puis le rapport suivant. Après le dernier rapport, la "
            L"fenêtre de chaque rapport est placée entre les moyennes de ses voisins."},
    {IDS_HELP_LIMITED_TABS, L"Un onglet par rapport : choisissez le rapport dont la fenêtre de position est affichée "
            L"dessous. Les fenêtres peuvent aussi être enregistrées sur la machine en marche."},
    {IDS_HELP_LIMITED_EDITOR, L"Vos droits d'accès ne permettent de modifier ni le nombre ni les noms des rapports, "
            L"ni les quatre limites de passage."},
    {IDS_NOTE_LIMITED_GEARS, L"Pour chaque rapport, réglez la fenêtre de valeurs de mesure de position dans laquelle "
            L"il est engagé, à la main ou en l'enregistrant sur la machine en marche."},
    {IDS_NOTE_LIMITED_SWITCH, L"Pour un contacteur de demande de passage analogique, réglez les seuils de passage "
            L"montant et de rétrogradage."},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kTab = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kList = kTab | cp::CBS_DROPDOWNLIST;
constexpr uint32_t kNumber = kTab | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kPage = 0;

constexpr cp::DialogControl kEditorControls[] = {
    {IDC_GEA_GROUP, L"Button", L"Gestion de la boîte de vitesses", kGroup, 7, 7, 330, 236},
    {IDC_GEA_SHEET_PLACE, L"Static", L"Feuille de propriétés", 0, 12, 18, 320, 220},
    {1, L"Button", L"OK", kTab | 0x1u, 230, 248, 50, 14},
    {2, L"Button", L"Annuler", kTab, 287, 248, 50, 14},
};

constexpr cp::DialogControl kGearControls[] = {
    {IDC_GEAR_COUNT_LABEL, L"Static", L"Nombre total de rapports, marche arrière et point mort compris", kVisible, 7, 9,
     200, 8},
    {IDC_GEAR_COUNT, L"ComboBox", L"", kList, 210, 7, 40, 100},
    {IDC_GEAR_TABS, L"SysTabControl32", L"", kTab, 7, 24, 300, 140},
    {IDC_GEAR_NAME_LABEL, L"Static", L"Nom du rapport", kVisible, 14, 44, 60, 8},
    {IDC_GEAR_NAME, L"ComboBox", L"", kList, 80, 42, 60, 100},
    {IDC_GEAR_LOW_GROUP, L"Button", L"Limite basse de la mesure de position du rapport", kGroup, 14, 60, 286, 48},
    {IDC_GEAR_LOW_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 72, 180, 14},
    {IDC_GEAR_LOW_SPIN, L"msctls_updown32", L"", kVisible, 204, 72, 10, 14},
    {IDC_GEAR_LOW_TEXT, L"Static", L"", kVisible, 220, 74, 70, 10},
    {IDC_GEAR_LOW_LABEL, L"Static", L"Valeur minimale de la mesure de position pour ce rapport", kVisible, 20, 92, 270,
     8},
    {IDC_GEAR_HIGH_GROUP, L"Button", L"Limite haute de la mesure de position du rapport", kGroup, 14, 112, 286, 48},
    {IDC_GEAR_HIGH_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 124, 180, 14},
    {IDC_GEAR_HIGH_SPIN, L"msctls_updown32", L"", kVisible, 204, 124, 10, 14},
    {IDC_GEAR_HIGH_TEXT, L"Static", L"", kVisible, 220, 126, 70, 10},
    {IDC_GEAR_HIGH_LABEL, L"Static", L"Valeur maximale de la mesure de position pour ce rapport", kVisible, 20, 144,
     270, 8},
    {IDC_GEAR_RECORD, L"Button", L"Enregistrer", kTab, 7, 170, 60, 14},
    {IDC_GEAR_RECORD_LABEL, L"Static", L"Mesure les valeurs de l'entrée de position de tous les rapports et calcule "
     L"leurs valeurs mini et maxi", kVisible, 72, 170, 235, 16},
    {IDC_GEAR_HELP, L"Static", L"", kVisible, 7, 190, 300, 24},
};

constexpr cp::DialogControl kShiftControls[] = {
    {IDC_SHIFT_UP_GROUP, L"Button", L"Passage montant", kGroup, 7, 7, 300, 56},
    {IDC_SHIFT_UP_RPM_LABEL, L"Static", L"Régime minimal d'intervention au passage montant (60000 tr/min maxi)",
     kVisible, 14, 20, 230, 8},
    {IDC_SHIFT_UP_RPM, L"Edit", L"", kNumber, 250, 18, 50, 12},
    {IDC_SHIFT_UP_PEDAL_LABEL, L"Static", L"Valeur minimale de pédale d'accélérateur d'intervention au passage montant "
     L"(1000 maxi)", kVisible, 14, 40, 230, 16},
    {IDC_SHIFT_UP_PEDAL, L"Edit", L"", kNumber, 250, 38, 50, 12},
    {IDC_SHIFT_DOWN_GROUP, L"Button", L"Rétrogradage", kGroup, 7, 68, 300, 32},
    {IDC_SHIFT_DOWN_RPM_LABEL, L"Static", L"Régime minimal d'intervention au rétrogradage (60000 tr/min maxi)",
     kVisible, 14, 82, 230, 8},
    {IDC_SHIFT_DOWN_RPM, L"Edit", L"", kNumber, 250, 80, 50, 12},
    {IDC_SHIFT_POST_GROUP, L"Button", L"Après le passage", kGroup, 7, 106, 300, 40},
    {IDC_SHIFT_BLANKING_LABEL, L"Static", L"Temps en millisecondes après un passage de rapport avant qu'un nouveau "
     L"passage soit permis (10000 ms maxi)", kVisible, 14, 120, 230, 16},
    {IDC_SHIFT_BLANKING, L"Edit", L"", kNumber, 250, 118, 50, 12},
    {IDC_SHIFT_HELP, L"Static", L"", kVisible, 7, 152, 300, 40},
};

constexpr cp::DialogControl kSwitchControls[] = {
    {IDC_SWITCH_KIND_LABEL, L"Static", L"", kVisible, 7, 9, 200, 16},
    {IDC_SWITCH_KIND, L"ComboBox", L"", kList, 210, 7, 90, 60},
    {IDC_SWITCH_UP_GROUP, L"Button", L"Seuil de passage montant", kGroup, 7, 30, 300, 48},
    {IDC_SWITCH_UP_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 42, 180, 14},
    {IDC_SWITCH_UP_SPIN, L"msctls_updown32", L"", kVisible, 198, 42, 10, 14},
    {IDC_SWITCH_UP_TEXT, L"Static", L"", kVisible, 214, 44, 80, 10},
    {IDC_SWITCH_UP_LABEL, L"Static", L"Valeur limite du contacteur au-delà de laquelle la boîte est en passage montant",
     kVisible, 14, 62, 280, 8},
    {IDC_SWITCH_DOWN_GROUP, L"Button", L"Seuil de rétrogradage", kGroup, 7, 84, 300, 48},
    {IDC_SWITCH_DOWN_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 96, 180, 14},
    {IDC_SWITCH_DOWN_SPIN, L"msctls_updown32", L"", kVisible, 198, 96, 10, 14},
    {IDC_SWITCH_DOWN_TEXT, L"Static", L"", kVisible, 214, 98, 80, 10},
    {IDC_SWITCH_DOWN_LABEL, L"Static", L"Valeur limite du contacteur au-delà de laquelle la boîte est en rétrogradage",
     kVisible, 14, 116, 280, 8},
    {IDC_SWITCH_HELP, L"Static", L"", kVisible, 7, 140, 300, 40},
};

constexpr cp::DialogControl kLimitedGearControls[] = {
    {IDC_LGEAR_TABS, L"SysTabControl32", L"", kTab, 7, 7, 300, 130},
    {IDC_LGEAR_LOW_GROUP, L"Button", L"Limite basse de la mesure de position du rapport", kGroup, 14, 28, 286, 48},
    {IDC_LGEAR_LOW_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 40, 180, 14},
    {IDC_LGEAR_LOW_SPIN, L"msctls_updown32", L"", kVisible, 204, 40, 10, 14},
    {IDC_LGEAR_LOW_TEXT, L"Static", L"", kVisible, 220, 42, 70, 10},
    {IDC_LGEAR_LOW_LABEL, L"Static", L"Valeur minimale de la mesure de position pour ce rapport", kVisible, 20, 60,
     270, 8},
    {IDC_LGEAR_HIGH_GROUP, L"Button", L"Limite haute de la mesure de position du rapport", kGroup, 14, 80, 286, 48},
    {IDC_LGEAR_HIGH_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 92, 180, 14},
    {IDC_LGEAR_HIGH_SPIN, L"msctls_updown32", L"", kVisible, 204, 92, 10, 14},
    {IDC_LGEAR_HIGH_TEXT, L"Static", L"", kVisible, 220, 94, 70, 10},
    {IDC_LGEAR_HIGH_LABEL, L"Static", L"Valeur maximale de la mesure de position pour ce rapport", kVisible, 20, 112,
     270, 8},
    {IDC_LGEAR_RECORD, L"Button", L"Enregistrer", kTab, 7, 144, 60, 14},
    {IDC_LGEAR_RECORD_LABEL, L"Static", L"Mesure les valeurs de l'entrée de position de tous les rapports et calcule "
     L"leurs valeurs mini et maxi", kVisible, 72, 144, 235, 16},
    {IDC_LGEAR_HELP, L"Static", L"", kVisible, 7, 166, 300, 40},
};

constexpr cp::DialogControl kLimitedSwitchControls[] = {
    {IDC_LSWITCH_UP_GROUP, L"Button", L"Seuil de passage montant", kGroup, 7, 7, 300, 48},
    {IDC_LSWITCH_UP_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 19, 180, 14},
    {IDC_LSWITCH_UP_SPIN, L"msctls_updown32", L"", kVisible, 198, 19, 10, 14},
    {IDC_LSWITCH_UP_TEXT, L"Static", L"", kVisible, 214, 21, 80, 10},
    {IDC_LSWITCH_UP_LABEL, L"Static", L"Valeur limite du contacteur au-delà de laquelle la boîte est en passage "
     L"montant", kVisible, 14, 39, 280, 8},
    {IDC_LSWITCH_DOWN_GROUP, L"Button", L"Seuil de rétrogradage", kGroup, 7, 61, 300, 48},
    {IDC_LSWITCH_DOWN_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 73, 180, 14},
    {IDC_LSWITCH_DOWN_SPIN, L"msctls_updown32", L"", kVisible, 198, 73, 10, 14},
    {IDC_LSWITCH_DOWN_TEXT, L"Static", L"", kVisible, 214, 75, 80, 10},
    {IDC_LSWITCH_DOWN_LABEL, L"Static", L"Valeur limite du contacteur au-delà de laquelle la boîte est en "
     L"rétrogradage", kVisible, 14, 93, 280, 8},
    {IDC_LSWITCH_HELP, L"Static", L"", kVisible, 7, 117, 300, 40},
};

constexpr cp::DialogControl kRecordControls[] = {
    {IDC_REC_GROUP, L"Button", L"Rapport à enregistrer", kGroup, 7, 7, 200, 60},
    {IDC_REC_GEAR, L"Static", L"", kVisible, 14, 20, 80, 8},
    {IDC_REC_GEAR_LABEL, L"Static", L"Nom du rapport à enregistrer", kVisible, 100, 20, 100, 8},
    {IDC_REC_NEXT, L"Button", L"Enregistrer et suivant", kTab, 14, 34, 70, 14},
    {IDC_REC_NEXT_LABEL, L"Static", L"Enregistre ce rapport et passe au suivant", kVisible, 90, 36, 110, 8},
    {IDC_REC_VALUE, L"Static", L"", kVisible, 14, 52, 80, 8},
    {IDC_REC_VALUE_LABEL, L"Static", L"Valeur du potentiomètre de boîte", kVisible, 100, 52, 100, 8},
    {IDC_REC_PROGRESS, L"msctls_progress32", L"", kVisible, 7, 72, 200, 10},
    {IDC_REC_HOW_GROUP, L"Button", L"Mode d'emploi", kGroup, 214, 7, 150, 100},
    {IDC_REC_HELP, L"Static", L"", kVisible, 220, 18, 138, 86},
    {1, L"Button", L"OK", 0x1u, 100, 90, 50, 14},
    {2, L"Button", L"Annuler", kTab, 157, 90, 50, 14},
};

constexpr cp::DialogTemplate kFrenchDialogs[] = {
    {IDD_GEA_RECORD, L"Enregistrement des rapports", 0, kRecordControls, std::size(kRecordControls)},
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, IDC_MAX_PEDAL),
    CALVANE_MAP_SCALE_TEMPLATE_FRA(1010, L"Dialogue", 1070, 1071, 1072, 1073, 1075),
    {IDD_GEA_EDITOR, L"Gestion de la boîte de vitesses", 0, kEditorControls, std::size(kEditorControls)},
    {IDD_GEA_GEARS, L"Gestion des rapports", kPage, kGearControls, std::size(kGearControls)},
    {IDD_GEA_SHIFT, L"Gestion des passages", kPage, kShiftControls, std::size(kShiftControls)},
    {IDD_GEA_SWITCH, L"Gestion du contacteur", kPage, kSwitchControls, std::size(kSwitchControls)},
    {IDD_GEA_LIMITED_GEARS, L"Gestion des rapports", kPage, kLimitedGearControls, std::size(kLimitedGearControls)},
    {IDD_GEA_LIMITED_SWITCH, L"Gestion du contacteur", kPage, kLimitedSwitchControls,
     std::size(kLimitedSwitchControls)},
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgGeaFRA", kFrenchStrings, kFrenchDialogs, std::size(kFrenchDialogs),
                        nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
