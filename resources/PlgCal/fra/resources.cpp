// French resources of PlgCal: its own string table (its 17014 and 17015
// mean the reverse of the framework's, and 18100 is its report title).
#include "cal_texts.h"
#include "common/framework_strings.h"

namespace {

constexpr ::calvane::platform::StringResource kFrenchStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    {IDS_BUSY, L"Cette fonction ne peut pas être exécutée\nUne autre calibration est en cours sur cette machine"},
    {IDS_CONNECTION_LOST, L"Connexion machine coupée\nCalibration interrompue"},
    {IDS_TRANSMIT_ERROR, L"Erreur de transmission finale"},
    {IDS_ACTION_ABORTED, L"Action interrompue"},
    {IDS_NOT_RECEIVED, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"},
    {IDS_MAJOR_ERROR, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nContrôle d'homogénéité des configurations de calibration interrompu.\nContactez Torvel"},
    {IDS_PED_MISSING, PLGCAL_TEXT(IDS_PED_MISSING)},
    {IDS_PED_TOO_CLOSE, PLGCAL_TEXT(IDS_PED_TOO_CLOSE)},
    {IDS_PED_CLOSE_WARNING, PLGCAL_TEXT(IDS_PED_CLOSE_WARNING)},
    {IDS_PED_HELP, PLGCAL_TEXT(IDS_PED_HELP)},
    {IDS_PED_LIVE_CAPTION, L"Tension actuelle du potentiomètre de pédale"},
    {IDS_PED_MINI_CAPTION, L"Tension du potentiomètre pédale relâchée"},
    {IDS_PED_MAXI_CAPTION, L"Tension du potentiomètre pédale enfoncée"},
    {IDS_PEL_MISSING, PLGCAL_TEXT(IDS_PEL_MISSING)},
    {IDS_PEL_TOO_CLOSE, PLGCAL_TEXT(IDS_PEL_TOO_CLOSE)},
    {IDS_PEL_CLOSE_WARNING, PLGCAL_TEXT(IDS_PEL_CLOSE_WARNING)},
    {IDS_PEL_HELP, PLGCAL_TEXT(IDS_PEL_HELP)},
    {IDS_PAP_MISSING, PLGCAL_TEXT(IDS_PAP_MISSING)},
    {IDS_PAP_TOO_CLOSE, PLGCAL_TEXT(IDS_PAP_TOO_CLOSE)},
    {IDS_PAP_CLOSE_WARNING, PLGCAL_TEXT(IDS_PAP_CLOSE_WARNING)},
    {IDS_PAP_HELP, PLGCAL_TEXT(IDS_PAP_HELP)},
    {IDS_EGR_MISSING, PLGCAL_TEXT(IDS_EGR_MISSING)},
    {IDS_EGR_TOO_CLOSE, PLGCAL_TEXT(IDS_EGR_TOO_CLOSE)},
    {IDS_EGR_CLOSE_WARNING, PLGCAL_TEXT(IDS_EGR_CLOSE_WARNING)},
    {IDS_EGR_HELP, PLGCAL_TEXT(IDS_EGR_HELP)},
    {IDS_RAC_TITLE, L"Réglage du ralenti"},
    {IDS_RAC_LIVE_CAPTION, L"Position actuelle de la pédale d'accélérateur"},
    {IDS_RAC_TARGET_CAPTION, L"Consigne de position pédale au ralenti"},
    {IDS_RAC_RECORD_CAPTION, L"Analyser et enregistrer la position actuelle de la pédale"},
    {IDS_RAC_GROUP_CAPTION, L"Réglage de la position pédale"},
    {IDS_RAC_HELP, PLGCAL_TEXT(IDS_RAC_HELP)},
    {IDS_PHA_TITLE, L"Réglage du repère de phase de l'arbre à cames d'admission"},
    {IDS_PHE_TITLE, L"Réglage du repère de phase de l'arbre à cames d'échappement"},
    {IDS_TDC_TITLE, L"Réglage de la référence du point mort haut"},
    {IDS_CURVE_NOT_KNOWN, L"Configuration de calibration du potentiomètre inconnue du calculateur : vous devez calibrer le potentiomètre"},
    {IDS_CURVE_OUTPUTS, L"Structure de table de calibration du potentiomètre inconnue : vous devez calibrer le potentiomètre"},
    {IDS_REPORT_TITLE, L"Erreurs de configuration de calibration des potentiomètres"},
    {IDS_HELP_TDC_PHASE, PLGCAL_TEXT(IDS_HELP_TDC_PHASE)},
    {IDS_HELP_TDC_MARK, PLGCAL_TEXT(IDS_HELP_TDC_MARK)},
    {IDS_HELP_INTAKE, PLGCAL_TEXT(IDS_HELP_INTAKE)},
    {IDS_HELP_EXHAUST, PLGCAL_TEXT(IDS_HELP_EXHAUST)},
};
CALVANE_RESOURCE_MODULE(kFrenchModule, L"PlgCalFRA", kFrenchStrings, nullptr, 0, nullptr);

}  // namespace

CALVANE_DEFINE_RESOURCES(kFrenchModule)
