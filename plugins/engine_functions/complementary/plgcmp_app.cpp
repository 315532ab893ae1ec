// The complementary commands plug-in: application object and handshake.
#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"

namespace {

class CCmpInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
};

}  // namespace

CALVANE_PLUGIN(CPlgCmpApp, CCmpInstance, PLGCMP100)
