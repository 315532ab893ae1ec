// French resources of PlgCal.
#include "common/framework_strings.h"

CALVANE_FRENCH_FRAMEWORK_RESOURCES(L"PlgCalFRA")
