// French resources of PlgRgn.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "rgn_ids.h"
#include "rgn_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_ACTION_FRA,
                                 CALVANE_TEXT_17015_COMMAND_FORMAT_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"de la configuration de la régénération FAP interrompu.\nContactez Torvel"},
    {IDS_NOT_RECEIVED, CALVANE_TEXT_17016_FRA},
    {IDS_REPORT_TITLE, L"Erreurs de configuration de la régénération FAP"},
    {IDS_DIALOG_TITLE, L"Configuration du calcul de régénération FAP"},
    {IDS_NOTE, L"L'autorisation de la régénération du FAP (filtre à particules) permet au calculateur d'exécuter les "
            L"calculs de régénération :\nle calculateur mesure alors le niveau de chargement du filtre et lance une "
            L"régénération lorsque ce niveau dépasse le seuil (voir la documentation).\nSi la case d'autorisation "
            L"n'est pas cochée, aucun calcul n'est fait et les régénérations ne sont jamais exécutées."},
    {IDS_PERMISSION_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
            L"Configuration de la régénération FAP inconnue du calculateur\nConfigurez à nouveau l'activité du calcul "
            L"de régénération FAP"},
};

constexpr rgnres::DialogTexts kTexts = {
    .regeneration =
        {
            .caption = L"Configuration du calcul de régénération FAP",
            .permissionGroup = L"Autorisation du calcul de régénération FAP",
            .permissionCheck = L"Autoriser les calculs de régénération FAP",
            .configurationNote = L"Note de configuration",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgRgnFRA", kStrings, rgnres::kDialogs<kTexts>,
                        std::size(rgnres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
