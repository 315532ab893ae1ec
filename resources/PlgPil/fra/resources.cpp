// French resources of PlgPil: the framework's texts and the plug-in's own,
// under its own ids (17015 and 17016 mean something else here than in the
// framework's table). Texts not given here come from the English library.
#include <iterator>

#include "common/framework_strings.h"

namespace {

constexpr calvane::platform::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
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
    {17500, L"Erreurs de configuration des modules pilotes"},
    {17700, L"PAS DE DONNEE"},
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
    {18240, L"Sélection de la configuration du module"},
    {18241, L"Sur %1"},
    {18242, L"Sur une variable à sélectionner"},
    {18306, L"Le module n'est pas actif."},
    {18600, L"Valeur d'initialisation à la mise sous tension du calculateur sans mémorisation"},
    {18601, L"Valeur d'initialisation à la mise sous tension du calculateur avant le début des calculs"},
};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgPilFRA", kFrenchStrings, nullptr, 0, nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
