// French resources of PlgPil: the framework's texts and the plug-in's own,
// under its own ids (17015 and 17016 mean something else here than in the
// framework's table).
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pil_ids.h"
#include "pil_dialogs.h"

namespace {

constexpr calvane::platform::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    {17010, L"Cette fonction ne peut pas être exécutée\nUne autre action est en cours sur cette machine"},
    {17011, L"Connexion machine coupée\nAction interrompue"},
    {17012, L"Erreur de transmission finale"},
    {17013, L"Action interrompue"},
    {17014, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité "
            L"des configurations des modules pilotes interrompu.\nContactez Torvel"},
    {17015, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nFormat de table de "
            L"commande inconnu\nAction annulée"},
    {17016, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nFormat de table "
            L"d'ordre de calcul inconnu\nAction annulée"},
    {17017, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"},
    {17100, L"Modules pilotes"},
    {17200, L"Collage spécial de module pilote"},
    {17201, L"Erreur interne de copier-coller.\nContactez Torvel."},
    {17202, L"La copie n'est pas possible depuis un module en erreur"},
    {17203, L"La copie n'est pas possible depuis un module pas encore reçu de la machine"},
    {17204, L"Aucune donnée n'a été copiée.\nRien à coller."},
    {17300, L"Initialisation des valeurs des modules pilotes"},
    {17301, L"La réinitialisation n'est pas possible tant qu'un module est en erreur"},
    {17302, L"La réinitialisation n'est pas possible tant qu'un module n'est pas encore reçu de la machine"},
    {17400, L"Réglage de l'ordre de calcul des modules"},
    {17410, L"Nom du module pilote"},
    {17411, L"Rang actuel"},
    {17412, L"État du rang"},
    {17420, L"Position de calcul acceptée"},
    {17421, L"Utilisé plus d'une fois"},
    {17422, L"Hors des limites de position"},
    {17430, L"Les modules peuvent être calculés dans un autre ordre que le n°1 d'abord, puis le n°2, puis le n°3, "
            L"...\nLa liste montre l'ordre dans lequel les modules seront calculés.\nLe rang de calcul est le numéro "
            L"d'ordre de calcul de chaque module à l'ouverture de cette fonction.\nSélectionnez le ou les modules que "
            L"vous voulez calculer dans un autre ordre, et faites-les glisser avec la souris jusqu'à la place de calcul "
            L"souhaitée.\nQuand l'ordre est correct, appuyez sur le bouton [Appliquer] pour le vérifier. [OK] pour "
            L"valider.\nPour annuler un glissement en cours : en gardant le bouton de la souris enfoncé, appuyez sur la "
            L"touche [ÉCHAP] du clavier."},
    {17431, L"Vérifiez les erreurs restantes dans l'ordre de calcul puis appuyez sur le bouton [APPLIQUER]"},
    {17500, L"Erreurs de configuration des modules pilotes"},
    {17700, L"AUCUNE DONNÉE"},
    {17701, L"Aucune donnée sélectionnée ou donnée inconnue"},
    {17800, L"Initialisation"},
    {17801, L"Nom de la variable du module"},
    {17802, L"Exécuter"},
    {18000, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration de module "
            L"pilote inconnue du calculateur"},
    {18001, L"Plusieurs configurations de pilote sélectionnées ensemble"},
    {18002, L"Aucune configuration sélectionnée mais la valeur est initialisée ou mémorisée à la coupure du calculateur"},
    {18003, L"Variable d'entrée de l'échelle verticale de la cartographie du module inconnue du calculateur"},
    {18004, L"Variable d'entrée de l'échelle horizontale de la cartographie du module inconnue du calculateur"},
    {18005, L"Configuration de moyenne du module pilote sans variable à moyenner"},
    {18006, L"Échelle verticale de la cartographie du module sélectionnée sans configuration sélectionnée"},
    {18007, L"Échelle horizontale de la cartographie du module sélectionnée sans configuration sélectionnée"},
    {18008, L"Configuration de dérivée du module pilote sans variable à dériver"},
    {18009, L"Il y a trop de modules configurés sur le type \""},
    {18010, L"\" ("},
    {18011, L"). Le calculateur ne peut pas en accepter plus de"},
    {18013, L"Structure de table de configuration inconnue"},
    {18014, L"Type de configuration inconnu"},
    {18020, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nOrdre de calcul des "
            L"modules pilotes inconnu du calculateur"},
    {18021, L"Ordre de calcul des modules incorrect : des rangs sont hors limites, vous devez le vérifier."},
    {18022, L"Ordre de calcul des modules incorrect : des rangs sont utilisés plusieurs fois, vous devez le vérifier."},
    CALVANE_RESET_TEXTS_FRA,
    {18200, L"Erreur ou configuration inconnue"},
    {18201, L"Calcul de coordonnée"},
    {18202, L"Calcul de moyenne"},
    {18203, L"Calcul de dérivée"},
    {18204, L"Calcul d'intégrale"},
    {18205, L"Calcul temporel"},
    {18206, L"Calcul de division signée avec choix de l'exposant de 10"},
    {18207, L"Calcul non activé"},
    {18208, L"Transformation non signée"},
    {18209, L"Transformation hexadécimale"},
    {18210, L"Valeur de remplacement sur erreur de la mesure %1"},
    {18220, L"Valeur mémorisée à la coupure du calculateur"},
    {18221, L"Valeur réinitialisée à la mise sous tension du calculateur"},
    {18222, L"Valeur forcée à la mise sous tension du calculateur"},
    {18223, L"Valeur initialisée par le calcul de la cartographie pilote"},
    {18224, L"Valeur initialisée automatiquement (OFF)"},
    {18225, L"Valeur initialisée automatiquement (+0)"},
    {18226, L"Valeur initialisée par le calcul sur les variables d'entrée de la cartographie"},
    {18230, L"Inconnu ou en erreur"},
    {18231, L"Valeur mémorisée"},
    {18232, L"Valeur fixe"},
    {18233, L"Faite par le calculateur"},
    {18234, L"Réinitialisation de la mémorisation"},
    {18235, L"Valeur fixe"},
    {18240, L"Sélection de la configuration du module"},
    {18241, L"Sur %1"},
    {18242, L"Sur une variable à sélectionner"},
    {18300, L"La valeur de la variable est une quantité ou une position signée.\nElle est le résultat direct de la "
            L"cartographie pilote de ce module.\nLe calcul est fait toutes les 10 millisecondes.\nÀ la mise sous tension "
            L"du calculateur, si une valeur d'initialisation n'est pas sélectionnée, la cartographie du module est utilisée "
            L"pour calculer la valeur de coordonnée du module.\n'Non signé' ou 'Hexa' ne doivent être cochés que si la "
            L"valeur du module doit être envoyée sur le CAN auxiliaire."},
    {18301, L"La valeur de la variable du module est la moyenne d'une autre variable.\nCette autre variable est la "
            L"variable d'entrée de l'échelle verticale de la cartographie du module.\nLe calcul de moyenne est une moyenne "
            L"pondérée :\nnouvelle moyenne = ((ancienne moyenne * coefficient) + nouvelle valeur) / (coefficient + 1)\noù "
            L"le coefficient est le résultat du calcul de la cartographie (limité de 0 à 63).\nÉtant le résultat du calcul "
            L"de la cartographie, le coefficient de pondération peut varier selon le besoin.\nLe calcul est fait toutes "
            L"les 10 millisecondes."},
    {18302, L"La valeur de la variable du module est une dérivée temporelle (une vitesse) d'une autre variable.\nCette "
            L"autre variable est la variable d'entrée de l'échelle verticale de la cartographie du module.\nL'intervalle "
            L"de temps du calcul de dérivée est donné en secondes par le résultat du calcul de la cartographie du "
            L"module.\nÉtant le résultat du calcul de la cartographie, l'intervalle de dérivée peut varier selon le besoin "
            L"(de 0 à 10 secondes).\nLe calcul est fait toutes les 10 millisecondes.\nNOTE :\nCette configuration ne peut "
            L"pas avoir d'initialisation spécifique :\nÀ la mise sous tension du calculateur, la valeur du module est "
            L"automatiquement mise à +0."},
    {18303, L"La valeur de la variable du module est une valeur intégrale.\nLa nouvelle valeur est ajoutée en signé à "
            L"la valeur précédente de la variable pilote.\nLa cartographie pilote donne la nouvelle valeur à ajouter à la "
            L"précédente.\nLe calcul est fait toutes les 10 millisecondes."},
    {18304, L"La valeur de la variable du module est fondée sur un compteur de temps.\nQuand il quitte l'état 'OFF', il "
            L"est mis à 0 et commence à compter toutes les 10 millisecondes.\nLa cartographie pilote donne la valeur que "
            L"le compteur doit atteindre, et la valeur de la variable est le temps restant avant d'atteindre ce but.\nQuand "
            L"ce temps restant atteint 0, le comptage est arrêté.\nLe calcul est fait toutes les 10 millisecondes.\nNOTE "
            L":\nCette configuration ne peut pas avoir d'initialisation spécifique :\nÀ la mise sous tension du "
            L"calculateur, la valeur du compteur du module est automatiquement mise à OFF."},
    {18305, L"La valeur de la variable est une quantité ou une position signée.\nElle est le résultat de la division "
            L"signée de la variable d'entrée de l'échelle verticale de la cartographie par la variable d'entrée de "
            L"l'échelle horizontale.\nDe plus, la précision du résultat est sélectionnable : le résultat du calcul est "
            L"multiplié par la puissance de 10 donnée par la cartographie, entre 0 et 4 :\nPar exemple, 1/2 = 0 avec un "
            L"exposant 0, = 5 avec un exposant 1, = 50 avec un exposant 2, ...\nLe calcul est fait toutes les 10 "
            L"millisecondes.\nÀ la mise sous tension du calculateur, si une valeur d'initialisation n'est pas "
            L"sélectionnée, le calcul est fait directement sur les variables d'entrée de la cartographie.\nATTENTION "
            L":\nCette opération ne doit être faite que sur des variables d'entrée signées, sinon le résultat est "
            L"imprévisible (consultez la documentation)."},
    {18306, L"Le module n'est pas actif."},
    {18500, L"   ARRET"},
    {18501, L" ERREUR+"},
    {18502, L" ERREUR-"},
    {18503, L" INACTIF"},
    {18600, L"Valeur d'initialisation à la mise sous tension du calculateur sans mémorisation"},
    {18601, L"Valeur d'initialisation à la mise sous tension du calculateur avant le début des calculs"},
    {20000, L"Sélectionnez le type de calcul que ce module pilote doit exécuter.\nLa variable pilote contient ce résultat "
            L"et la signification de sa valeur dépend donc du type sélectionné."},
    {20001, L"Pour chaque type de configuration, l'initialisation a une signification propre.\nPour les configurations "
            L"Moyenne et Intégrale, sélectionnez le mode d'initialisation de la variable pilote à la mise sous tension du "
            L"calculateur :\n\nINITIALISATION SANS MÉMORISATION :\nSélectionnez la valeur à laquelle la variable du module "
            L"doit être initialisée à chaque démarrage du calculateur.\nPour cela, approchez la valeur avec le "
            L"curseur.\nUtilisez les flèches pour compléter.\n\nMÉMORISATION :\nLa valeur de la variable sera mémorisée à la "
            L"coupure du calculateur.\nÀ la mise sous tension, la variable retrouve la valeur mémorisée,\nsoit pour "
            L"continuer son calcul, soit parce que c'est une valeur de réglage dynamique qui ne doit pas être perdue d'une "
            L"session de calcul à la suivante.\nAu moment où 'mémorisation' est cochée, il n'y a pas encore de valeur "
            L"mémorisée et l'option 'initialisation forcée', cochée automatiquement, doit être laissée. Une valeur "
            L"d'initialisation doit être choisie, sinon le calculateur en choisira une lui-même.\n\nINITIALISATION FORCÉE "
            L":\nPermet de demander au calculateur de commencer son calcul avec la valeur d'initialisation "
            L"sélectionnée.\nCette option doit être choisie au début de la mémorisation, ou quand vous voulez réinitialiser "
            L"le calcul alors que la mémorisation existe déjà.\nCette initialisation ne sera faite qu'une fois par le "
            L"calculateur, et les calculs suivants se feront avec la mémorisation standard : dès que la réinitialisation "
            L"est faite par le calculateur, cette option est automatiquement désélectionnée."},
    {20002, L"STANDARD :\nEst le calcul de coordonnée standard du module.\nNON SIGNÉ et HEXA :\nNe doivent être "
            L"sélectionnés que si ce module sert de transformation entre une valeur du calculateur et une donnée du bus "
            L"CAN auxiliaire."},
    {20003, L"Pour chaque type de configuration, l'initialisation a une signification propre.\nPour les configurations "
            L"Coordonnée ou Division signée, sélectionnez le mode d'initialisation du module pilote à la mise sous tension "
            L"du calculateur :\n\nINITIALISATION PAR LE CALCUL :\nLa valeur du module à la mise sous tension est initialisée "
            L"par un premier calcul de la cartographie du module, à partir des valeurs des échelles d'entrée elles-mêmes "
            L"initialisées à leur valeur standard : le résultat de ce premier calcul peut donc ne pas correspondre à "
            L"l'état réel du moteur.\n\nINITIALISATION FORCÉE :\nPermet de demander au calculateur de commencer son calcul "
            L"avec la valeur d'initialisation sélectionnée.\nQuand le résultat du calcul du module est important dans une "
            L"séquence de calcul, par exemple quand le module sert à déclencher une erreur de mesure, il vaut mieux "
            L"utiliser l'initialisation forcée.\nSélectionnez la valeur à laquelle la variable du module doit être "
            L"initialisée à chaque démarrage du calculateur.\nPour cela, approchez la valeur avec le curseur.\nUtilisez les "
            L"flèches pour compléter."},
    {20004, L"Pour chaque type de configuration, l'initialisation a une signification propre.\nPour les configurations "
            L"Dérivée et Temporelle, cette option ne peut pas être utilisée."},
    {20100, L"ÉTAT DU MODULE :\nDouble-cliquez sur un module de la liste pour inverser son état.\nSÉLECTION :\nVous "
            L"pouvez sélectionner un module (fond coloré) ou un groupe de modules en cliquant dessus ([CTRL] permet d'en "
            L"sélectionner d'autres en cliquant), ou utiliser les flèches du clavier ([MAJ] pour en sélectionner "
            L"d'autres). Appuyez ensuite sur un bouton pour agir sur le groupe sélectionné."},
    {20101, L"OUI aux SÉLECTIONNÉS :\nDemande l'initialisation des modules sélectionnés (fond coloré)."},
    {20102, L"NON aux SÉLECTIONNÉS :\nSupprime l'initialisation des modules sélectionnés (fond coloré)."},
    {20103, L"INVERSER LES SÉLECTIONNÉS :\nInverse la demande d'initialisation des modules sélectionnés (fond coloré)."},
    {20104, L"OUI à TOUS :\nDemande l'initialisation de tous les modules."},
    {20105, L"NON à TOUS :\nSupprime l'initialisation de tous les modules."},
    {20106, L"Quand les initialisations de tous les modules sont dans l'état voulu (exécuter ou non), appuyez sur 'OK' "
            L"pour sortir et appliquer les états."},
    {20107, L"OUI à TOUS et OK :\nDemande l'initialisation de tous les modules et SORT pour appliquer les états."},
    {20108, L"NON à TOUS et OK :\nSupprime l'initialisation de tous les modules et SORT pour appliquer les états."},
    {20109, L"Le but est de déterminer pour chaque module si l'initialisation doit être exécutée ou non.\nPour exécuter "
            L"l'initialisation d'un module, mettez son état à 'Exécuter'. Un état vide signifie 'initialisation "
            L"refusée'.\nAu départ, chaque module est dans l'état actuel de sa demande d'initialisation.\nConsultez l'aide "
            L"contextuelle des éléments de cette boîte pour plus de détails."},
};
namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr pilres::DialogTexts kTexts = {
    .config =
        {
            .caption = L"MACHINE",
            .ok = L"OK",
            .cancel = L"Annuler",
            .configGroup = L"Configuration du module pilote",
            .typeLabel = L"Sélection de la configuration",
            .standardRadio = L"Coordonnée standard",
            .unsignRadio = L"Transformation non signée",
            .hexaRadio = L"Transformation hexadécimale",
            .initGroup = L"Initialisation de la valeur pilote",
            .memorisedCheck = L"Valeur mémorisée à la coupure du calculateur",
            .forcedCheck = L"Initialisation de la valeur forcée dans le calculateur",
            .valueCaption = L"Valeur d'initialisation à la mise sous tension du calculateur sans mémorisation",
            .noteGroup = L"Note sur la configuration de calcul sélectionnée",
            .noteStatic = L"Aide",
        },
    .paste =
        {
            .caption = L"MACHINE",
            .ok = L"OK",
            .cancel = L"Annuler",
            .pastePilotGroup = L"Textes de la variable pilote",
            .pastePilotTitles = L"Copier l'en-tête",
            .pastePilotHelp = L"Copier le commentaire",
            .pasteMapGroup = L"Textes de la cartographie pilote",
            .pasteMapTitles = L"Copier l'en-tête",
            .pasteMapHelp = L"Copier le commentaire",
            .pasteConfigGroup = L"Configuration du module pilote",
            .pasteConfig = L"Copier la configuration et la cartographie",
            .pasteTypeCaption = L"Type de configuration",
            .pasteInit = L"Copier le type d'initialisation",
            .pasteInitCaption = L"Type d'initialisation (initialisation ou mémorisation)",
            .pasteVertical = L"Copier la variable verticale",
            .pasteVerticalCaption = L"Variable d'entrée de l'échelle verticale de la cartographie",
            .pasteHorizontal = L"Copier la variable horizontale",
            .pasteHorizontalCaption = L"Variable d'entrée de l'échelle horizontale de la cartographie",
        },
    .init =
        {
            .caption = L"MACHINE",
            .ok = L"OK",
            .initListGroup = L"Sélectionnez les modules dont la valeur mémorisée sera réinitialisée",
            .initExecuteGroup = L"Sélectionner et exécuter",
            .initYesAllOk = L"OUI à tous et OK",
            .initNoAllOk = L"NON à tous et OK",
            .initSelectGroup = L"Sélectionner puis exécuter",
            .initYesAll = L"Oui à tous",
            .initNoAll = L"Non à tous",
            .initYesSelected = L"Oui aux sélectionnés",
            .initNoSelected = L"Non aux sélectionnés",
            .initToggleSelected = L"Inverser les sélectionnés",
        },
    .order =
        {
            .caption = L"Ordre de calcul",
            .ok = L"OK",
            .cancel = L"Annuler",
            .orderApply = L"Appliquer",
            .orderGroup = L"Choisissez pour chaque module son rang de calcul",
        },
    .report = &cr::kReportFrench,
    .mapScale = &cr::kMapScaleFrench,
    .scaleCaption = L"Configuration de la cartographie du module pilote",
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgPilFRA", kFrenchStrings, pilres::kDialogs<kTexts>,
                        std::size(pilres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
