// French resources of PlgDbf.
#include "common/framework_strings.h"

CALVANE_FRENCH_FRAMEWORK_RESOURCES(L"PlgDbfFRA")
