// French resources of PlgSen. 17015 and 17016 are PlgSen's reset and
// not-received texts, 17020 and 17021 its reset question and notice, and
// 18100 to 18102 its report captions, so its table is its own.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "sen_dialogs.h"
#include "sen_ids.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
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
    {IDS_NO_AVAILABLE_DATA, L"AUCUNE DONNÉE DISPONIBLE"},
    {IDS_NO_INVERSION_DATA, L"AUCUNE DONNÉE"},
    {IDS_INDUCTIVE, L"inductif"},
    {IDS_HALL, L"effet Hall"},
    {IDS_TOOTH, L"dent"},
    {IDS_TEETH, L"dents"},
    {IDS_RESISTIVE_MEASUREMENT, L"Mesure résistive"},
    {IDS_ANALOGIC_MEASUREMENT, L"Mesure analogique"},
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
    {IDS_DIRECT_MEASUREMENT, L"Mesure directe"},

    {IDS_COLUMN_MEASUREMENT, L"Nom de la mesure"},
    {IDS_COLUMN_CHANNEL, L"Nom de la voie"},
    {IDS_COLUMN_USE, L"Utilisation de la voie"},
    {IDS_COLUMN_TEETH, L"Nb de dents"},
    {IDS_COLUMN_INVERSION, L"Inversion de vitesse sur"},
    {IDS_COLUMN_COMMENTARY, L"Commentaire"},

    {IDS_STRATEGY_TITLE, L"STRATÉGIE D'ERREUR sur \"%1\""},
    {IDS_STANDARD_STRATEGY, L"STRATÉGIE D'ERREUR STANDARD"},
    {IDS_FIXED_VALUE_SELECTION, L"CHOIX D'UNE VALEUR FIXE"},
    {IDS_STANDARD_TRIGGER, L"DÉCLENCHEMENT D'ERREUR STANDARD"},
    {IDS_BLACKOUT_ERROR, L"Erreur de circuit ouvert"},
    {IDS_BLACKOUT_INPUT_LIMIT, L"Valeur limite de l'entrée \"%1\" avant déclenchement de l'erreur de circuit ouvert"},
    {IDS_SHORT_ERROR, L"Erreur de court-circuit"},
    {IDS_SHORT_INPUT_LIMIT, L"Valeur limite de l'entrée \"%1\" avant déclenchement de l'erreur de court-circuit"},
    {IDS_LAMBDA_ERROR_LOW, L"Erreur de sonde lambda"},
    {IDS_RICHNESS_MOVEMENT, L"Mouvement minimal de richesse avant erreur"},
    {IDS_LAMBDA_ERROR_HIGH, L"Erreur de sonde lambda"},
    {IDS_GAP_TIME, L"Temps maximal sans mouvement avant erreur, en millisecondes"},
    {IDS_BLACKOUT_TRIGGER_LIMIT, L"Valeur limite du déclencheur \"%1\" avant déclenchement de l'erreur de circuit "
                                 L"ouvert"},
    {IDS_SHORT_TRIGGER_LIMIT, L"Valeur limite du déclencheur \"%1\" avant déclenchement de l'erreur de "
                              L"court-circuit"},
    {IDS_BLACKOUT_CUSTOM, L"Déclenchement personnalisé de l'erreur de circuit ouvert"},
    {IDS_SHORT_CUSTOM, L"Déclenchement personnalisé de l'erreur de court-circuit"},

    {IDS_HELP_LISTS,
     L"LISTE DES MESURES DU CALCULATEUR :\n"
     L"Chaque mesure est décrite sur une ligne de la liste :\n"
     L"- son nom\n"
     L"- la voie du calculateur par laquelle elle est faite, ou non connectée si la mesure n'est pas utilisée\n"
     L"- les paramètres de cette voie\n"
     L"- le commentaire\n"
     L"CHOIX DE LA CONFIGURATION :\n"
     L"Pour modifier la configuration d'une mesure, cliquez, sur la ligne de la mesure, la cellule de la partie de configuration à modifier.\n"
     L"Dans la liste déroulante des choix disponibles qui apparaît, sélectionnez la configuration voulue.\n"
     L"La configuration est alors mise à jour et signale les erreurs à corriger.\n"
     L"Les listes de sélection ne montrent que les possibilités réellement disponibles dans le contexte.\n"
     L"Par exemple :\n"
     L" - si vous choisissez de faire une mesure par une voie de transmission (choix d'un capteur Corvix),\n"
     L" - ou de faire une mesure par une valeur déjà calculée (calcul interne ou choix du CAN auxiliaire),\n"
     L"vous devez alors indiquer dans la cellule « Utilisation de la voie » la variable qui donnera la valeur d'entrée de la voie.\n"
     L"Vous devrez peut-être aussi adapter la cartographie de conversion de cette voie à son nouveau type d'entrée.\n"
     L"CONFIGURATION DES MESURES DU CALCULATEUR :\n"
     L"Changer la voie d'une mesure a des effets sur le matériel et sur le logiciel.\n"
     L"EFFETS SUR LE MATÉRIEL :\n"
     L"Certaines voies de mesure sont les entrées physiques du calculateur, c'est-à-dire les broches de son connecteur.\n"
     L"Changer la voie d'une mesure vous oblige à modifier le faisceau du calculateur.\n"
     L"Par exemple, si la position du papillon était sur la voie analogique 1, qui vient de la broche « X »,\n"
     L"et que vous choisissez maintenant la voie analogique 2, qui vient de la broche « Y », vous devrez débrancher le fil de la broche « X » et le rebrancher sur la broche « Y » du connecteur.\n"
     L"Si vous avez besoin de plus de mesures que n'en offrent les entrées physiques du calculateur,\n"
     L" - vous pouvez ajouter des capteurs externes reliés au calculateur par son bus de communication principal Corvix ;\n"
     L" - vous pouvez aussi obtenir des mesures du bus CAN auxiliaire, envoyées par d'autres équipements (ABS du véhicule, ...).\n"
     L"EFFETS SUR LE LOGICIEL :\n"
     L"Le calcul de l'application (gestion moteur ou autre) ne regarde pas par quelle voie arrivent les informations de mesure.\n"
     L"Ce qui compte, c'est que la mesure existe (une voie active est choisie) ou non (mesure non connectée).\n"
     L"Le calculateur se configure selon l'état d'activité des différentes mesures.\n"
     L"Par exemple :\n"
     L"un calculateur qui sait gérer une boîte de vitesses ne le fait que si le potentiomètre de position du rapport et le contacteur sont actifs.\n"
     L"Si vous désactivez l'un d'eux, le calculateur comprend qu'il n'y a pas de boîte de vitesses à gérer.\n"
     L"Autre exemple :\n"
     L"si vous activez la mesure de position de la pédale d'accélérateur,\n"
     L"le calculateur mesure la position de cette pédale (vous devrez aussi faire la fonction d'étalonnage de la pédale).\n"
     L"Et si vous voulez que cette mesure serve à piloter le papillon motorisé d'admission, vous devez aussi configurer une sortie de pilotage du papillon motorisé.\n"
     L"\n"
     L"Pour plus de détails, voyez la documentation de la configuration des entrées."},
    {IDS_HELP_STRATEGY,
     L"STRATÉGIE D'ERREUR DE MESURE :\n"
     L"Une stratégie d'erreur de mesure comporte deux parties :\n"
     L" - la détection de l'erreur de mesure\n"
     L" - la correction de l'erreur de mesure\n"
     L"Pour chaque mesure, le calculateur a une stratégie d'erreur par défaut.\n"
     L"D'origine, il sait détecter les défauts électriques de circuit ouvert et de court-circuit sur ses entrées analogiques ou résistives.\n"
     L"Il sait aussi détecter les erreurs sur les bus de communication quand un équipement n'envoie plus les données demandées.\n"
     L"Quand il détecte l'une de ces erreurs, il remplace la mesure par une valeur standard.\n"
     L"Par exemple :\n"
     L"une erreur de mesure sur le capteur de température moteur fait prendre à cette température la valeur 80°C.\n"
     L"Pour plus de détails sur les stratégies d'erreur par défaut, voyez la documentation de la configuration des entrées.\n"
     L"\n"
     L"CONFIGURATION DE LA STRATÉGIE D'ERREUR DE MESURE :\n"
     L"Vous pouvez définir votre propre stratégie d'erreur pour chaque mesure.\n"
     L"Sélectionnez d'abord la mesure voulue dans la liste des mesures.\n"
     L"VALEUR DE REMPLACEMENT :\n"
     L"Dans la liste déroulante, choisissez « Valeur fixe » et réglez-la avec le curseur et les flèches, ou, pour une stratégie plus élaborée, choisissez une variable de module pilote qui contiendra la valeur de remplacement quand une erreur est détectée.\n"
     L"Cette valeur peut ainsi résulter d'une chaîne de calcul complexe.\n"
     L"DÉTECTION DE L'ERREUR :\n"
     L"Quand une valeur de remplacement est choisie, vous DEVEZ définir votre propre détection d'erreur.\n"
     L"Deux possibilités :\n"
     L"1) plage de fonctionnement de l'entrée de mesure :\n"
     L"réglez avec les curseurs et les flèches les deux valeurs limites de la plage de fonctionnement.\n"
     L"Hors de cette plage, la mesure sera déclarée en erreur, soit en circuit ouvert, soit en court-circuit.\n"
     L"Par exemple,\n"
     L" - pour un capteur analogique comme un capteur de pression, la valeur de circuit ouvert est 125 (millivolts) et celle de court-circuit 4900 ;\n"
     L" - pour un capteur résistif comme un capteur de température, la valeur de circuit ouvert est 4900 (millivolts) et celle de court-circuit 125.\n"
     L"2) variable de déclenchement d'erreur :\n"
     L"vous pouvez aussi définir une variable de déclenchement d'erreur, qui peut être une valeur de module pilote résultant d'un calcul complexe,\n"
     L"ou une variable d'état d'erreur de connexion, à utiliser si l'entrée de mesure est une valeur reçue du bus CAN auxiliaire,\n"
     L"ou toute autre variable calculée ou mesurée par le calculateur.\n"
     L"L'erreur n'est alors plus détectée sur la valeur de l'entrée de mesure, mais à partir de la valeur de cette variable de déclenchement.\n"
     L"Définissez de la même façon la plage de cette variable de déclenchement dans laquelle la mesure est valide\n"
     L"et hors de laquelle la mesure sera déclarée en erreur.\n"
     L"\n"
     L"Pour plus de détails, voyez la documentation de la configuration des entrées."},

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

constexpr senres::DialogTexts kTexts = {
    .configuration =
        {
            .caption = L"Dialogue",
            .ok = L"OK",
            .cancel = L"Annuler",
            .measurementGroup = L"Sélection des voies de mesure",
            .speedGroup = L"Sélection des voies de vitesse",
            .title = L"STRATÉGIE D'ERREUR",
            .replacementGroup = L"Valeur de remplacement sur erreur",
            .replacementText = L"Valeur standard ou fixe, ou variable donnant la valeur en cas d'erreur de mesure",
            .fixedHeading = L"Valeur fixe",
            .fixedText = L"Valeur fixe qui remplace la mesure quand une erreur est détectée",
            .activationGroup = L"Déclenchement de l'erreur",
            .activationText = L"Déclenchement standard, ou variable choisie pour déclencher l'erreur de mesure",
            .blackoutHeading = L"Erreur de circuit ouvert",
            .blackoutText = L"Valeur limite de la variable de déclenchement avant l'erreur de circuit ouvert",
            .shortHeading = L"Erreur de court-circuit",
            .shortText = L"Valeur limite de la variable de déclenchement avant l'erreur de court-circuit",
        },
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Dialogue",
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgSenFRA", kFrenchStrings, senres::kDialogs<kTexts>,
                        std::size(senres::kDialogs<kTexts>), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
