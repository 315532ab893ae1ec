// French resources of PlgCal: its own string table (its 17014 and 17015
// mean the reverse of the framework's, and 18100 is its report title), the
// calibration pages and the report window.
#include "cal_ids.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "cal_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The three texts shared by the motor, throttle and EGR valve pages.
#define PLGCAL_CLOSE_WARNING_FRA                                                                            \
    L"Les valeurs mini et maxi ne sont pas assez différentes :\nla précision de la valeur calibrée est faible, " \
    L"la machine risque de ne pas fonctionner correctement"
#define PLGCAL_REDO_FRA                                                                                  \
    L"\n\nPour refaire une étape, revenez avec les flèches au bouton de l'étape voulue.\nVous pouvez bien " \
    L"sûr aussi utiliser la souris."
#define PLGCAL_NO_MEASUREMENT_FRA(what)                                                                      \
    L"Le calculateur n'a fait aucune mesure sur " what L"\nAnnulez cette opération, éteignez puis rallumez le " \
    L"calculateur et recommencez\nSi le problème se reproduit, contactez Torvel"

constexpr cp::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    {IDS_BUSY, L"Cette fonction ne peut pas être exécutée\nUne autre calibration est en cours sur cette machine"},
    {IDS_CONNECTION_LOST, L"Connexion machine coupée\nCalibration interrompue"},
    {IDS_TRANSMIT_ERROR, L"Erreur de transmission finale"},
    {IDS_ACTION_ABORTED, L"Action interrompue"},
    {IDS_NOT_RECEIVED, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"},
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité des configurations de calibration interrompu.\nContactez Torvel"},
    {IDS_PED_MISSING, L"Les tensions mini et maxi n'ont pas été relevées :\nRelâchez complètement la pédale et "
                      L"enregistrez le mini,\nEnfoncez la pédale à fond et enregistrez le maxi,\nPuis Valider et "
                      L"quitter"},
    {IDS_PED_TOO_CLOSE, L"Les tensions mini et maxi doivent être différentes :\nRelâchez complètement la pédale et "
                        L"enregistrez le mini,\nEnfoncez la pédale à fond et enregistrez le maxi,\nPuis Valider et "
                        L"quitter"},
    {IDS_PED_CLOSE_WARNING, PLGCAL_CLOSE_WARNING_FRA},
    {IDS_PED_HELP, L"Relâchez d'abord complètement la pédale et appuyez sur [ESPACE].\nEnfoncez ensuite la pédale à "
                   L"fond et appuyez de nouveau sur [ESPACE].\nEnfin, appuyez sur [ESPACE] ou [ENTRÉE] pour valider "
                   L"la calibration.\nPour refaire une étape, revenez avec les flèches au bouton de l'étape voulue.\n"
                   L"Vous pouvez bien sûr aussi utiliser la souris.\n\nVALEUR DE REMPLACEMENT :\nC'est la valeur de "
                   L"pédale (de 0 à 1000) que le calculateur utilise s'il détecte une erreur de mesure du "
                   L"potentiomètre en fonctionnement.\nDans le doute, réglez-la à 0 (valeur standard)."},
    {IDS_PED_LIVE_CAPTION, L"Tension actuelle du potentiomètre de pédale"},
    {IDS_PED_MINI_CAPTION, L"Tension du potentiomètre pédale relâchée"},
    {IDS_PED_MAXI_CAPTION, L"Tension du potentiomètre pédale enfoncée"},
    {IDS_PEL_MISSING, PLGCAL_NO_MEASUREMENT_FRA(L"le moteur électrique")},
    {IDS_PEL_TOO_CLOSE, L"Le calculateur n'a pas pu commander correctement le moteur électrique\nVérifiez les "
                        L"connexions et les pièces mécaniques"},
    {IDS_PEL_CLOSE_WARNING, PLGCAL_CLOSE_WARNING_FRA},
    {IDS_PEL_HELP, L"Appuyez sur [ESPACE] pour lancer la calibration du moteur électrique. Le calculateur ouvre alors "
                   L"complètement le moteur puis le ferme, en apprenant ses positions mini et maxi.\nEnfin, appuyez "
                   L"sur [ESPACE] ou [ENTRÉE] pour valider les calibrations." PLGCAL_REDO_FRA},
    {IDS_PAP_MISSING, PLGCAL_NO_MEASUREMENT_FRA(L"le papillon motorisé")},
    {IDS_PAP_TOO_CLOSE, L"Le calculateur n'a pas pu commander correctement le papillon motorisé\nVérifiez les "
                        L"connexions et les pièces mécaniques"},
    {IDS_PAP_CLOSE_WARNING, PLGCAL_CLOSE_WARNING_FRA},
    {IDS_PAP_HELP, L"Appuyez sur [ESPACE] pour lancer la calibration du papillon motorisé. Le calculateur ferme alors "
                   L"complètement le papillon puis l'ouvre, en apprenant ses positions mini et maxi.\nEnfin, appuyez "
                   L"sur [ESPACE] ou [ENTRÉE] pour valider les calibrations." PLGCAL_REDO_FRA},
    {IDS_EGR_MISSING, PLGCAL_NO_MEASUREMENT_FRA(L"la vanne EGR")},
    {IDS_EGR_TOO_CLOSE, L"Le calculateur n'a pas pu commander correctement la vanne EGR\nVérifiez les connexions et "
                        L"les pièces mécaniques"},
    {IDS_EGR_CLOSE_WARNING, PLGCAL_CLOSE_WARNING_FRA},
    {IDS_EGR_HELP, L"Appuyez sur [ESPACE] pour lancer la calibration de la vanne EGR. Le calculateur ouvre alors "
                   L"complètement la vanne puis la ferme, en apprenant ses positions mini et maxi.\nEnfin, appuyez "
                   L"sur [ESPACE] ou [ENTRÉE] pour valider les calibrations." PLGCAL_REDO_FRA},
    {IDS_RAC_TITLE, L"Réglage du ralenti"},
    {IDS_RAC_LIVE_CAPTION, L"Position actuelle de la pédale d'accélérateur"},
    {IDS_RAC_TARGET_CAPTION, L"Consigne de position pédale au ralenti"},
    {IDS_RAC_RECORD_CAPTION, L"Analyser et enregistrer la position actuelle de la pédale"},
    {IDS_RAC_GROUP_CAPTION, L"Réglage de la position pédale"},
    {IDS_RAC_HELP, L"CONSIGNE DE RÉGIME DE RALENTI :\nCe régime de référence sert de base à la régulation du régime "
                   L"de ralenti, au retour vers le limiteur de départ et au calcul de la coupure d'injection.\n"
                   L"DÉCALAGE DE RÉGIME DE COUPURE :\nC'est l'écart de régime au-dessus de la consigne de ralenti à "
                   L"partir duquel la coupure est activée quand la pédale d'accélérateur est en position ralenti.\nPar "
                   L"exemple, avec une consigne de ralenti de 1000 tr/min et un décalage de coupure de 800 tr/min, la "
                   L"coupure d'injection est active au-dessus de 1800 tr/min pied levé.\nPOSITION PÉDALE DE RALENTI :\n"
                   L"C'est l'angle de pédale pour lequel la pédale est considérée en position ralenti.\nSi vous avez "
                   L"fait une calibration standard de la pédale avec la fonction 'Calibration pédale', cette valeur "
                   L"doit être 0.\nSi la pédale ne revient pas complètement, ou par sécurité, réglez ce seuil de pédale "
                   L"de ralenti à la valeur d'erreur de fermeture de la pédale, sinon le calculateur ne trouvera pas la "
                   L"position de ralenti (ni de coupure).\nPour le régler, saisissez-le directement ou appuyez sur le "
                   L"bouton 'Enregistrer' si la liaison avec le calculateur est active."},
    {IDS_PHA_TITLE, L"Réglage du repère de phase de l'arbre à cames d'admission"},
    {IDS_PHE_TITLE, L"Réglage du repère de phase de l'arbre à cames d'échappement"},
    {IDS_TDC_TITLE, L"Réglage de la référence du point mort haut"},
    {IDS_CURVE_NOT_KNOWN, L"Configuration de calibration du potentiomètre inconnue du calculateur : vous devez calibrer le potentiomètre"},
    {IDS_CURVE_OUTPUTS, L"Structure de table de calibration du potentiomètre inconnue : vous devez calibrer le potentiomètre"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration de calibration des potentiomètres"},
    {IDS_HELP_TDC_PHASE, L"Fixer le phasage d'injection est très utile pour régler le repère PMH.\nPhasage fixé, même "
                         L"si le calculateur sait faire plusieurs injections (pilotes, principale et post-injections), "
                         L"il n'exécute que l'injection principale.\nDe plus, vous êtes certain que le phasage "
                         L"d'injection appliqué par le calculateur est celui réglé ici, quel que soit le résultat des "
                         L"cartographies de phasage d'injection de base et de correction.\nVous pouvez ainsi vérifier à "
                         L"la lampe stroboscopique que vous obtenez exactement le bon phasage :\nvous devez obtenir ce "
                         L"phasage fixe en réglant l'angle du repère PMH."},
    {IDS_HELP_TDC_MARK, L"Approchez d'abord l'avance du repère PMH avec le curseur,\npuis affinez-la avec le réglage "
                        L"grossier,\nenfin, si besoin, utilisez le réglage fin.\nAppuyez sur OK quand le réglage est "
                        L"bon.\nLe calculateur l'enregistre et quitte le phasage fixe."},
    {IDS_HELP_INTAKE, L"Approchez d'abord l'avance du repère de phase de l'arbre à cames d'admission avec le curseur,\n"
                      L"puis affinez-la avec le réglage grossier,\nenfin, si besoin, utilisez le réglage fin.\nAppuyez "
                      L"sur OK quand le réglage est bon."},
    {IDS_HELP_EXHAUST, L"Approchez d'abord l'avance du repère de phase de l'arbre à cames d'échappement avec le "
                       L"curseur,\npuis affinez-la avec le réglage grossier,\nenfin, si besoin, utilisez le réglage "
                       L"fin.\nAppuyez sur OK quand le réglage est bon."},
};

constexpr calres::DialogTexts kTexts = {
    .pedal =
        {
            .caption = L"Calibration de l'accélérateur",
            .pedRecordMini = L"Enregistrer mini",
            .pedRecordMaxi = L"Enregistrer maxi",
            .ok = L"Valider et quitter",
            .cancel = L"Annuler",
            .pedGroup = L"Enregistrer mini, maxi, et valider",
            .pedMini = L"      ???",
            .pedMaxi = L"      ???",
            .pedNoteGroup = L"Note de calibration",
        },
    .forced =
        {
            .caption = L"Calibration du moteur électrique",
            .potRun = L"Lancer la calibration",
            .ok = L"Valider et quitter",
            .cancel = L"Annuler",
            .potGroup = L"Enregistrer mini, maxi, et valider",
            .potMinCaption = L"Tension du potentiomètre en position mini",
            .potMaxCaption = L"Tension du potentiomètre en position maxi",
            .potLiveCaption = L"Tension actuelle du potentiomètre",
            .potMin = L"      ???",
            .potMax = L"      ???",
            .potNoteGroup = L"Note de calibration",
        },
    .tickOver =
        {
            .caption = L"Machine",
            .ok = L"OK",
            .cancel = L"Annuler",
            .racRpmGroup = L"Réglage du régime",
            .racBaseLabel = L"Consigne de régime de ralenti",
            .racOffsetLabel = L"Décalage du régime de coupure au-dessus de la consigne de ralenti",
            .racPedalGroup = L"Réglage de la position papillon",
            .racTargetLabel = L"Consigne de position papillon au ralenti",
            .racLive = L"0",
            .racLiveLabel = L"Position actuelle du papillon",
            .racRecord = L"Enregistrer",
            .racRecordLabel = L"Analyser et enregistrer la position actuelle du papillon",
            .racHelpGroup = L"Aide à la configuration",
        },
    .tdc =
        {
            .caption = L"Réglage de la référence du point mort haut",
            .ok = L"OK",
            .cancel = L"Annuler",
            .tdcFixedGroup = L"Réglage du phasage d'injection fixe",
            .tdcFixed = L"???",
            .tdcFixedNote = L"Pour régler la référence du point mort haut, fixez un phasage",
            .tdcGroup = L"Avance du repère PMH du volant par rapport au PMH moteur, en degrés et fractions",
            .tdcDegreesLabel = L"Degrés",
            .tdcFractionLabel = L"et fraction de degré",
            .tdcDegrees = L"???",
            .tdcHundredths = L"???",
        },
    .intake =
        {
            .caption = L"Réglage de la référence de l'arbre à cames d'admission",
            .ok = L"OK",
            .cancel = L"Annuler",
            .phaGroup = L"Avance du repère de l'arbre à cames d'admission par rapport à la référence de phase, en "
                L"degrés et fractions",
            .phaFractionLabel = L"et fraction de degré",
            .phaDegrees = L"???",
            .phaHundredths = L"???",
            .phaDegreesLabel = L"Degrés",
        },
    .exhaust =
        {
            .caption = L"Réglage de la référence de l'arbre à cames d'échappement",
            .ok = L"OK",
            .cancel = L"Annuler",
            .pheGroup = L"Avance du repère de l'arbre à cames d'échappement par rapport à la référence de phase, en "
                L"degrés et fractions",
            .pheFractionLabel = L"et fraction de degré",
            .pheDegrees = L"???",
            .pheHundredths = L"???",
            .pheDegreesLabel = L"Degrés",
        },
    .report = &cr::kReportFrench,
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgCalFRA", kFrenchStrings, calres::kDialogs<kTexts>,
                        std::size(calres::kDialogs<kTexts>), nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
