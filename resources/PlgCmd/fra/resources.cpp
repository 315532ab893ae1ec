// French resources of PlgCmd: string table, the report window and the
// editing dialogs.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "cmd_ids.h"
#include "cmd_dialogs.h"

namespace {
constexpr calvane::platform::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_ACTION_FRA,
                                 CALVANE_TEXT_17015_COMMAND_FRA),
    CALVANE_RESET_TEXTS_FRA,

    // The setting.
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
            L"Contrôle d'homogénéité des configurations des commandes auxiliaires interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration des sorties auxiliaires"},

    // The editing actions and their dialogs.
    {IDS_MAP_NEEDS_GOOD_CONFIG, L"La configuration doit d'abord être corrigée avant d'agir sur la cartographie\n"
            L"Action annulée"},
    {IDS_OUTPUT_TITLE, L"Configuration de la sortie auxiliaire"},
    {IDS_REV_COUNTER_TITLE, L"Configuration du compte-tours"},
    {IDS_REV_COUNTER_TWIN, L"La commande associée à la sortie compte-tours ne permet pas de régler la configuration.\n"
            L"Vous devez d'abord dissocier la commande double"},
    {IDS_NO_REV_COUNTER, L"Aucune sortie compte-tours n'est connue du calculateur"},
    {IDS_NO_DATA, L"AUCUNE DONNÉE"},

    // The output settings and peak-and-hold dialogs.
    {IDS_PEAK_HOLD_TITLE, L"Commande d'actionneur crête et maintien"},
    {IDS_NO_PEAK, L"Pas de crête"},
    {IDS_NO_PEAK_REGULATION, L"Pas de régulation de crête"},
    {IDS_NO_HOLD_REGULATION, L"Pas de régulation de maintien"},
    {IDS_VALUE_EDIT_ERROR, L"Erreur de saisie de la valeur.\nVeuillez recommencer."},
    {IDS_CORRECT_TWIN_FIRST, L"Il vaudrait mieux ANNULER et corriger d'abord l'autre commande double"},
    {IDS_TUNE_POSITIVE_FIRST, L"La configuration de la commande double ne peut pas fonctionner\nIl vaut mieux régler "
            L"d'abord la commande double positive si cette sortie doit en être la partie négative"},
    {IDS_POSITIVE_WITHHELD, L"La configuration de la commande double ne peut pas fonctionner\nLes configurations de "
            L"commande positive restent inaccessibles tant que l'autre commande double n'est pas corrigée"},
    {IDS_OUTPUT_TO_GROUND, L"Sortie à la masse"},
    {IDS_OUTPUT_INVERTED, L"Sortie de commande inversée"},
    {IDS_PWM_FREQUENCY, L"Fréquence RCO"},
    {IDS_PULSES_PER_CYCLE, L"Nb d'impulsions par cycle moteur de 720°"},

    // Their context help.
    {IDS_HELP_TYPES, L"Choisissez une configuration disponible de la sortie parmi les quatre catégories.\nToutes les "
            L"sorties n'ont pas les mêmes possibilités.\nSelon la configuration du moteur, la configuration peut être "
            L"imposée et le choix n'est alors pas possible.\nSi cette sortie ne sert pas, sélectionnez « Commande non "
            L"utilisée » dans les quatre catégories."},
    {IDS_HELP_PARAMETER, L"Sert à régler le nombre d'impulsions par cycle moteur ou la fréquence RCO."},
    {IDS_HELP_PEAK_HOLD_MODE, L"Cette sortie du calculateur accepte deux modes de pilotage, tout ou rien ou crête "
            L"et maintien.\nCRÊTE ET MAINTIEN :\nLa sortie régule le courant de l'actionneur.\nÀ utiliser avec les "
            L"actionneurs de faible impédance, lorsque le courant de commande dépasse 3 ampères.\nTOUT OU RIEN :\nLa "
            L"sortie met à la masse, ce qui est l'usage standard d'une commande."},
    {IDS_HELP_PUSH_PULL_MODE, L"Cette sortie du calculateur accepte deux modes de pilotage, tout ou rien ou "
            L"symétrique.\nSYMÉTRIQUE :\nLa sortie met à la masse ou au +15 (tension d'alimentation).\nTOUT OU RIEN :\nLa "
            L"sortie met à la masse, ce qui est l'usage standard d'une commande."},
    {IDS_HELP_INVERSION, L"La sortie peut être directe ou inversée.\nDIRECTE :\nLa 1re partie de la commande est active "
            L"(actionneur commandé à la masse) et la 2e ne l'est pas.\nINVERSÉE :\nLa 1re partie de la commande est "
            L"passive (actionneur non commandé à la masse) et la 2e active.\nInversé, l'actionneur fonctionne en sens "
            L"contraire."},
    {IDS_HELP_FIXED_STATE, L"Vous avez choisi un mode de sortie à état fixe.\nLa sortie est à la masse si cette case "
            L"est cochée.\nSi cette case n'est pas cochée, elle délivre la tension batterie de 12 volts s'il s'agit "
            L"d'une sortie symétrique, ou rien s'il s'agit d'une sortie à drain ouvert."},
    {IDS_HELP_PEAK_DURATION, L"La crête est le début de la commande.\nElle sert à appliquer un courant fort pendant un "
            L"temps court pour faire démarrer l'actionneur.\nCe réglage de durée de crête est le temps pendant lequel le "
            L"courant fort est autorisé au début de la commande.\nPour ne pas avoir de crête et passer directement au "
            L"maintien, sélectionnez « Pas de crête »."},
    {IDS_HELP_PEAK_LEVEL, L"La crête est le début de la commande.\nElle sert à appliquer un courant fort pendant un temps "
            L"court pour faire démarrer l'actionneur.\nCe réglage du niveau de crête est le niveau de courant autorisé "
            L"au début de la commande.\nPour un niveau maximal, sélectionnez « pas de régulation »."},
    {IDS_HELP_HOLD_LEVEL, L"Le maintien est le corps de la commande, après la crête.\nIl sert à appliquer un courant plus "
            L"faible pour maintenir l'actionneur en fonctionnement sans l'endommager.\nCe réglage du niveau de "
            L"maintien est le niveau de courant autorisé pendant le reste de la commande.\nPour un niveau maximal, "
            L"sélectionnez « pas de régulation ».\n\nUne durée de crête nulle (pas de crête) sans régulation de maintien "
            L"donne une commande tout ou rien."},

    // Messages of the homogeneity control.
    {IDS_TABLE_UNKNOWN, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"
            L"Configuration de commande inconnue du calculateur"},
    {IDS_LAYOUT_UNKNOWN, L"Structure de la table de configuration inconnue"},
    {IDS_TYPE_NOT_ALLOWED, L"La configuration de commande choisie n'est pas autorisée"},
    {IDS_VERTICAL_INPUT_UNKNOWN, L"Entrée de l'échelle verticale de la cartographie inconnue du calculateur"},
    {IDS_HORIZONTAL_INPUT_UNKNOWN, L"Entrée de l'échelle horizontale de la cartographie inconnue du calculateur"},
    {IDS_PARAMETER_OUT_OF_LIMITS, L"Valeur de paramètre hors limites"},
    {IDS_TWIN_CONFLICT, L"La configuration de la commande double ne peut pas fonctionner"},
    {IDS_MODE_UNKNOWN, L"Mode de pilotage inconnu du calculateur"},
    {IDS_SEVERAL_MODES, L"Plusieurs modes de pilotage choisis ensemble"},
    {IDS_MODE_MISMATCH, L"Le mode de pilotage ne convient pas à la commande choisie"},
    {IDS_PEAK_HOLD_ERROR, L"Erreur des paramètres de réglage crête et maintien"},
    {IDS_SEVERAL_HIGH_PRESSURE, L"Plusieurs configurations de haute pression carburant sont choisies"},
    {IDS_UNIQUE_REPEATED, L"Configurations uniques choisies plusieurs fois"},

    // Pieces of the output description texts.
    {IDS_PUSH_PULL, L"Mode de commande symétrique"},
    {IDS_PEAK_HOLD, L"Mode de commande crête et maintien"},
    {IDS_STANDARD, L"Mode de commande standard"},
    {IDS_INVERTED, L" inversée"},
    {IDS_TO_GROUND, L"à la masse"},
    {IDS_NOT_TO_GROUND, L"hors masse"},

    // Value texts of the output commands.
    {IDS_VALUE_ON, L"  MARCHE"},
    {IDS_VALUE_OFF, L"   ARRET"},
    {IDS_VALUE_ERROR, L" ERREUR+"},

    // Command types: long names (21000 + 100k + v), negative long names
    // (22000 + ...), short names (23000 + ...), negative short names
    // (24000 + ...) and help texts (25000 + ...); the unused command has
    // 21002, 23002 and 25000.
    {IDS_CONFIGURATION_ERROR, L"Configuration en erreur ou inconnue"},
    {IDS_NOT_USED, L"Commande non utilisée"},
    {21100, L"Commande tout ou rien à état fixe"},
    {21101, L"Commande tout ou rien programmable"},
    {21102, L"Commande tout ou rien de pompe carburant FISA"},
    {21103, L"Commande tout ou rien des bougies de préchauffage diesel"},
    {21200, L"Sortie positive de commande double tout ou rien programmable"},
    {21300, L"Commande RCO programmable"},
    {21301, L"Commande RCO logicielle programmable"},
    {21302, L"Commande RCO d'arbre à cames d'admission (banc 1)"},
    {21303, L"Commande RCO d'arbre à cames d'admission (banc 2)"},
    {21304, L"Commande RCO d'arbre à cames d'échappement (banc 1)"},
    {21305, L"Commande RCO d'arbre à cames d'échappement (banc 2)"},
    {21306, L"Commande RCO de pression carburant (débit pompe)"},
    {21307, L"Commande RCO de pression turbo (banc 1)"},
    {21308, L"Commande RCO de pression turbo (banc 2)"},
    {21309, L"Commande RCO de pression turbo (séquentiel)"},
    {21310, L"Commande RCO de pression carburant (fuite de rampe)"},
    {21311, L"Commande RCO de vanne EGR"},
    {21312, L"Commande RCO des bougies de préchauffage diesel"},
    {21400, L"Sortie positive de commande double RCO programmable"},
    {21401, L"Sortie positive de commande double RCO de vanne proportionnelle"},
    {21402, L"Sortie positive de commande double RCO de pression carburant"},
    {21403, L"Sortie positive de commande double RCO d'arbre à cames d'admission (banc 1)"},
    {21404, L"Sortie positive de commande double RCO d'arbre à cames d'admission (banc 2)"},
    {21405, L"Sortie positive de commande double RCO d'arbre à cames d'échappement (banc 1)"},
    {21406, L"Sortie positive de commande double RCO d'arbre à cames d'échappement (banc 2)"},
    {21407, L"Sortie positive de commande double de vanne proportionnelle de ralenti"},
    {21408, L"Sortie positive de commande double RCO de papillon motorisé (banc 1)"},
    {21409, L"Sortie positive de commande double RCO de papillon motorisé (banc 2)"},
    {21410, L"Sortie positive de commande double RCO de moteur électrique de positionnement (moteur 1)"},
    {21411, L"Sortie positive de commande double RCO de moteur électrique de positionnement (moteur 2)"},
    {21500, L"Commande angulaire programmable"},
    {21501, L"Commande de compte-tours"},
    {21600, L"Sortie positive de commande double angulaire programmable"},
    {21700, L"Commande programmable synchrone moteur"},
    {21701, L"Commande synchrone moteur de pression carburant (débit pompe)"},
    {21800, L"Sortie positive de commande double programmable synchrone moteur"},
    {22200, L"Sortie négative de commande double tout ou rien programmable"},
    {22400, L"Sortie négative de commande double RCO programmable"},
    {22401, L"Sortie négative de commande double RCO de vanne proportionnelle"},
    {22402, L"Sortie négative de commande double RCO de pression carburant"},
    {22403, L"Sortie négative de commande double RCO d'arbre à cames d'admission (banc 1)"},
    {22404, L"Sortie négative de commande double RCO d'arbre à cames d'admission (banc 2)"},
    {22405, L"Sortie négative de commande double RCO d'arbre à cames d'échappement (banc 1)"},
    {22406, L"Sortie négative de commande double RCO d'arbre à cames d'échappement (banc 2)"},
    {22407, L"Sortie négative de commande double de vanne proportionnelle de ralenti"},
    {22408, L"Sortie négative de commande double RCO de papillon motorisé (banc 1)"},
    {22409, L"Sortie négative de commande double RCO de papillon motorisé (banc 2)"},
    {22410, L"Sortie négative de commande double RCO de moteur électrique de positionnement (moteur 1)"},
    {22411, L"Sortie négative de commande double RCO de moteur électrique de positionnement (moteur 2)"},
    {22600, L"Sortie négative de commande double angulaire programmable"},
    {22800, L"Sortie négative de commande double programmable synchrone moteur"},
    {IDS_SHORT_NOT_USED, L"Commande non utilisée"},
    {23100, L"État fixe"},
    {23101, L"Programmable"},
    {23102, L"Pompe carburant FISA"},
    {23103, L"Préchauffage diesel"},
    {23200, L"Double programmable, sortie positive"},
    {23300, L"Programmable"},
    {23301, L"Programmable logicielle"},
    {23302, L"Arbre à cames d'admission (banc 1)"},
    {23303, L"Arbre à cames d'admission (banc 2)"},
    {23304, L"Arbre à cames d'échappement (banc 1)"},
    {23305, L"Arbre à cames d'échappement (banc 2)"},
    {23306, L"Pression carburant (débit pompe)"},
    {23307, L"Pression turbo (banc 1)"},
    {23308, L"Pression turbo (banc 2)"},
    {23309, L"Pression turbo (séquentiel)"},
    {23310, L"Pression carburant (fuite de rampe)"},
    {23311, L"Vanne EGR"},
    {23312, L"Préchauffage diesel"},
    {23400, L"Double programmable, sortie positive"},
    {23401, L"Électrovanne proportionnelle double, sortie positive"},
    {23402, L"Pression carburant double, sortie positive"},
    {23403, L"Arbre à cames d'admission double, sortie positive (banc 1)"},
    {23404, L"Arbre à cames d'admission double, sortie positive (banc 2)"},
    {23405, L"Arbre à cames d'échappement double, sortie positive (banc 1)"},
    {23406, L"Arbre à cames d'échappement double, sortie positive (banc 2)"},
    {23407, L"Électrovanne proportionnelle de ralenti double, sortie positive"},
    {23408, L"Papillon motorisé double, sortie positive (banc 1)"},
    {23409, L"Papillon motorisé double, sortie positive (banc 2)"},
    {23410, L"Moteur électrique de positionnement double, sortie positive (moteur 1)"},
    {23411, L"Moteur électrique de positionnement double, sortie positive (moteur 2)"},
    {23500, L"Programmable"},
    {23501, L"Compte-tours"},
    {23600, L"Double programmable, sortie positive"},
    {23700, L"Programmable"},
    {23701, L"Pression carburant"},
    {23800, L"Double programmable, sortie positive"},
    {24200, L"Double programmable, sortie négative"},
    {24400, L"Double programmable, sortie négative"},
    {24401, L"Électrovanne proportionnelle double, sortie négative"},
    {24402, L"Pression carburant double, sortie négative"},
    {24403, L"Arbre à cames d'admission double, sortie négative (banc 1)"},
    {24404, L"Arbre à cames d'admission double, sortie négative (banc 2)"},
    {24405, L"Arbre à cames d'échappement double, sortie négative (banc 1)"},
    {24406, L"Arbre à cames d'échappement double, sortie négative (banc 2)"},
    {24407, L"Électrovanne proportionnelle de ralenti double, sortie négative"},
    {24408, L"Papillon motorisé double, sortie négative (banc 1)"},
    {24409, L"Papillon motorisé double, sortie négative (banc 2)"},
    {24410, L"Moteur électrique de positionnement double, sortie négative (moteur 1)"},
    {24411, L"Moteur électrique de positionnement double, sortie négative (moteur 2)"},
    {24600, L"Double programmable, sortie négative"},
    {24800, L"Double programmable, sortie négative"},
    {IDS_HELP_NOT_USED, L"Cette sortie n'est pas utilisée : aucune commande ne la pilote."},
    {25100, L"La sortie est maintenue dans un état fixe.\nChoisissez si elle est commandée à la masse ou non."},
    {25101, L"La sortie est activée ou désactivée par sa cartographie de commande.\nRéglez les entrées des échelles "
            L"verticale et horizontale de la cartographie 1 sur les variables qui l'indexent."},
    {25102, L"Pilote le relais de la pompe carburant : la pompe tourne à la mise du contact pour l'amorçage et tant "
            L"que le moteur tourne."},
    {25103, L"Pilote le relais des bougies de préchauffage diesel avant et après le démarrage du moteur."},
    {25200, L"Sortie positive d'une commande double tout ou rien activée par sa cartographie de commande ; sa sortie "
            L"associée est pilotée en opposition.\nRéglez les entrées des échelles verticale et horizontale de la "
            L"cartographie 1 sur les variables qui l'indexent."},
    {25300, L"Sortie RCO dont le rapport cyclique est donné par sa cartographie de commande.\nRéglez les entrées des "
            L"échelles verticale et horizontale de la cartographie 1 sur les variables qui l'indexent, et la fréquence "
            L"RCO (en général 100 à 300 Hz)."},
    {25301, L"Sortie RCO générée par logiciel, dont le rapport cyclique est donné par sa cartographie de commande.\n"
            L"Réglez les entrées d'échelle de la cartographie 1 et une fréquence RCO basse (en général 10 à 50 Hz)."},
    {25302, L"Pilote l'électrovanne de déphasage de l'arbre à cames d'admission du banc 1.\nLa fréquence RCO "
            L"habituelle est de 250 Hz."},
    {25303, L"Pilote l'électrovanne de déphasage de l'arbre à cames d'admission du banc 2.\nLa fréquence RCO "
            L"habituelle est de 250 Hz."},
    {25304, L"Pilote l'électrovanne de déphasage de l'arbre à cames d'échappement du banc 1.\nLa fréquence RCO "
            L"habituelle est de 250 Hz."},
    {25305, L"Pilote l'électrovanne de déphasage de l'arbre à cames d'échappement du banc 2.\nLa fréquence RCO "
            L"habituelle est de 250 Hz."},
    {25306, L"Régule la haute pression carburant par la vanne de débit de la pompe haute pression.\nLa fréquence RCO "
            L"habituelle est de 100 à 200 Hz. Une seule commande de haute pression carburant peut être configurée."},
    {25307, L"Pilote l'électrovanne de pression de suralimentation du turbo du banc 1.\nLa fréquence RCO habituelle "
            L"est de 20 à 50 Hz."},
    {25308, L"Pilote l'électrovanne de pression de suralimentation du turbo du banc 2.\nLa fréquence RCO habituelle "
            L"est de 20 à 50 Hz."},
    {25309, L"Pilote l'électrovanne de l'étage de turbo séquentiel.\nLa fréquence RCO habituelle est de 20 à 50 Hz."},
    {25310, L"Régule la haute pression carburant par la vanne de pression de la rampe.\nLa fréquence RCO habituelle "
            L"est de 1000 Hz."},
    {25311, L"Pilote la vanne de recirculation des gaz d'échappement.\nLa fréquence RCO habituelle est de 100 à "
            L"300 Hz."},
    {25312, L"Pilote en RCO l'étage de puissance des bougies de préchauffage diesel.\nLa fréquence RCO habituelle "
            L"est de 10 à 30 Hz."},
    {25400, L"Sortie positive d'une commande double RCO dont le rapport cyclique est donné par sa cartographie de "
            L"commande ; sa sortie associée est pilotée en opposition.\nRéglez les entrées d'échelle de la "
            L"cartographie 1 et la fréquence RCO (en général 100 à 300 Hz)."},
    {25401, L"Sortie positive d'une électrovanne proportionnelle pilotée en RCO par sa cartographie de commande.\n"
            L"Réglez les entrées d'échelle de la cartographie 1 et la fréquence RCO (en général 100 à 300 Hz)."},
    {25402, L"Sortie positive de la commande double qui régule la haute pression carburant.\nLa fréquence RCO "
            L"habituelle est de 100 à 200 Hz. Une seule commande de haute pression carburant peut être configurée."},
    {25403, L"Sortie positive de la commande double du déphasage de l'arbre à cames d'admission du banc 1.\nLa "
            L"fréquence RCO habituelle est de 250 Hz."},
    {25404, L"Sortie positive de la commande double du déphasage de l'arbre à cames d'admission du banc 2.\nLa "
            L"fréquence RCO habituelle est de 250 Hz."},
    {25405, L"Sortie positive de la commande double du déphasage de l'arbre à cames d'échappement du banc 1.\nLa "
            L"fréquence RCO habituelle est de 250 Hz."},
    {25406, L"Sortie positive de la commande double du déphasage de l'arbre à cames d'échappement du banc 2.\nLa "
            L"fréquence RCO habituelle est de 250 Hz."},
    {25407, L"Sortie positive de l'électrovanne proportionnelle d'air de ralenti.\nLa fréquence RCO habituelle est "
            L"de 100 à 300 Hz."},
    {25408, L"Sortie positive du pont en H du papillon motorisé du banc 1 ; elle fonctionne toujours en symétrique.\n"
            L"La fréquence RCO habituelle est de 1000 à 2000 Hz."},
    {25409, L"Sortie positive du pont en H du papillon motorisé du banc 2 ; elle fonctionne toujours en symétrique.\n"
            L"La fréquence RCO habituelle est de 1000 à 2000 Hz."},
    {25410, L"Sortie positive du pont en H du moteur électrique asservi en position 1 ; elle fonctionne toujours en "
            L"symétrique.\nRéglez les entrées d'échelle de la cartographie 1 (la cartographie de consigne de position) "
            L"et la fréquence RCO (en général 1000 à 2000 Hz)."},
    {25411, L"Sortie positive du pont en H du moteur électrique asservi en position 2 ; elle fonctionne toujours en "
            L"symétrique.\nRéglez les entrées d'échelle de la cartographie 1 (la cartographie de consigne de position) "
            L"et la fréquence RCO (en général 1000 à 2000 Hz)."},
    {25500, L"Sortie impulsionnelle à des positions angulaires du cycle moteur de 720 degrés, pilotée par sa "
            L"cartographie de commande.\nRéglez les entrées d'échelle de la cartographie 1 et le nombre d'impulsions "
            L"par cycle moteur."},
    {25501, L"Pilote le compte-tours par des impulsions synchrones du moteur ; cette sortie fonctionne toujours "
            L"en symétrique.\nRéglez le nombre d'impulsions par cycle moteur qu'attend le compte-tours."},
    {25600, L"Sortie positive d'une commande double angulaire pilotée par sa cartographie de commande ; sa sortie "
            L"associée est pilotée en opposition.\nRéglez les entrées d'échelle de la cartographie 1 et le nombre "
            L"d'impulsions par cycle moteur."},
    {25700, L"Sortie synchrone du cycle moteur ; la cartographie 1 donne l'angle et la cartographie 2 la durée de "
            L"chaque impulsion.\nRéglez les entrées d'échelle des deux cartographies et le nombre d'impulsions par "
            L"cycle moteur."},
    {25701, L"Régule la haute pression carburant par des impulsions synchrones des courses de la pompe ; la "
            L"cartographie 2 est la cartographie de pression carburant \"MAP_PHASE_MPC\".\nRéglez les entrées "
            L"d'échelle de la cartographie 2 et le nombre d'impulsions par cycle moteur. Une seule commande de haute "
            L"pression carburant peut être configurée."},
    {25800, L"Sortie positive d'une commande double synchrone moteur ; la cartographie 1 donne l'angle et la "
            L"cartographie 2 la durée de chaque impulsion.\nRéglez les entrées d'échelle des deux cartographies et le "
            L"nombre d'impulsions par cycle moteur."},
    {IDS_NEGATIVE_HELP, L"Cette commande est la partie négative d'une commande double (papillon motorisé, "
            L"électrovanne d'air proportionnelle, RCO double d'arbre à cames, RCO double de haute pression, ...).\n"
            L"Elle ne peut pas fonctionner seule : elle n'agit qu'associée à l'autre partie."},
};
namespace cp = calvane::platform;
namespace cr = calvane::resources;
constexpr cmdres::DialogTexts kTexts = {
    .revCounter =
        {
            .caption = L"Machine",
            .ctoGroup = L"Configuration du compte-tours",
            .ctoPulsesLabel = L"Nombre d'impulsions par cycle moteur de 720\u00b0",
            .ctoNoteGroup = L"Note de configuration",
            .ctoHelp = L"Aide",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .output =
        {
            .caption = L"Machine",
            .commandGroup = L"Réglages de la commande",
            .onoffLabel = L"Types de commandes tout ou rien",
            .pwmLabel = L"Types de commandes RCO",
            .angularLabel = L"Types de commandes angulaires moteur",
            .syncLabel = L"Types de commandes synchrones moteur",
            .parameterLabel = L"Fréquence RCO ou nombre d'impulsions par cycle",
            .inversion = L"Inversion du signal de sortie",
            .peakHoldMode = L"Mode crête et maintien",
            .pushPullMode = L"Mode symétrique",
            .peakHoldTuningLabel = L"Configuration de la régulation crête et maintien",
            .peakHoldTuning = L"Réglage crête et maintien",
            .usageGroup = L"Note d'utilisation de la commande choisie",
            .usageHelp = L"Aide",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .peakHold =
        {
            .caption = L"Machine",
            .durationGroup = L"Réglage de la durée de crête",
            .durationValue = L"0",
            .durationLabel = L"Durée de crête en microsecondes",
            .peakGroup = L"Réglage du niveau de régulation de crête",
            .peakValue = L"0",
            .peakLabel = L"Niveau de crête en milliampères",
            .holdGroup = L"Réglage du niveau de régulation de maintien",
            .holdValue = L"0",
            .holdLabel = L"Niveau de maintien en milliampères",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Machine",
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgCmdFRA", kFrenchStrings, cmdres::kDialogs<kTexts>,
                        std::size(cmdres::kDialogs<kTexts>), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
