// French resources of PlgGea: string table, the report window, the map-scale
// dialog, the gear box editors and the gear-position recording.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "gea_ids.h"
#include "gea_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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

constexpr geares::DialogTexts kTexts = {
    .editor =
        {
            .caption = L"Gestion de la boîte de vitesses",
            .geaGroup = L"Gestion de la boîte de vitesses",
            .geaSheetPlace = L"Feuille de propriétés",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .gear =
        {
            .caption = L"Gestion des rapports",
            .gearCountLabel = L"Nombre total de rapports, marche arrière et point mort compris",
            .gearNameLabel = L"Nom du rapport",
            .gearLowGroup = L"Limite basse de la mesure de position du rapport",
            .gearLowLabel = L"Valeur minimale de la mesure de position pour ce rapport",
            .gearHighGroup = L"Limite haute de la mesure de position du rapport",
            .gearHighLabel = L"Valeur maximale de la mesure de position pour ce rapport",
            .gearRecord = L"Enregistrer",
            .gearRecordLabel = L"Mesure les valeurs de l'entrée de position de tous les rapports et calcule leurs "
                L"valeurs mini et maxi",
        },
    .shift =
        {
            .caption = L"Gestion des passages",
            .shiftUpGroup = L"Passage montant",
            .shiftUpRpmLabel = L"Régime minimal d'intervention au passage montant (60000 tr/min maxi)",
            .shiftUpPedalLabel = L"Valeur minimale de pédale d'accélérateur d'intervention au passage montant (1000 "
                L"maxi)",
            .shiftDownGroup = L"Rétrogradage",
            .shiftDownRpmLabel = L"Régime minimal d'intervention au rétrogradage (60000 tr/min maxi)",
            .shiftPostGroup = L"Après le passage",
            .shiftBlankingLabel = L"Temps en millisecondes après un passage de rapport avant qu'un nouveau passage "
                L"soit permis (10000 ms maxi)",
        },
    .switchPage =
        {
            .caption = L"Gestion du contacteur",
            .switchUpGroup = L"Seuil de passage montant",
            .switchUpLabel = L"Valeur limite du contacteur au-delà de laquelle la boîte est en passage montant",
            .switchDownGroup = L"Seuil de rétrogradage",
            .switchDownLabel = L"Valeur limite du contacteur au-delà de laquelle la boîte est en rétrogradage",
        },
    .limitedGear =
        {
            .caption = L"Gestion des rapports",
            .lgearLowGroup = L"Limite basse de la mesure de position du rapport",
            .lgearLowLabel = L"Valeur minimale de la mesure de position pour ce rapport",
            .lgearHighGroup = L"Limite haute de la mesure de position du rapport",
            .lgearHighLabel = L"Valeur maximale de la mesure de position pour ce rapport",
            .lgearRecord = L"Enregistrer",
            .lgearRecordLabel = L"Mesure les valeurs de l'entrée de position de tous les rapports et calcule leurs "
                L"valeurs mini et maxi",
        },
    .limitedSwitch =
        {
            .caption = L"Gestion du contacteur",
            .lswitchUpGroup = L"Seuil de passage montant",
            .lswitchUpLabel = L"Valeur limite du contacteur au-delà de laquelle la boîte est en passage " L"montant",
            .lswitchDownGroup = L"Seuil de rétrogradage",
            .lswitchDownLabel = L"Valeur limite du contacteur au-delà de laquelle la boîte est en " L"rétrogradage",
        },
    .record =
        {
            .caption = L"Enregistrement des rapports",
            .recGroup = L"Rapport à enregistrer",
            .recGearLabel = L"Nom du rapport à enregistrer",
            .recNext = L"Enregistrer et suivant",
            .recNextLabel = L"Enregistre ce rapport et passe au suivant",
            .recValueLabel = L"Valeur du potentiomètre de boîte",
            .recHowGroup = L"Mode d'emploi",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Dialogue",
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgGeaFRA", kFrenchStrings, geares::kDialogs<kTexts>,
                        std::size(geares::kDialogs<kTexts>), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
