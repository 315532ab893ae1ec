// The injectors plug-in: application object and handshake.
#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"

namespace {

class CCniInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
};

}  // namespace

CALVANE_PLUGIN(CPlgCniApp, CCniInstance, PLGCNI100)
