// French resources of PlgPid.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pid_ids.h"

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
constexpr uint32_t kButton = cp::WS_VISIBLE | cp::WS_TABSTOP;
constexpr uint32_t kCombo = cp::WS_VISIBLE | cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL
constexpr uint32_t kGroup = cp::WS_VISIBLE | cp::BS_GROUPBOX;
constexpr uint32_t kEditorStyle = cr::kWsPopup | cr::kWsCaption | cr::kWsSysMenu | cr::kDsModalFrame | cr::kDsSetFont;

constexpr cp::DialogControl kPidControls[] = {
    {1, L"Button", L"OK", kButton | cr::kBsDefPushButton, 60, 160, 50, 14},
    {2, L"Button", L"Annuler", kButton, 150, 160, 50, 14},
    {1121, L"Button", L"Choix de la variable asservie par le PID", kGroup, 7, 7, 300, 40},
    {IDC_PID_VARIABLE_COMBO, L"ComboBox", L"", kCombo, 14, 22, 150, 120},
    {1123, L"Static", L"Variable asservie du PID", cp::WS_VISIBLE, 170, 22, 130, 12},
    {1124, L"Button", L"Note de configuration", kGroup, 7, 52, 300, 100},
    {IDC_PID_NOTE_STATIC, L"Static", L"Aide", cp::WS_VISIBLE, 14, 64, 286, 84},
};
constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, 1000),
    CALVANE_MAP_SCALE_TEMPLATE_FRA(IDD_MAP_DIALOG, L"Configuration de cartographie du PID auxiliaire", 1036,
                                   IDC_MAP_VERTICAL_COMBO, 1033, IDC_MAP_HORIZONTAL_COMBO, 1035),
    {IDD_PID_DIALOG, L"Configuration du PID auxiliaire", kEditorStyle, kPidControls, std::size(kPidControls)},
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgPidFRA", kStrings, kDialogs, std::size(kDialogs), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
