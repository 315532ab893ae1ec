// French resources of PlgSen. 17015 and 17016 are PlgSen's reset and
// not-received texts, 17020 and 17021 its reset question and notice, and
// 18100 to 18102 its report captions, so its table is its own.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "sen_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    {17010, CALVANE_TEXT_17010_ACTION_FRA},
    {17011, CALVANE_TEXT_17011_ACTION_FRA},
    {17012, L"Erreur de transmission finale"},
    {17013, L"Action interrompue"},
    {IDS_RESET_FAILED, L"La réinitialisation de la machine a échoué\nVous devez éteindre la machine à la main"},
    {IDS_NOT_RECEIVED, CALVANE_TEXT_17016_FRA},
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle "
                      L"d'homogénéité de la gestion des entrées de mesure interrompu\nContactez Torvel"},
    {IDS_TABLE_FORMAT_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
                               L"Format de la table de configuration des entrées inconnu\nAction annulée"},
    {IDS_CORRECT_ERRORS_FIRST, L"La configuration des entrées ne peut pas être utilisée par le calculateur\n"
                               L"Corrigez d'abord les erreurs restantes"},
    {IDS_NO_SPEED_INVERSION, L"La configuration demandée pour cette entrée de mesure ne permet pas d'utiliser une "
                             L"variable d'inversion de vitesse"},
    {IDS_RESET_QUESTION, L"La machine doit être réinitialisée pour activer cette configuration\nVoulez-vous que "
                         L"Calvane le fasse maintenant ?"},
    {IDS_SWITCH_OFF, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"},

    {IDS_ON, L"  MARCHE"},
    {IDS_OFF, L"   ARRET"},
    {IDS_STABLE, L"->INCHGE"},
    {IDS_UNKNOWN, L" INCONNU"},
    {IDS_TO_ON, L"->MARCHE"},
    {IDS_TO_OFF, L" ->ARRET"},
    {IDS_NO_DATA, L"AUCUNE DONNÉE"},
    {IDS_INDUCTIVE, L"inductif"},
    {IDS_HALL, L"effet Hall"},
    {IDS_TOOTH, L"dent"},
    {IDS_TEETH, L"dents"},
    {IDS_NOT_USED, L"NON_UTIL"},
    {IDS_FORCED_RESISTIVE, L" (entrée forcée en résistive pour cette mesure)"},
    {IDS_FORCED_ANALOGIC, L" (entrée forcée en analogique pour cette mesure)"},

    {IDS_MAP_FORMAT_UNKNOWN, L"Format de la cartographie de conversion inconnu : vous devez recharger cette "
                             L"cartographie"},
    {IDS_MAP_ERROR_STRATEGY, L"Cartographie de plus d'une ligne : les stratégies d'erreur ne sont pas autorisées "
                             L"directement sur cette cartographie, vous devez les définir dans la configuration de "
                             L"l'entrée"},
    {IDS_MAP_NO_INVERSION_HERE, L"Cartographie de plus d'une ligne : les stratégies d'inversion de vitesse ne sont "
                                L"pas autorisées sur cette configuration"},
    {IDS_MAP_NO_INVERSION_VARIABLE, L"Cartographie de plus d'une ligne : variable d'inversion de vitesse non définie"},
    {IDS_MAP_ONE_LINE_INVERSION, L"Cartographie d'une seule ligne : la variable d'inversion de vitesse définie ne "
                                 L"peut pas agir"},
    {IDS_MAP_NOT_ON_OFF, L"Les données de la cartographie ne sont pas seulement MARCHE-ARRET : sur cette "
                         L"cartographie à hystérésis, toute valeur non nulle est prise pour MARCHE et toute valeur "
                         L"nulle pour ARRET"},
    {IDS_AVERAGE_UNKNOWN, L"Structure de configuration de moyenne inconnue : vous devez configurer la variable de "
                          L"l'échelle verticale de la cartographie de moyenne"},
    {IDS_AVERAGE_SCALE_UNKNOWN, L"Variable de l'échelle verticale de la cartographie de moyenne inconnue : vous "
                                L"devez configurer la variable de l'échelle verticale de la cartographie de moyenne"},
    {IDS_SETTINGS_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
                           L"Configuration des entrées inconnue"},
    {IDS_CHANNEL_UNKNOWN, L"Voie de mesure inconnue"},
    {IDS_SENSOR_TYPE, L"Type de configuration de la voie non déclaré ou non autorisé (inductif - effet Hall)"},
    {IDS_NETWORK_MISSING, L"La variable de communication n'existe pas (mesure par transmission)"},
    {IDS_NETWORK_CATEGORY, L"La variable de communication ne correspond pas à la voie de transmission choisie"},
    {IDS_CALCULATION_MISSING, L"La variable de calcul n'existe pas (mesure par calcul)"},
    {IDS_CALCULATION_CATEGORY, L"La variable de calcul ne correspond pas à une mesure par calcul"},
    {IDS_CHANNEL_NOT_ALLOWED, L"Type de voie d'entrée non autorisé pour ce type de mesure"},
    {IDS_NETWORK_USED, L"Variable de communication déjà utilisée"},
    {IDS_CHANNEL_USED, L"Voie de mesure déjà utilisée"},
    {IDS_SPEED_CHANNEL_USED, L"Voie de vitesse déjà utilisée"},
    {IDS_TEETH_WRONG, L"Nombre de dents de la cible incorrect"},
    {IDS_INVERSION_VARIABLE, L"Variable d'inversion de vitesse incorrecte"},
    {IDS_REPLACEMENT_VARIABLE, L"Variable de remplacement en cas d'erreur incorrecte"},
    {IDS_TRIGGER_VARIABLE, L"Variable d'activation d'erreur incorrecte"},
    {IDS_REPLACEMENT_NOT_ALLOWED, L"Le remplacement en cas d'erreur demandé n'est pas autorisé"},
    {IDS_REPLACEMENT_USED, L"Variable de remplacement en cas d'erreur déjà utilisée"},
    {IDS_NOT_FORCEABLE, L"La voie de mesure ne peut pas être forcée en analogique"},
    {IDS_GEAR_SWITCH_ALONE, L"Le contacteur de boîte séquentielle ne peut pas être activé sans mesure de position "
                            L"du rapport engagé"},

    {IDS_CONVERSION_REPORT, L"Erreurs de conversion des cartographies capteurs"},
    {IDS_CONFIGURATION_REPORT, L"Erreurs de configuration des entrées"},
    {IDS_AVERAGE_REPORT, L"Erreurs de configuration des cartographies de moyenne des entrées"},
    {IDS_CONFIGURATION_CAPTION, L"Configuration des entrées"},
    {IDS_CONFIGURATION_ERROR, L"Erreur de configuration ou configuration inconnue"},
    {IDS_FROM_NETWORK, L"Mesure par capteur externe Corvix"},
    {IDS_FROM_CALCULATION, L"Mesure par calcul"},

    // States of a speed measurement: bit 0 invalid input, bit 1 accel-decel
    // exceeded, bit 2 speed exceeded, bit 3 intermittent.
    {21000, L"Aucune erreur"},
    {21001, L"Entrée invalide"},
    {21002, L"Accélération-décélération dépassée"},
    {21003, L"Entrée invalide et accélération-décélération dépassée"},
    {21004, L"Vitesse dépassée"},
    {21005, L"Entrée invalide et vitesse dépassée"},
    {21006, L"Accélération-décélération et vitesse dépassées"},
    {21007, L"Entrée invalide, accélération-décélération et vitesse dépassées"},
    {21008, L"Erreur intermittente"},
    {21009, L"Intermittent : entrée invalide"},
    {21010, L"Intermittent : accélération-décélération dépassée"},
    {21011, L"Intermittent : entrée invalide et accélération-décélération dépassée"},
    {21012, L"Intermittent : vitesse dépassée"},
    {21013, L"Intermittent : entrée invalide et vitesse dépassée"},
    {21014, L"Intermittent : accélération-décélération et vitesse dépassées"},
    {21015, L"Intermittent : entrée invalide, accélération-décélération et vitesse dépassées"},

    // States of a sensor: 1 to 7 permanent, 9 to 15 the same intermittently.
    {21100, L"Aucune erreur"},
    {21101, L"Court-circuit"},
    {21102, L"Circuit ouvert"},
    {21103, L"Court-circuit et circuit ouvert"},
    {21104, L"Erreur activée"},
    {21105, L"Court-circuit et erreur activée"},
    {21106, L"Circuit ouvert et erreur activée"},
    {21107, L"Capteur absent ou endommagé"},
    {21108, L"Erreur intermittente"},
    {21109, L"Court-circuit intermittent"},
    {21110, L"Circuit ouvert intermittent"},
    {21111, L"Court-circuit et circuit ouvert intermittents"},
    {21112, L"Erreur activée par intermittence"},
    {21113, L"Court-circuit et erreur activée par intermittence"},
    {21114, L"Circuit ouvert et erreur activée par intermittence"},
    {21115, L"Capteur absent ou endommagé par intermittence"},
};

constexpr cp::DialogTemplate kFrenchDialogs[] = {
    CALVANE_REPORT_TEMPLATE_FRA(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    CALVANE_MAP_SCALE_TEMPLATE_FRA(IDD_MAP_SCALE, L"Dialog", IDC_SCALE_GROUP, IDC_VERTICAL_COMBO,
                                   IDC_VERTICAL_LABEL, IDC_HORIZONTAL_COMBO, IDC_HORIZONTAL_LABEL),
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgSenFRA", kFrenchStrings, kFrenchDialogs, std::size(kFrenchDialogs),
                        nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
