// French resources of EtaPnl.
#include "common/framework_strings.h"

CALVANE_FRENCH_FRAMEWORK_RESOURCES(L"EtaPnlFRA")
