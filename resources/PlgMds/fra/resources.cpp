// French resources of PlgMds.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "mds_ids.h"
#include "mds_dialogs.h"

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

constexpr mdsres::DialogTexts kTexts = {
    .activation =
        {
            .caption = L"Réglage de l'activation des modifications supplémentaires",
            .variableLabel = L"Variable d'activation de la modification",
            .sameLabel = L"Même variable d'activation pour toutes les modifications",
            .minGroup = L"Choix de la valeur minimale d'activation",
            .minLabel = L"Valeur minimale d'activation de la modification",
            .maxGroup = L"Choix de la valeur maximale d'activation",
            .maxLabel = L"Valeur maximale d'activation de la modification",
            .configurationNote = L"Note de configuration",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgMdsFRA", kStrings, mdsres::kDialogs<kTexts>,
                        std::size(mdsres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
