// French resources of PlgFfl.
#include "common/framework_strings.h"

CALVANE_FRENCH_FRAMEWORK_RESOURCES(L"PlgFflFRA")
