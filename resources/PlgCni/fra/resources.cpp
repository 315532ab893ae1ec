// French resources of PlgCni. The key of the pack files (IDS_PACK_KEY) is
// left out on purpose: it is read from the plug-in's own table, so that a
// pack saved in one language opens in the other.
#include "cni_ids.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "cni_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_CALIBRATION_FRA,
                                 CALVANE_TEXT_17015_CONFIG_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"des configurations des injecteurs interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration des injecteurs"},
    {IDS_TABLE_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nStructure "
            L"de la configuration de commande inconnue"},
    {IDS_INJECTION_UNKNOWN, L"Structure de la commande de temps d'injection inconnue"},
    {IDS_WAIT_UNKNOWN, L"Structure de la commande de temps d'attente inconnue"},
    {IDS_WAIT_TOO_LARGE, L"Structure de la commande de temps d'attente trop grande"},
    {IDS_NO_PACK, L"Les injecteurs ne sont pas configurés : le calculateur ne peut pas fonctionner\nChoisissez une "
            L"configuration de pack injecteurs"},
    {IDS_PACK_NOT_SELECTED, L"CONFIGURATION DE PACK INJECTEURS NON CHOISIE"},
    {IDS_DIALOG_TITLE, L"Configuration des injecteurs"},
    {IDS_DIALOG_NOTE, L"Le calculateur a besoin des tables de fonctionnement des injecteurs pour les piloter "
            L"correctement.\nCes tables sont propres à chaque type d'injecteur et doivent correspondre exactement aux "
            L"injecteurs montés sur le moteur.\nChoisissez la table qui convient à vos injecteurs."},
    {IDS_OPEN_TITLE, L"Lire un fichier de configuration d'injecteurs"},
    {IDS_SAVE_TITLE, L"Enregistrer le fichier de configuration d'injecteurs"},
    {IDS_RETRY_SAVE, L"Voulez-vous réessayer d'enregistrer %1 ?"},
    {IDS_PACK_DAMAGED, L"Impossible d'ouvrir cette configuration d'injecteurs, fichier endommagé"},
    {IDS_PACK_VERSION, L"Impossible d'ouvrir cette configuration d'injecteurs, version inconnue"},
    {IDS_PACK_LOAD_FAILED, L"Impossible de charger cette configuration d'injecteurs, erreur système"},
    {IDS_PACK_WAIT_TOO_LARGE, L"Impossible de charger cette configuration d'injecteurs, structure de temps d'attente "
            L"trop grande"},
    {IDS_PACK_NAME_FAILED, L"Erreur système\nImpossible de créer la configuration d'injecteurs"},
    {IDS_PACK_WAIT_MAP_TOO_LARGE, L"Cartographie de temps d'attente trop grande\nImpossible de créer la configuration "
            L"d'injecteurs"},
};

constexpr cnires::DialogTexts kTexts = {
    .pack =
        {
            .caption = L"Réglage des injecteurs",
            .selectButton = L"Choix des injecteurs",
            .selectLabel = L"Choisissez un type d'injecteur existant",
            .configurationNote = L"Note de configuration",
            .helpStatic = L"Aide",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgCniFRA", kStrings, cnires::kDialogs<kTexts>,
                        std::size(cnires::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
