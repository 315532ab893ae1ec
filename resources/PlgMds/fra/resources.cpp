// French resources of PlgMds.
#include "common/framework_strings.h"

CALVANE_FRENCH_FRAMEWORK_RESOURCES(L"PlgMdsFRA")
