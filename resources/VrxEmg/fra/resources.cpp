// French resources of VrxEmg.
#include "common/framework_strings.h"

CALVANE_FRENCH_FRAMEWORK_RESOURCES(L"VrxEmgFRA")
