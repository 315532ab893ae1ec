// The engine configuration plug-in: application object and handshake.
#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"

namespace {

class CEmgInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
};

}  // namespace

CALVANE_PLUGIN(CVrxEmgApp, CEmgInstance, VRXEMG100)
