// French resources of PlgEmg: its strings, the report window and the
// configuration dialog with its two pages. The machine reset texts stand at
// 18000 to 18002: from 18100 are the messages of the configuration check.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "plgemg_ids.h"
#include "plgemg_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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
constexpr plgemgres::DialogTexts kTexts = {
    .emg =
        {
            .caption = L"CONFIGURATION DU MOTEUR",
            .placementStatic = L"Emplacement des fonctions",
            .noteGroup = L"Note de configuration",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .engine =
        {
            .engineGroup = L"Réglage du moteur",
            .cylinderLabel = L"Nombre de cylindres du moteur",
            .cylinderLabelWidth = 140,
            .regularRadio = L"Angle régulier entre cylindres",
            .specificRadio = L"Angle spécifique",
            .specificRadioWidth = 75,
            .angleLabel = L"Angle entre le 1er et le 2e cylindre",
            .angleLabelWidth = 145,
            .flywheelGroup = L"Réglage de la cible volant",
            .sameTeethRadio = L"Toutes les dents identiques",
            .sameTeethRadioWidth = 135,
            .extraToothRadio = L"Une dent supplémentaire",
            .extraToothRadioWidth = 135,
            .missing1Radio = L"Une dent manquante",
            .missing1RadioWidth = 145,
            .missing2Radio = L"Deux dents manquantes contiguës",
            .missing2RadioWidth = 145,
            .teethLabel = L"Nombre réel de dents sur le volant",
            .teethLabelWidth = 170,
            .syncGroup = L"Réglage de la synchronisation",
            .rpmLabel = L"Régime minimal du test de synchronisation (0 à 65535)",
            .rpmLabelWidth = 220,
        },
    .phase =
        {
            .intakeGroup = L"Réglage de la phase de l'arbre à cames d'admission",
            .intakeTypeLabel = L"Type de phase d'admission",
            .intakeTypeLabelWidth = 130,
            .intakeMarksLabel = L"Nombre réel de repères de phase sur l'arbre à cames d'admission",
            .intakeMarksLabelWidth = 225,
            .exhaustGroup = L"Réglage de la phase de l'arbre à cames d'échappement",
            .exhaustTypeLabel = L"Type de phase d'échappement",
            .exhaustTypeLabelWidth = 130,
            .exhaustMarksLabel = L"Nombre réel de repères de phase sur l'arbre à cames d'échappement",
            .exhaustMarksLabelWidth = 225,
            .leadingGroup = L"Choix de la phase principale",
            .leadIntakeRadio = L"La phase principale est sur l'arbre à cames d'admission",
            .leadIntakeRadioWidth = 230,
            .leadExhaustRadio = L"La phase principale est sur l'arbre à cames d'échappement",
            .leadExhaustRadioWidth = 230,
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgEmgFRA", kFrenchStrings, plgemgres::kDialogs<kTexts>,
                        std::size(plgemgres::kDialogs<kTexts>), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
