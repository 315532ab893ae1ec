// French resources of PlgRgn.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "rgn_ids.h"

namespace {

namespace cp = calvane::platform;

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

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr cp::DialogControl kRegenerationControls[] = {
    {1121, L"Button", L"Autorisation du calcul de régénération FAP", kGroup, 7, 7, 200, 30},
    {IDC_PERMISSION_CHECK, L"Button", L"Autoriser les calculs de régénération FAP", kButton | cp::BS_AUTOCHECKBOX, 14,
     18, 180, 10},
    {1124, L"Button", L"Note de configuration", kGroup, 7, 42, 200, 110},
    {IDC_NOTE_STATIC, L"Static", L"", kVisible, 14, 54, 186, 92},
    {1, L"Button", L"OK", kButton, 7, 158, 50, 14},
    {2, L"Button", L"Annuler", kButton, 157, 158, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_REGENERATION, L"Configuration du calcul de régénération FAP", 0, kRegenerationControls,
     std::size(kRegenerationControls)},
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, 1000),
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgRgnFRA", kStrings, kDialogs, std::size(kDialogs), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
