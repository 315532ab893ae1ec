// French resources of PlgFfl.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "ffl_ids.h"
#include "ffl_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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

constexpr fflres::DialogTexts kTexts = {
    .fullEditor =
        {
            .caption = L"Réglage de la consommation de carburant",
            .calculationGroup = L"Configuration du calcul de consommation de carburant",
            .calculationCheck = L"Activer le calcul de consommation de carburant",
            .resetGroup = L"Configuration de la RAZ externe de la consommation",
            .variableLabel = L"Variable d'activation de la RAZ de la consommation",
            .minGroup = L"Choix de la valeur minimale d'activation de la RAZ",
            .minLabel = L"Valeur minimale d'activation de la RAZ",
            .maxGroup = L"Choix de la valeur maximale d'activation de la RAZ",
            .maxLabel = L"Valeur maximale d'activation de la RAZ",
            .fullResetButton = L"Remettre la consommation à zéro maintenant",
            .configurationNote = L"Note de configuration",
            .noteStatic = L"aide",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .restrictedEditor =
        {
            .caption = L"Réglage de la consommation de carburant",
            .calculationGroup = L"Configuration du calcul de consommation",
            .cliNotActivated = L"Calcul de consommation de carburant non activé",
            .cliActivated = L"Calcul de consommation de carburant activé",
            .externalResetGroup = L"Configuration de la RAZ externe de la consommation",
            .cliNoExternal = L"RAZ de la consommation non activée par un équipement externe",
            .cliExternal = L"RAZ de la consommation activée par un équipement externe",
            .restrictedResetButton = L"Remettre la consommation à zéro maintenant",
            .configurationNote = L"Note de configuration",
            .cliNoteStatic = L"Aide",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgFflFRA", kStrings, fflres::kDialogs<kTexts>,
                        std::size(fflres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
