// French resources of PlgCmp.
#include "cmp_ids.h"
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "cmp_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_ACTION_FRA,
                                 CALVANE_TEXT_17015_COMMAND_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle "
            L"d'homogénéité des configurations des commandes complémentaires interrompu.\nContactez Torvel"},
    {IDS_DIALOG_TITLE, L"Commande complémentaire"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration des commandes complémentaires"},
    {IDS_NO_DATA, L"AUCUNE DONNÉE"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"de la commande complémentaire inconnue du calculateur"},
    {IDS_VERTICAL_UNKNOWN, L"Entrée verticale de la cartographie de commande complémentaire inconnue du calculateur"},
    {IDS_HORIZONTAL_UNKNOWN, L"Entrée horizontale de la cartographie de commande complémentaire inconnue du "
            L"calculateur"},
    {IDS_MARKS_WRONG, L"Structure de la table de configuration inconnue"},
    {IDS_STATE_ERROR, L"Configuration en erreur ou inconnue"},
    {IDS_STATE_ACTIVATED, L"Configuration activée"},
    {IDS_STATE_NOT_ACTIVATED, L"Configuration non activée"},
    {IDS_STATUS_LET, L"  LAISSE"},
    {IDS_STATUS_CUT, L"   COUPE"},
    {IDS_STATUS_ERROR, L" ERREUR+"},
    {IDS_STATUS_FORBID, L"  INTERD"},
    {IDS_TREND_STABLE, L"->INCHGE"},
    {IDS_TREND_LET, L"->LAISSE"},
    {IDS_TREND_CUT, L" ->COUPE"},
    {IDS_TREND_FORBID, L"->INTERD"},
};

constexpr cmpres::DialogTexts kTexts = {
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Commande complémentaire",
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgCmpFRA", kStrings, cmpres::kDialogs<kTexts>,
                        std::size(cmpres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
