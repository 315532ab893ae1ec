// French resources of VrxEmg.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "vrxemg_ids.h"
#include "emg_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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
constexpr emgres::DialogTexts kTexts = {
    .emg =
        {
            .caption = L"CONFIGURATION DU MOTEUR",
            .placementStatic = L"Emplacement des fonctions",
            .engineGroup = L"Réglage du moteur",
            .cylinderLabel = L"Nombre de cylindres",
            .regularRadio = L"Angle régulier entre cylindres",
            .specificRadio = L"Angle spécifique",
            .angleLabel = L"Angle entre le 1er et le 2e cylindre injecté",
            .flywheelGroup = L"Réglage de la cible volant",
            .sameTeethRadio = L"Toutes les dents identiques",
            .extraToothRadio = L"Une dent supplémentaire",
            .missing1Radio = L"Une dent manquante",
            .missing2Radio = L"Deux dents manquantes contiguës",
            .missing3Radio = L"Trois dents manquantes contiguës",
            .missing4Radio = L"Quatre dents manquantes contiguës",
            .occurrenceLabel = L"Nombre d'occurrences du repère sur le volant",
            .teethLabel = L"Nombre total réel de dents sur le volant",
            .syncGroup = L"Réglage de la synchronisation",
            .rpmLabel = L"Régime minimal du test de synchronisation (0 à 65535)",
            .phaseGroup = L"Phase sur laquelle le moteur est synchronisé",
            .typeLabel = L"Type de phase",
            .phaseTeethLabel = L"Nombre réel de dents sur l'arbre à cames",
            .startLabel = L"Dent vilebrequin de début de mesure de phase",
            .noteGroup = L"Note de configuration",
            .helpStatic = L"Aide",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kModule, L"VrxEmgFRA", kStrings, emgres::kDialogs<kTexts>,
                        std::size(emgres::kDialogs<kTexts>), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
