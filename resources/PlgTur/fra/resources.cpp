// French resources of PlgTur.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "tur_ids.h"
#include "tur_dialogs.h"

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
            L"des configurations du turbo interrompu.\nContactez Torvel"},
    {IDS_PACK_NOT_RECEIVED, CALVANE_TEXT_17016_FRA},
    {IDS_REPORT_TITLE, L"Erreurs de configuration des packs turbo"},
    {IDS_PACK_TITLE, L"Configuration du pack de gestion du turbo"},
    {IDS_NO_DATA, L"AUCUNE DONNÉE"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"du turbo inconnue du calculateur"},
    {IDS_HEADER_WRONG, L"Structure de la table de configuration inconnue"},
    {IDS_MODE_VERTICAL_UNKNOWN, L"Variable d'entrée verticale de la cartographie du mode de gestion inconnue"},
    {IDS_MODE_HORIZONTAL_UNKNOWN, L"Variable d'entrée horizontale de la cartographie du mode de gestion inconnue"},
    {IDS_RESET_VERTICAL_UNKNOWN, L"Variable d'entrée verticale de la cartographie de RAZ de l'intégrateur inconnue"},
    {IDS_RESET_HORIZONTAL_UNKNOWN, L"Variable d'entrée horizontale de la cartographie de RAZ de l'intégrateur inconnue"},
    {IDS_RPM_VERTICAL_UNKNOWN, L"Variable d'entrée verticale de la cartographie de consigne de régime inconnue"},
    {IDS_RPM_HORIZONTAL_UNKNOWN, L"Variable d'entrée horizontale de la cartographie de consigne de régime inconnue"},
    {IDS_PRESSURE_VERTICAL_UNKNOWN, L"Variable d'entrée verticale de la cartographie de consigne de pression inconnue"},
    {IDS_PRESSURE_HORIZONTAL_UNKNOWN,
     L"Variable d'entrée horizontale de la cartographie de consigne de pression inconnue"},
    {IDS_RCO_VERTICAL_UNKNOWN, L"Variable d'entrée verticale de la cartographie de limite de RCO inconnue"},
    {IDS_RCO_HORIZONTAL_UNKNOWN, L"Variable d'entrée horizontale de la cartographie de limite de RCO inconnue"},
};

constexpr turres::DialogTexts kTexts = {
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Dialogue",
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgTurFRA", kStrings, turres::kDialogs<kTexts>,
                        std::size(turres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
