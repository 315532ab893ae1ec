// French resources of PlgLim.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "lim_ids.h"
#include "lim_dialogs.h"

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
            L"de la calibration du limiteur de régime interrompu.\nContactez Torvel"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration du limiteur de régime moteur"},
    {IDS_DIALOG_TITLE, L"Configuration du limiteur de régime"},
    {IDS_SIZE_WRONG, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nConfiguration "
            L"du limiteur de régime inconnue du calculateur"},
    {IDS_TYPE_UNKNOWN, L"Type de configuration du limiteur inconnu"},
    {IDS_NOTE_TEXT, L"Le limiteur de régime agit sur la quantité injectée. Aucun cylindre n'est coupé : un PID réduit "
            L"progressivement l'injection pour ramener le régime moteur à la consigne du limiteur. Les cartographies "
            L"de réglage du PID se trouvent dans la rubrique des cartographies générales.\nUne autre cartographie "
            L"permet d'abaisser la consigne du limiteur selon le temps passé dans le limiteur course (non utilisée "
            L"pour le limiteur de départ), afin de maîtriser un dépassement du régime moteur."},
    {IDS_HELP_PERMISSION, L"Cette case autorise ou non le calculateur à utiliser le limiteur de départ. Sinon, le "
            L"limiteur est un limiteur standard, avec une seule limite. Si oui, le limiteur de départ est utilisé, "
            L"mais seulement lorsque le contacteur Course est sur ON."},
    {IDS_HELP_RPM, L"Le limiteur de départ sert à limiter la puissance au démarrage du véhicule pour éviter le "
            L"patinage des roues. Cette limite est donc en général plus basse que celle du limiteur course, qui "
            L"laisse le moteur donner toute sa puissance."},
    {IDS_HELP_LEAVE, L"La durée minimale évite de quitter le limiteur de départ lorsque le régime oscille dans le "
            L"limiteur, en y entrant et en en sortant très vite. Cette durée doit être plus longue que la période "
            L"d'oscillation.\nLa chute de régime est la baisse minimale de régime que subit le moteur au départ du "
            L"véhicule, lorsque les roues adhèrent."},
    {IDS_HELP_ENTER_BACK, L"Le seuil de régime est le régime moteur sous lequel le limiteur de départ est réarmé "
            L"lorsque la pédale d'accélérateur est relâchée (normalement, en attente du départ au ralenti).\nLe temps "
            L"d'attente en millisecondes est celui qui précède le réarmement du limiteur de départ, lorsque le "
            L"régime est sous le seuil et la pédale relâchée."},
    {IDS_HELP_ACTION_BAND, L"Cette valeur définit les bandes d'action en régime autour de la consigne du "
            L"limiteur.\nSous la consigne, elle définit le régime auquel le moteur sort du limiteur.\nAu-dessus de la "
            L"consigne, elle définit le dépassement de régime maximal avant la coupure totale de "
            L"l'injection.\nVoir la documentation pour le détail."},
};

constexpr limres::DialogTexts kTexts = {
    .limiter =
        {
            .caption = L"Configuration du limiteur de régime",
            .permissionGroup = L"Autorisation du limiteur de départ",
            .launchCheck = L"Activer le limiteur de départ",
            .rpmGroup = L"Régimes du limiteur",
            .raceLabel = L"Régime limite course",
            .launchLabel = L"Régime limite de départ",
            .leaveGroup = L"Conditions de sortie du limiteur de départ",
            .minTimeLabel = L"Durée minimale du limiteur de départ en millisecondes",
            .decayLabel = L"Chute de régime en fin de limiteur de départ",
            .enterBackGroup = L"Conditions de réarmement du limiteur de départ",
            .reinitRpmLabel = L"Seuil de régime de réarmement du limiteur de départ",
            .reinitWaitLabel = L"Temps d'attente avant réarmement du départ en millisecondes",
            .actionBandGroup = L"Bande d'action du limiteur",
            .actionBandLabel = L"Bande de régime d'action du limiteur",
            .configurationNote = L"Note de configuration",
            .noteStatic = L"Aide",
            .ok = L"OK",
            .cancel = L"Annuler",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kModule, L"PlgLimFRA", kStrings, limres::kDialogs<kTexts>,
                        std::size(limres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
