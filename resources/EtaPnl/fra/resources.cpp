// French resources of EtaPnl. The display never resets the machine, and its
// own labels use the ids of the reset texts (18100 to 18103), so these are
// left out here as in the English table.
#include "common/framework_strings.h"
#include "eta_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS_FRA(17000),
    CALVANE_OWN_TEXTS_FRA,
    CALVANE_SESSION_TEXTS_FRA_OF(CALVANE_TEXT_17010_ACTION_FRA, CALVANE_TEXT_17011_CALIBRATION_FRA,
                                 CALVANE_TEXT_17015_COMMAND_FRA),
    {IDS_CONFIG_TITLE, L"Configuration de la machine"},
    {IDS_CYLINDERS, L"Nombre de cylindres"},
    {IDS_CYLINDER_ANGLE, L"Angle entre le 1er et le 2e cylindre"},
    {IDS_FLYWHEEL_TYPE, L"Type de volant"},
    {IDS_TEETH_ALL_SAME, L"dents toutes identiques"},
    {IDS_TEETH, L"dents"},
    {IDS_PHASE_TYPE, L"Type de phase arbre à cames"},
    {IDS_PHASE_UNKNOWN, L"Type inconnu"},
    {IDS_PHASE_NOT_USED, L"Phase non utilisée ou absente"},
    {17232, L"Repère sur état des dents"},
    {17233, L"Repère sur un tour vilebrequin vide"},
    {17234, L"Repère sur dents régulières"},
    {17235, L"Repère sur une dent manquante"},
    {17236, L"Repère sur une dent supplémentaire"},
    {IDS_PHASE_DYNAMIC, L"Repère par recherche dynamique"},
    {IDS_CAMSHAFT_TOOTH, L"dent d'arbre à cames"},
    {IDS_CAMSHAFT_TEETH, L"dents d'arbre à cames"},
    {IDS_MAX_ENGINE_ROUNDS, L"tours moteur au maximum"},
    {IDS_TDC_ADVANCE, L"Avance au point mort haut"},
    {IDS_LOAD_CALCULATION, L"Calcul de la charge"},
    {IDS_LOAD_PRESSURE, L"Pression d'admission / régime"},
    {IDS_LOAD_AIRFLOW, L"Débitmètre d'air / régime"},
    {IDS_LOAD_THROTTLE, L"Angle papillon / régime"},
    {IDS_FLY_BY_WIRE, L"un papillon motorisé"},
    {IDS_NO_TURBO, L"Sans turbocompresseur"},
    {IDS_ONE_TURBO, L"Un turbo"},
    {IDS_ONE_TURBO_RPM, L"Un turbo avec mesure de régime"},
    {IDS_TWIN_TURBOS, L"Deux turbos jumelés"},
    {IDS_TWIN_TURBOS_RPM, L"Deux turbos jumelés avec mesures de régime"},
    {IDS_BASE_TURBO, L"Un turbo de base"},
    {IDS_BASE_TURBO_RPM, L"Un turbo de base avec mesure de régime"},
    {IDS_SEQUENTIAL_TURBO, L"Un turbo séquentiel"},
    {IDS_SEQUENTIAL_TURBO_RPM, L"Un turbo séquentiel avec mesure de régime"},
    {IDS_BANG_BANG_ENABLED, L"Bang-bang activé"},
    {IDS_BANG_BANG_DISABLED, L"Bang-bang désactivé"},
    {IDS_SYNC_TEST_RPM, L"Régime minimal du test de perte de synchronisation"},
    {IDS_REGENERATION, L"Calculs de régénération FAP activés"},
    {IDS_REV_COUNTER_PULSES, L"Impulsions compte-tours par cycle moteur"},
    {IDS_SENSOR_INDUCTIVE, L"Inductif"},
    {IDS_SENSOR_HALL, L"Effet Hall"},
    {IDS_GEARBOX_SEQUENTIAL, L"Boîte de vitesses séquentielle"},
    {IDS_GEARBOX_ROBOTIZED, L"Boîte de vitesses robotisée"},
    {IDS_GEARS, L"rapport(s)"},
    {IDS_SWITCH_ANALOG, L"Contacteur analogique"},
    {IDS_SWITCH_ON_OFF, L"Contacteur tout ou rien"},
    {IDS_INJECTORS, L"Injecteurs"},
    {IDS_INJECTORS_NOT_SELECTED, L"Configuration non choisie"},
    {IDS_FUEL_PRESSURE_MANAGEMENT, L"Régulation de la pression carburant"},
    {IDS_FUEL_PRESSURE_FOLLOWING, L"Suivi de la pression carburant"},
    {IDS_INTAKE_CAMSHAFT_BANK_1, L"Gestion du calage de l'arbre à cames d'admission du banc de cylindres 1"},
    {IDS_INTAKE_CAMSHAFT_BANK_2, L"Gestion du calage de l'arbre à cames d'admission du banc de cylindres 2"},
    {IDS_EXHAUST_CAMSHAFT_BANK_1, L"Gestion du calage de l'arbre à cames d'échappement du banc de cylindres 1"},
    {IDS_EXHAUST_CAMSHAFT_BANK_2, L"Gestion du calage de l'arbre à cames d'échappement du banc de cylindres 2"},
    {IDS_TUNING_TITLE, L"Configuration du réglage"},
    {IDS_COLUMN_NAME, L"Nom"},
    {IDS_COLUMN_TYPE, L"Type"},
    {IDS_COLUMN_COMMENT, L"Commentaire"},
    {18220, L"Cartographie"},
    {18221, L"Variable"},
    {IDS_LIMITER_TYPE, L"Type de limiteur de régime moteur"},
    {IDS_LIMITER_MOVE_OFF, L"Avec limiteur de départ"},
    {IDS_LIMITER_STANDARD, L"Limiteur standard (sans limiteur de départ)"},
    {IDS_COMMAND_NOT_USED, L"Commande non utilisée ou partie négative d'une commande double"},
    {IDS_COMMAND_ON_OFF, L"Commande tout ou rien à état fixe"},
    {20101, L"Commande tout ou rien programmable"},
    {20102, L"Commande tout ou rien de pompe basse pression carburant FISA"},
    {20103, L"Commande tout ou rien des bougies de préchauffage diesel"},
    {IDS_COMMAND_ON_OFF_TWIN, L"Sortie positive de commande double tout ou rien programmable"},
    {IDS_COMMAND_PWM, L"Commande RCO programmable"},
    {20301, L"Commande RCO logicielle programmable"},
    {20302, L"Commande RCO d'arbre à cames d'admission (banc 1)"},
    {20303, L"Commande RCO d'arbre à cames d'admission (banc 2)"},
    {20304, L"Commande RCO d'arbre à cames d'échappement (banc 1)"},
    {20305, L"Commande RCO d'arbre à cames d'échappement (banc 2)"},
    {20306, L"Commande RCO de pression carburant (débit)"},
    {20307, L"Commande RCO de pression turbo (banc 1)"},
    {20308, L"Commande RCO de pression turbo (banc 2)"},
    {20309, L"Commande RCO de pression turbo (séquentiel)"},
    {20310, L"Commande RCO de pression carburant (fuite de rampe)"},
    {20311, L"Commande RCO de vanne EGR"},
    {20312, L"Commande RCO des bougies de préchauffage diesel"},
    {IDS_COMMAND_PWM_TWIN, L"Sortie positive de commande double RCO programmable"},
    {20401, L"Sortie positive de commande double RCO de vanne proportionnelle"},
    {20402, L"Sortie positive de commande double RCO de pression carburant (débit)"},
    {20403, L"Sortie positive de commande double RCO d'arbre à cames d'admission (banc 1)"},
    {20404, L"Sortie positive de commande double RCO d'arbre à cames d'admission (banc 2)"},
    {20405, L"Sortie positive de commande double RCO d'arbre à cames d'échappement (banc 1)"},
    {20406, L"Sortie positive de commande double RCO d'arbre à cames d'échappement (banc 2)"},
    {20407, L"Sortie positive de commande double de vanne proportionnelle de ralenti"},
    {20408, L"Sortie positive synchrone de commande double RCO de papillon motorisé (banc 1)"},
    {20409, L"Sortie positive synchrone de commande double RCO de papillon motorisé (banc 2)"},
    {20410, L"Sortie positive synchrone de commande double RCO de moteur électrique de positionnement (moteur 1)"},
    {20411, L"Sortie positive synchrone de commande double RCO de moteur électrique de positionnement (moteur 2)"},
    {IDS_COMMAND_ANGULAR, L"Commande angulaire programmable"},
    {20501, L"Commande de compte-tours"},
    {IDS_COMMAND_ANGULAR_TWIN, L"Sortie positive de commande double angulaire programmable"},
    {IDS_COMMAND_SYNCHRONOUS, L"Commande programmable synchrone moteur"},
    {20701, L"Commande synchrone moteur de pression carburant (débit)"},
    {21408, L"Sortie positive asynchrone de commande double RCO de papillon motorisé (banc 1)"},
    {21409, L"Sortie positive asynchrone de commande double RCO de papillon motorisé (banc 2)"},
    {21410, L"Sortie positive asynchrone de commande double RCO de moteur électrique de positionnement (moteur 1)"},
    {21411, L"Sortie positive asynchrone de commande double RCO de moteur électrique de positionnement (moteur 2)"},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP | 0x1u;  // BS_DEFPUSHBUTTON
// Border, single selection, selection always shown.
constexpr uint32_t kList = kVisible | cp::WS_TABSTOP | 0x00800000u | cp::LVS_REPORT | 0x4u | 0x8u;

constexpr cp::DialogControl kConfigurationControls[] = {
    {1073, L"Button", L"Configuration du moteur", kGroup, 7, 7, 366, 226},
    {IDC_CONFIGURATION_LIST, L"SysListView32", L"", kList | 0x4000u | 0x8000u, 14, 18, 352, 208},
    {1, L"Button", L"OK", kButton, 165, 238, 50, 14},
};

constexpr cp::DialogControl kTuningControls[] = {
    {1075, L"Button", L"Données de réglage", kGroup, 7, 7, 366, 226},
    {IDC_TUNING_LIST, L"SysListView32", L"", kList | 0x8000u, 14, 18, 352, 208},
    {1, L"Button", L"OK", kButton, 165, 238, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, L"Machine", 0, kConfigurationControls, std::size(kConfigurationControls)},
    {IDD_TUNING, L"Machine", 0, kTuningControls, std::size(kTuningControls)},
};

CALVANE_RESOURCE_MODULE(kModule, L"EtaPnlFRA", kStrings, kDialogs, std::size(kDialogs), nullptr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
