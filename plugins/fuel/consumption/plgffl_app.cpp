// The fuel consumption plug-in: application object and handshake.
#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"

namespace {

class CFflInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
};

}  // namespace

CALVANE_PLUGIN(CPlgFflApp, CFflInstance, PLGFFL100)
