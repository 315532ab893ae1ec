// French resources of PlgCal: its own string table (its 17014 and 17015
// mean the reverse of the framework's, and 18100 is its report title), the
// calibration pages and the report window.
#include "cal_ids.h"
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;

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

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kLabel = kVisible;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kDefault = kButton | calvane::resources::kBsDefPushButton;
constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kSpin = kVisible;
constexpr uint32_t kSlider = kVisible | cp::WS_TABSTOP | 0x1u;  // TBS_AUTOTICKS
constexpr uint32_t kModal = calvane::resources::kWsPopup | calvane::resources::kWsCaption |
                            calvane::resources::kWsSysMenu | calvane::resources::kDsModalFrame |
                            calvane::resources::kDsSetFont;
constexpr uint32_t kModeless = kModal;  // shown by the page once created

constexpr cp::DialogControl kPedalControls[] = {
    {IDC_PED_RECORD_MINI, L"Button", L"Enregistrer mini", kButton, 14, 20, 70, 14},
    {IDC_PED_RECORD_MAXI, L"Button", L"Enregistrer maxi", kButton, 14, 40, 70, 14},
    {1, L"Button", L"Valider et quitter", kDefault, 14, 60, 70, 14},
    {2, L"Button", L"Annuler", kButton, 14, 80, 70, 14},
    {IDC_PED_GROUP, L"Button", L"Enregistrer mini, maxi, et valider", kGroup, 7, 7, 230, 95},
    {IDC_PED_LIVE_CAPTION, L"Static", L"", kLabel, 95, 20, 90, 8},
    {IDC_PED_MINI_CAPTION, L"Static", L"", kLabel, 95, 40, 90, 8},
    {IDC_PED_MAXI_CAPTION, L"Static", L"", kLabel, 95, 60, 90, 8},
    {IDC_PED_LIVE, L"Static", L"", kLabel, 190, 20, 40, 8},
    {IDC_PED_MINI, L"Static", L"      ???", kLabel, 190, 40, 40, 8},
    {IDC_PED_MAXI, L"Static", L"      ???", kLabel, 190, 60, 40, 8},
    {IDC_PED_NOTE_GROUP, L"Button", L"Note de calibration", kGroup, 7, 105, 230, 120},
    {IDC_PED_NOTE, L"Static", L"", kLabel, 14, 117, 216, 100},
};

constexpr cp::DialogControl kForcedControls[] = {
    {IDC_POT_RUN, L"Button", L"Lancer la calibration", kButton, 14, 20, 70, 14},
    {1, L"Button", L"Valider et quitter", kDefault, 14, 40, 70, 14},
    {2, L"Button", L"Annuler", kButton, 14, 60, 70, 14},
    {IDC_POT_GROUP, L"Button", L"Enregistrer mini, maxi, et valider", kGroup, 7, 7, 230, 75},
    {IDC_POT_MIN_CAPTION, L"Static", L"Tension du potentiomètre en position mini", kLabel, 95, 40, 90, 8},
    {IDC_POT_MAX_CAPTION, L"Static", L"Tension du potentiomètre en position maxi", kLabel, 95, 60, 90, 8},
    {IDC_POT_LIVE_CAPTION, L"Static", L"Tension actuelle du potentiomètre", kLabel, 95, 20, 90, 8},
    {IDC_POT_LIVE, L"Static", L"", kLabel, 190, 20, 40, 8},
    {IDC_POT_MIN, L"Static", L"      ???", kLabel, 190, 40, 40, 8},
    {IDC_POT_MAX, L"Static", L"      ???", kLabel, 190, 60, 40, 8},
    {IDC_POT_NOTE_GROUP, L"Button", L"Note de calibration", kGroup, 7, 85, 230, 80},
    {IDC_POT_NOTE, L"Static", L"", kLabel, 14, 97, 216, 60},
};

constexpr cp::DialogControl kTickOverControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 230, 50, 14},
    {2, L"Button", L"Annuler", kButton, 130, 230, 50, 14},
    {IDC_RAC_RPM_GROUP, L"Button", L"Réglage du régime", kGroup, 7, 7, 230, 45},
    {IDC_RAC_BASE, L"Edit", L"", kEdit, 170, 18, 50, 12},
    {IDC_RAC_BASE_LABEL, L"Static", L"Consigne de régime de ralenti", kLabel, 14, 20, 150, 8},
    {IDC_RAC_OFFSET, L"Edit", L"", kEdit, 170, 34, 50, 12},
    {IDC_RAC_OFFSET_LABEL, L"Static", L"Décalage du régime de coupure au-dessus de la consigne de ralenti", kLabel, 14,
     36, 150, 8},
    {IDC_RAC_PEDAL_GROUP, L"Button", L"Réglage de la position papillon", kGroup, 7, 55, 230, 70},
    {IDC_RAC_TARGET, L"Edit", L"", kEdit, 170, 66, 50, 12},
    {IDC_RAC_TARGET_LABEL, L"Static", L"Consigne de position papillon au ralenti", kLabel, 14, 68, 150, 8},
    {IDC_RAC_LIVE, L"Static", L"0", kLabel, 170, 84, 50, 8},
    {IDC_RAC_LIVE_LABEL, L"Static", L"Position actuelle du papillon", kLabel, 14, 84, 150, 8},
    {IDC_RAC_RECORD, L"Button", L"Enregistrer", kButton, 170, 98, 50, 14},
    {IDC_RAC_RECORD_LABEL, L"Static", L"Analyser et enregistrer la position actuelle du papillon", kLabel, 14, 100, 150,
     8},
    {IDC_RAC_PROGRESS, L"msctls_progress32", L"", kVisible, 14, 114, 206, 8},
    {IDC_RAC_HELP_GROUP, L"Button", L"Aide à la configuration", kGroup, 7, 128, 230, 95},
    {IDC_RAC_HELP, L"Static", L"", kLabel, 14, 140, 216, 80},
};

constexpr cp::DialogControl kTdcControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 150, 50, 14},
    {2, L"Button", L"Annuler", kButton, 130, 150, 50, 14},
    {IDC_TDC_FIXED_GROUP, L"Button", L"Réglage du phasage d'injection fixe", kGroup, 7, 7, 230, 40},
    {IDC_TDC_FIXED_SPIN, L"msctls_updown32", L"", kSpin, 200, 18, 10, 14},
    {IDC_TDC_FIXED, L"Static", L"???", kLabel, 160, 20, 35, 8},
    {IDC_TDC_FIXED_NOTE, L"Static", L"Pour régler la référence du point mort haut, fixez un phasage", kLabel, 14, 20,
     140, 20},
    {IDC_TDC_GROUP, L"Button", L"Avance du repère PMH du volant par rapport au PMH moteur, en degrés et fractions",
     kGroup, 7, 50, 230, 90},
    {IDC_TDC_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 62, 216, 20},
    {IDC_TDC_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 95, 10, 14},
    {IDC_TDC_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 95, 10, 14},
    {IDC_TDC_DEGREES_LABEL, L"Static", L"Degrés", kLabel, 75, 97, 30, 8},
    {IDC_TDC_FRACTION_LABEL, L"Static", L"et fraction de degré", kLabel, 175, 97, 55, 8},
    {IDC_TDC_DEGREES, L"Static", L"???", kLabel, 20, 97, 35, 8},
    {IDC_TDC_HUNDREDTHS, L"Static", L"???", kLabel, 120, 97, 35, 8},
};

constexpr cp::DialogControl kIntakeControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 110, 50, 14},
    {2, L"Button", L"Annuler", kButton, 130, 110, 50, 14},
    {IDC_PHA_GROUP, L"Button",
     L"Avance du repère de l'arbre à cames d'admission par rapport à la référence de phase, en degrés et fractions",
     kGroup, 7, 7, 230, 90},
    {IDC_PHA_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 19, 216, 20},
    {IDC_PHA_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 52, 10, 14},
    {IDC_PHA_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 52, 10, 14},
    {IDC_PHA_FRACTION_LABEL, L"Static", L"et fraction de degré", kLabel, 175, 54, 55, 8},
    {IDC_PHA_DEGREES, L"Static", L"???", kLabel, 20, 54, 35, 8},
    {IDC_PHA_HUNDREDTHS, L"Static", L"???", kLabel, 120, 54, 35, 8},
    {IDC_PHA_DEGREES_LABEL, L"Static", L"Degrés", kLabel, 75, 54, 30, 8},
};

constexpr cp::DialogControl kExhaustControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 110, 50, 14},
    {2, L"Button", L"Annuler", kButton, 130, 110, 50, 14},
    {IDC_PHE_GROUP, L"Button",
     L"Avance du repère de l'arbre à cames d'échappement par rapport à la référence de phase, en degrés et fractions",
     kGroup, 7, 7, 230, 90},
    {IDC_PHE_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 19, 216, 20},
    {IDC_PHE_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 52, 10, 14},
    {IDC_PHE_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 52, 10, 14},
    {IDC_PHE_FRACTION_LABEL, L"Static", L"et fraction de degré", kLabel, 175, 54, 55, 8},
    {IDC_PHE_DEGREES, L"Static", L"???", kLabel, 20, 54, 35, 8},
    {IDC_PHE_HUNDREDTHS, L"Static", L"???", kLabel, 120, 54, 35, 8},
    {IDC_PHE_DEGREES_LABEL, L"Static", L"Degrés", kLabel, 75, 54, 30, 8},
};

constexpr cp::DialogTemplate kFrenchDialogs[] = {
    {IDD_CAL_PEDAL, L"Calibration de l'accélérateur", kModal, kPedalControls, std::size(kPedalControls)},
    {IDD_CAL_TDC, L"Réglage de la référence du point mort haut", kModeless, kTdcControls, std::size(kTdcControls)},
    {IDD_CAL_TICKOVER, L"Machine", kModal, kTickOverControls, std::size(kTickOverControls)},
    {IDD_CAL_INTAKE, L"Réglage de la référence de l'arbre à cames d'admission", kModeless, kIntakeControls,
     std::size(kIntakeControls)},
    {IDD_CAL_EXHAUST, L"Réglage de la référence de l'arbre à cames d'échappement", kModeless, kExhaustControls,
     std::size(kExhaustControls)},
    CALVANE_REPORT_TEMPLATE_ENABLED_FRA(IDD_CAL_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    {IDD_CAL_FORCED, L"Calibration du moteur électrique", kModal, kForcedControls, std::size(kForcedControls)},
};

CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgCalFRA", kFrenchStrings, kFrenchDialogs, std::size(kFrenchDialogs),
                        nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
