// French resources of PlgSen.
#include "common/framework_strings.h"

CALVANE_FRENCH_FRAMEWORK_RESOURCES(L"PlgSenFRA")
