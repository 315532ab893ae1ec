// The state formatters plug-in: application object and handshake.
#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"

namespace {

class CDispInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
};

// This plug-in keeps its action errors at 30000 to 30006.
class CPnlDispApp final : public calvane::CPluginAppOf<CDispInstance> {
public:
    CPnlDispApp() { m_nErrorTextBase = 30000; }
};

}  // namespace

CALVANE_DEFINE_APP(CPnlDispApp, theApp);
CALVANE_HANDSHAKE_EXPORT(PNLDISP100)
