// The guided engine calibrations plug-in: application object and exports.
#include "cal_setting.h"
#include "calvane/framework/exports.h"

using plgcal::CCalInstance;
using plgcal::MarkPage;
using plgcal::PotPage;

CALVANE_PLUGIN(CPlgCalApp, CCalInstance, PLGCAL100)

// The setting.
CALVANE_SETTING_EXPORT(RUN, CAL)
CALVANE_SETTING_EXPORT(CLS, CAL)
CALVANE_SETTING_EXPORT(SAV, CAL)
CALVANE_SETTING_EXPORT(VAL, CAL)
CALVANE_SETTING_EXPORT(SEN, CAL)
CALVANE_SETTING_EXPORT(TIM, CAL)
CALVANE_HANDLER_EXPORT(CMDSETCAL, CCalInstance, OnCommandListChanged)
CALVANE_EMPTY_EXPORT(CONSETCAL)
CALVANE_HANDLER_EXPORT(DECSETCAL, CCalInstance, OnConnectionLost)

// The pages. A page's begin on a slot without a setting object ends its
// action at once, as a begin that failed inside does.

// The potentiometer pages.
#define PLGCAL_POT_EXPORTS(area, page)                                                         \
    CALVANE_BEGIN_HANDLER_EXPORT(DEBSET##area, CCalInstance, DebPot<PotPage::page>)            \
    CALVANE_RESET_HANDLER_EXPORT(RSTSET##area, CCalInstance, RstPot<PotPage::page>)            \
    CALVANE_HANDLER_EXPORT(FEMSET##area, CCalInstance, FemPot<PotPage::page>)                  \
    CALVANE_HANDLER_EXPORT(ERRSET##area, CCalInstance, ErrPot<PotPage::page>)                  \
    CALVANE_HANDLER_EXPORT(VALSET##area, CCalInstance, ValPot<PotPage::page>)
PLGCAL_POT_EXPORTS(PED, Pedal)
PLGCAL_POT_EXPORTS(PEL, Motor)
PLGCAL_POT_EXPORTS(PAP, Throttle)
PLGCAL_POT_EXPORTS(EGR, Egr)

// The tick-over page.
CALVANE_BEGIN_HANDLER_EXPORT(DEBSETRAC, CCalInstance, BeginTickOver)
CALVANE_RESET_HANDLER_EXPORT(RSTSETRAC, CCalInstance, ResetTickOver)
CALVANE_HANDLER_EXPORT(FEMSETRAC, CCalInstance, TickOverSent)
CALVANE_HANDLER_EXPORT(ERRSETRAC, CCalInstance, ErrTickOver)
CALVANE_HANDLER_EXPORT(VALSETRAC, CCalInstance, ValueTickOver)

// The engine mark pages.
#define PLGCAL_MARK_EXPORTS(area, page)                                                        \
    CALVANE_BEGIN_HANDLER_EXPORT(DEBSET##area, CCalInstance, DebMark<MarkPage::page>)          \
    CALVANE_RESET_HANDLER_EXPORT(RSTSET##area, CCalInstance, RstMark<MarkPage::page>)          \
    CALVANE_HANDLER_EXPORT(FEMSET##area, CCalInstance, FemMark<MarkPage::page>)                \
    CALVANE_HANDLER_EXPORT(ERRSET##area, CCalInstance, ErrMark<MarkPage::page>)
PLGCAL_MARK_EXPORTS(PMH, Tdc)
PLGCAL_MARK_EXPORTS(PHA, Intake)
PLGCAL_MARK_EXPORTS(PHE, Exhaust)
