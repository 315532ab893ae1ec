// French resources of PlgPid.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pid_ids.h"
#include "pid_dialogs.h"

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
            L"d'homogénéité des configurations des PID auxiliaires interrompu.\nContactez Torvel"},
    {IDS_NOT_RECEIVED, CALVANE_TEXT_17016_FRA},
    {IDS_REPORT_TITLE, L"Erreurs de configuration des PID auxiliaires"},
    {IDS_PID_TITLE, L"Configuration du PID auxiliaire"},
    {IDS_TARGET_MAP_TITLE, L"Configuration de la cartographie de consigne du PID auxiliaire"},
    {IDS_PROPORTIONAL_MAP_TITLE, L"Configuration de la cartographie du terme proportionnel du PID auxiliaire"},
    {IDS_DIFFERENTIAL_MAP_TITLE, L"Configuration de la cartographie du terme dérivé du PID auxiliaire"},
    {IDS_INCREMENT_MAP_TITLE, L"Configuration de la cartographie d'incrément intégral du PID auxiliaire"},
    {IDS_RESET_MAP_TITLE, L"Configuration de la cartographie de RAZ intégrale du PID auxiliaire"},
    {IDS_PID_NOTE, L"Choisissez dans la liste des variables autorisées celle sur laquelle le PID va agir.\nUne fois "
            L"les cartographies de configuration du PID correctement réglées, sa valeur suivra la consigne donnée "
            L"par la cartographie de consigne du PID.\nLes cartographies de fonctionnement du PID apparaissent à "
            L"part lorsque le PID est activé par le choix de sa variable asservie."},
    {IDS_NO_DATA, L"AUCUNE DONNÉE"},
    {IDS_CONFIG_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
            L"Configuration du PID auxiliaire inconnue du calculateur"},
    {IDS_CONFIG_STRUCTURE, L"Structure de la table de configuration inconnue"},
    {IDS_LOOP_VARIABLE, L"Variable asservie inconnue"},
    {IDS_TARGET_VERTICAL_UNKNOWN, L"Variable d'entrée verticale de la cartographie de consigne inconnue"},
    {18004, L"Variable d'entrée horizontale de la cartographie de consigne inconnue"},
    {18005, L"Variable d'entrée horizontale de la cartographie du terme proportionnel inconnue"},
    {18006, L"Variable d'entrée horizontale de la cartographie du terme dérivé inconnue"},
    {18007, L"Variable d'entrée horizontale de la cartographie d'incrément intégral inconnue"},
    {18008, L"Variable d'entrée verticale de la cartographie de RAZ intégrale inconnue"},
    {18009, L"Variable d'entrée horizontale de la cartographie de RAZ intégrale inconnue"},
    {IDS_TARGET_MAP_STRUCTURE, L"Structure de la cartographie de consigne inconnue"},
    {IDS_TARGET_MAP_LIMITS, L"Valeur de la cartographie de consigne hors des limites de fonctionnement de la variable "
            L"asservie"},
    {IDS_STATUS_CONFIG_ERROR, L"Configuration en erreur ou inconnue"},
    {IDS_STATUS_NOT_ACTIVATED, L"Calcul du PID non activé"},
    {IDS_STATUS_LOOP_ERROR, L"Variable asservie en erreur ou inconnue"},
    {IDS_STATUS_ACTIVATED, L"Calcul du PID activé sur la variable"},
    {IDS_ABOVE_MAXIMUM, L" ERREUR+"},
    {IDS_BELOW_MINIMUM, L" ERREUR-"},
    {IDS_INACTIVE, L" INACTIF"},
    {IDS_FORMAT_REFUSED, L" ERRSYST"},
    {IDS_RESET_LET, L"  LAISSE"},
    {IDS_RESET_RESET, L"     RAZ"},
    {IDS_RESET_ERROR, L" ERREUR+"},
    {IDS_TO_STABLE, L"->INCHGE"},
    {IDS_TO_LET, L"->LAISSE"},
    {IDS_TO_RESET, L"   ->RAZ"},
};
// The editors (their captions are replaced by the edited table's label).
constexpr pidres::DialogTexts kTexts = {
    .pid =
        {
            .caption = L"Configuration du PID auxiliaire",
            .ok = L"OK",
            .cancel = L"Annuler",
            .targetGroup = L"Choix de la variable asservie par le PID",
            .targetLabel = L"Variable asservie du PID",
            .configurationNote = L"Note de configuration",
            .pidNoteStatic = L"Aide",
        },
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Configuration de cartographie du PID auxiliaire",
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgPidFRA", kStrings, pidres::kDialogs<kTexts>,
                        std::size(pidres::kDialogs<kTexts>), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
