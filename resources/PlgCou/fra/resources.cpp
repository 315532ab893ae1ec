// French resources of PlgCou.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "cou_ids.h"
#include "cou_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_ACTION_FRA,
                                 CALVANE_TEXT_17015_COMMAND_FRA),
    CALVANE_RESET_TEXTS_FRA,
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"de la configuration de la coupure en décélération interrompu.\nContactez Torvel"},
    {17017, CALVANE_TEXT_17016_FRA},
    {IDS_REPORT_TITLE, L"Erreurs de configuration de la coupure en décélération"},
    {IDS_DIALOG_TITLE, L"Configuration de la coupure en décélération"},
    {IDS_NO_DATA, L"AUCUNE DONNÉE"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"de la coupure en décélération inconnue du calculateur"},
    {IDS_MARKS_WRONG, L"Structure de la table de configuration inconnue"},
    {IDS_VERTICAL_UNKNOWN, L"Variable d'entrée verticale de la cartographie du coefficient de débit inconnue"},
    {IDS_HORIZONTAL_UNKNOWN, L"Variable d'entrée horizontale de la cartographie du coefficient de débit inconnue"},
};

constexpr coures::DialogTexts kTexts = {
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Dialogue",
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgCouFRA", kStrings, coures::kDialogs<kTexts>,
                        std::size(coures::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
