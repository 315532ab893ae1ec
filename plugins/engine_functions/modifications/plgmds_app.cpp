// The supplementary modifications plug-in: application object, handshake
// and exports.
#include "calvane/framework/exports.h"
#include "mds_setting.h"

CALVANE_PLUGIN(CPlgMdsApp, plgmds::CMdsInstance, PLGMDS100)

CALVANE_SETTING_EXPORTS_CORE(MDS)
CALVANE_SETTING_EXPORT(VAL, MDS)
CALVANE_HANDLER_EXPORT(TITSETMDS, plgmds::CMdsInstance, UpdateGroupTitles)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETMDS)
CALVANE_EXPORT_ALIAS(CONSETMDS, TIMSETMDS);
CALVANE_EXPORT_ALIAS(DECSETMDS, TIMSETMDS);
