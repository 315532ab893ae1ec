// The framework's texts, carried under the same ids by every plug-in, and
// the pieces from which a plug-in's resource module is put together.
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"

// Action errors at base .. base + 6 (17000 in every plug-in but the state
// formatter plug-in, which keeps them at 30000).
#define CALVANE_ACTION_ERRORS(base)                                \
    {(base) + 0, L"Action canceled\nUnknown error"},               \
    {(base) + 1, L"Action canceled\nCalvane internal error"},      \
    {(base) + 2, L"Action canceled\nDll data error"},              \
    {(base) + 3, L"Action canceled\nDll target error"},            \
    {(base) + 4, L"Action canceled\nDll action error"},            \
    {(base) + 5, L"Action canceled\nAcces rights too low"},        \
    {(base) + 6, L"Action canceled\nDll transfert error"}

#define CALVANE_ACTION_ERRORS_FRA(base)                                 \
    {(base) + 0, L"Action annulée\nErreur inconnue"},                   \
    {(base) + 1, L"Action annulée\nErreur interne de Calvane"},         \
    {(base) + 2, L"Action annulée\nErreur de données de la Dll"},       \
    {(base) + 3, L"Action annulée\nErreur de cible de la Dll"},         \
    {(base) + 4, L"Action annulée\nErreur d'action de la Dll"},         \
    {(base) + 5, L"Action annulée\nDroits d'accès insuffisants"},       \
    {(base) + 6, L"Action annulée\nErreur de transfert de la Dll"}

// The framework's and the platform's own texts, under the same ids in every
// library: the first line of the box of an export that failed (17007; the
// box ends with the library's 17013) and the number-entry prompts of the
// dialog data exchange (61440 to 61442).
#define CALVANE_OWN_TEXTS                                             \
    {17007, L"Internal error of the plug-in"},                        \
    {61440, L"Enter an integer."},                                    \
    {61441, L"Please enter an integer between %1 and %2."},           \
    {61442, L"Please enter a positive integer."}

#define CALVANE_OWN_TEXTS_FRA                                         \
    {17007, L"Erreur interne du plug-in"},                            \
    {61440, L"Entrez un nombre entier."},                             \
    {61441, L"Entrez un nombre entier compris entre %1 et %2."},      \
    {61442, L"Entrez un nombre entier positif."}

// The refusal and session texts from 17010, in each plug-in's wording.
#define CALVANE_TEXT_17010_ACTION L"This function can not be executed\nAn other action is running on this machine"
#define CALVANE_TEXT_17010_CALIBRATION \
    L"This function can not be executed\nAn other calibration is running on this machine"
#define CALVANE_TEXT_17011_ACTION L"Machine connection switch off\nAction aborted"
#define CALVANE_TEXT_17011_CALIBRATION L"Machine connection switch off\nCalibration aborted"
#define CALVANE_TEXT_17015_COMMAND \
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand table format unknown\nAction canceled"
#define CALVANE_TEXT_17015_CONFIG \
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nConfig table format unknown\nAction canceled"
#define CALVANE_TEXT_17015_COMMAND_FORMAT \
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand format unknown\nAction canceled"
#define CALVANE_TEXT_17016_HAS \
    L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"
#define CALVANE_TEXT_17016_HAVE \
    L"The data to be tuned have not been received from the machine\n\nThe setting can not be done yet"

#define CALVANE_SESSION_TEXTS(t17010, t17011, t17015, t17016) \
    {17010, t17010},                                          \
    {17011, t17011},                                          \
    {17012, L"Final transmission error"},                     \
    {17013, L"Action aborted"},                               \
    {17015, t17015},                                          \
    {17016, t17016}

#define CALVANE_SESSION_TEXTS_FRA                                                                        \
    {17010, L"Cette fonction ne peut pas être exécutée\nUne autre action est en cours sur cette machine"}, \
    {17011, L"Connexion machine coupée\nAction interrompue"},                                             \
    {17012, L"Erreur de transmission finale"},                                                           \
    {17013, L"Action interrompue"},                                                                      \
    {17015, L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\n"             \
            L"Format de table inconnu\nAction annulée"},                                                 \
    {17016, L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"}

// The same texts in French, in each plug-in's wording.
#define CALVANE_TEXT_17010_ACTION_FRA \
    L"Cette fonction ne peut pas être exécutée\nUne autre action est en cours sur cette machine"
#define CALVANE_TEXT_17010_CALIBRATION_FRA \
    L"Cette fonction ne peut pas être exécutée\nUne autre calibration est en cours sur cette machine"
#define CALVANE_TEXT_17011_ACTION_FRA L"Connexion machine coupée\nAction interrompue"
#define CALVANE_TEXT_17011_CALIBRATION_FRA L"Connexion machine coupée\nCalibration interrompue"
#define CALVANE_TEXT_17015_COMMAND_FRA \
    L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nFormat de table de commande inconnu\nAction annulée"
#define CALVANE_TEXT_17015_CONFIG_FRA \
    L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nFormat de table de configuration inconnu\nAction annulée"
#define CALVANE_TEXT_17015_COMMAND_FORMAT_FRA \
    L"ERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni sauvegardé :\nFormat de commande inconnu\nAction annulée"
#define CALVANE_TEXT_17016_FRA \
    L"Les données à régler n'ont pas été reçues de la machine\n\nLe réglage ne peut pas encore être fait"

#define CALVANE_SESSION_TEXTS_FRA_OF(t17010, t17011, t17015) \
    {17010, t17010},                                        \
    {17011, t17011},                                        \
    {17012, L"Erreur de transmission finale"},              \
    {17013, L"Action interrompue"},                         \
    {17015, t17015},                                        \
    {17016, CALVANE_TEXT_17016_FRA}

// Machine reset texts.
#define CALVANE_RESET_TEXTS                                                                                \
    {18100, L"Machine reset failed\nSorry, you have to switch off machine by hand"},                       \
    {18101, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"}, \
    {18102, L"The machine must be switched off and engine stopped to activate this configuration"}

#define CALVANE_RESET_TEXTS_FRA                                                                                \
    {18100, L"La réinitialisation de la machine a échoué\nVous devez éteindre la machine à la main"},          \
    {18101, L"La machine doit être réinitialisée pour activer cette configuration\nVoulez-vous que Calvane le fasse maintenant ?"}, \
    {18102, L"La machine doit être éteinte et le moteur arrêté pour activer cette configuration"}

// Version information: the plug-ins declare English (1033) with code page 1252.
#define CALVANE_VERSION_INFO(var, a, b, c, d)                                                     \
    constexpr uint16_t var##Translation[] = {1033, 1252};                                        \
    constexpr ::calvane::platform::VersionInfo var{                                              \
        ((a) << 16) | (b), ((c) << 16) | (d), ((a) << 16) | (b), ((c) << 16) | (d), var##Translation, 2}

// The resource module of a library from its string table, its dialog
// templates (or nullptr, 0) and its version information (or nullptr).
// The string table is sorted by id at compile time, so that a string is
// found by halving it.
#define CALVANE_RESOURCE_MODULE(var, name, strings, dialogs, dialogCount, version)                    \
    constexpr auto var##_sorted = ::calvane::platform::SortedById(strings);                          \
    constexpr ::calvane::platform::ResourceModule var {                                              \
        name, var##_sorted.data(), var##_sorted.size(), dialogs, dialogCount, version, true          \
    }

// The French resource library of a plug-in that has no French texts of its
// own beyond the framework's.
#define CALVANE_FRENCH_FRAMEWORK_RESOURCES(name)                                                  \
    namespace {                                                                                   \
    constexpr ::calvane::platform::StringResource kFrenchStrings[] = {                            \
        CALVANE_ACTION_ERRORS_FRA(17000), CALVANE_SESSION_TEXTS_FRA, CALVANE_RESET_TEXTS_FRA,     \
        CALVANE_OWN_TEXTS_FRA};                                                                   \
    CALVANE_RESOURCE_MODULE(kFrenchModule, name, kFrenchStrings, nullptr, 0, nullptr);            \
    }                                                                                             \
    CALVANE_DEFINE_RESOURCES(kFrenchModule)
