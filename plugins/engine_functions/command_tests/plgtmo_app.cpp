// The engine command tests plug-in: application object and handshake.
#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"

namespace {

class CTmoInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
};

}  // namespace

CALVANE_PLUGIN(CPlgTmoApp, CTmoInstance, PLGTMO100)
