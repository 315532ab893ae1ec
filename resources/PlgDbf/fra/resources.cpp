// French resources of PlgDbf.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "dbf_ids.h"
#include "dbf_dialogs.h"

// The import guard's boxes: a first line, what was changed, then the advice.
#define DBF_DANGER L"OPÉRATION DANGEREUSE :\n"
#define DBF_NOT_VALIDATED L"car la gestion du débit de carburant n'est pas validée."
#define DBF_MAP_CHANGED(map)                                                                                   \
    DBF_DANGER L"La\n- " map L"\ndu PID de débit de carburant a été modifiée par l'importation de données.\n"  \
               L"VÉRIFIEZ que la variable d'entrée horizontale de cette cartographie est compatible avec ses "  \
               L"nouvelles valeurs."
#define DBF_INPUT_CHANGED(line)                                                                               \
    DBF_DANGER L"La variable d'entrée horizontale de la\n" line                                              \
               L"\ndu PID de débit de carburant a été modifiée par l'importation de données.\nVÉRIFIEZ que les " \
               L"valeurs de cette cartographie sont compatibles avec cette nouvelle variable d'entrée."
#define DBF_MAP_REFUSED(line)                                                                              \
    DBF_DANGER L"L'importation de données a tenté de modifier la\n" line L"\nLa modification de cette "      \
               L"cartographie a été refusée " DBF_NOT_VALIDATED
#define DBF_INPUT_REFUSED(map)                                                                           \
    DBF_DANGER L"L'importation de données a tenté de modifier la variable d'entrée horizontale de la\n- " map \
               L"\ndu PID de débit de carburant.\nCette nouvelle variable d'entrée a été refusée " DBF_NOT_VALIDATED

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
            L"de la calibration du débit de carburant interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration du débit de carburant"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"du débit de carburant inconnue du calculateur"},
    {IDS_STRUCTURE_WRONG, L"Structure de la table de configuration du débit de carburant inconnue"},
    {IDS_INPUT_UNKNOWN, L"Variable d'entrée horizontale de la cartographie du terme dérivé du PID de débit de "
            L"carburant inconnue du calculateur"},
    {18005, L"Variable d'entrée horizontale de la cartographie du terme intégral du PID de débit de carburant "
            L"inconnue du calculateur"},
    {18006, L"Variable d'entrée horizontale de la cartographie de limite mini du PID de débit de carburant inconnue "
            L"du calculateur"},
    {18007, L"Variable d'entrée horizontale de la cartographie de limite maxi du PID de débit de carburant inconnue "
            L"du calculateur"},
    {IDS_NO_DATA, L"AUCUNE DONNÉE"},
    {IDS_MAPS_CHANGED_HEAD, DBF_DANGER L"Ces cartographies du PID de débit de carburant ont été modifiées par "
            L"l'importation de données :"},
    {IDS_MAPS_CHANGED_TAIL, L"VÉRIFIEZ que les variables d'entrée horizontales de ces deux cartographies sont "
            L"compatibles avec leurs nouvelles valeurs."},
    {IDS_MAP_CHANGED, DBF_MAP_CHANGED(L"Cartographie du terme dérivé")},
    {17403, DBF_MAP_CHANGED(L"Cartographie du terme intégral")},
    {17404, DBF_MAP_CHANGED(L"Cartographie du terme intégral minimal")},
    {17405, DBF_MAP_CHANGED(L"Cartographie du terme intégral maximal")},
    {IDS_INPUTS_CHANGED_HEAD, DBF_DANGER L"Les variables d'entrée horizontales de ces cartographies du PID de débit "
            L"de carburant ont été modifiées par l'importation de données :"},
    {IDS_INPUTS_CHANGED_TAIL, L"VÉRIFIEZ que les valeurs de ces cartographies sont compatibles avec ces nouvelles "
            L"variables d'entrée."},
    {IDS_INPUT_CHANGED, DBF_INPUT_CHANGED(L"- Cartographie du terme dérivé")},
    {17413, DBF_INPUT_CHANGED(L"Cartographie du terme intégral")},
    {17414, DBF_INPUT_CHANGED(L"Cartographie du terme intégral minimal")},
    {17415, DBF_INPUT_CHANGED(L"Cartographie du terme intégral maximal")},
    {IDS_MAPS_REFUSED_HEAD, DBF_DANGER L"L'importation de données a tenté de modifier ces cartographies du PID de "
            L"débit de carburant :"},
    {IDS_MAPS_REFUSED_TAIL, L"La modification de ces cartographies a été refusée " DBF_NOT_VALIDATED},
    {IDS_MAP_REFUSED, DBF_MAP_REFUSED(L"- Cartographie du terme dérivé\ndu PID de débit de carburant.")},
    {17423, DBF_MAP_REFUSED(L"- Cartographie du terme intégral\ndu PID de débit de carburant.")},
    {17424, DBF_MAP_REFUSED(L"- Cartographie du terme intégral minimal\ndu PID de débit de carburant.")},
    {17425, DBF_MAP_REFUSED(L"- Cartographie du terme intégral maximal\ndu PID de débit de carburant.")},
    {IDS_TARGET_REFUSED, DBF_MAP_REFUSED(L"- Consigne de pression carburant moteur en charge.")},
    {17427, DBF_MAP_REFUSED(L"- Consigne de pression carburant moteur au ralenti.")},
    {IDS_INPUTS_REFUSED_HEAD, DBF_DANGER L"L'importation de données a tenté de modifier les variables d'entrée "
            L"horizontales de ces cartographies du PID de débit de carburant :"},
    {IDS_INPUTS_REFUSED_TAIL, L"Ces nouvelles variables d'entrée ont été refusées " DBF_NOT_VALIDATED},
    {IDS_INPUT_REFUSED, DBF_INPUT_REFUSED(L"Cartographie du terme dérivé")},
    {17433, DBF_INPUT_REFUSED(L"Cartographie du terme intégral")},
    {17434, DBF_INPUT_REFUSED(L"Cartographie du terme intégral minimal")},
    {17435, DBF_INPUT_REFUSED(L"Cartographie du terme intégral maximal")},
    {IDS_TARGET_ALONE, DBF_DANGER L"L'importation de données a modifié la cartographie\n- Consigne de pression "
            L"carburant moteur en charge.\nSans modifier la cartographie\n- Consigne de pression carburant moteur au "
            L"ralenti.\nVÉRIFIEZ que les deux cartographies sont compatibles."},
    {17441, DBF_DANGER L"L'importation de données a modifié la cartographie\n- Consigne de pression carburant moteur "
            L"au ralenti.\nSans modifier la cartographie\n- Consigne de pression carburant moteur en "
            L"charge.\nVÉRIFIEZ que les deux cartographies sont compatibles."},
    {IDS_MAP_NAME, L"- Terme dérivé"},
    {17451, L"- Terme intégral"},
    {17452, L"- Terme intégral minimal"},
    {17453, L"- Terme intégral maximal"},
};

constexpr dbfres::DialogTexts kTexts = {
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Dialogue",
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgDbfFRA", kStrings, dbfres::kDialogs<kTexts>,
                        std::size(dbfres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
