// The state formatters plug-in: application object, handshake, and the
// engine-state texts that it keeps up to date for a slot.
#include "calvane/framework/dispatch.h"
#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"
#include "disp_texts.h"
#include "disp_engine_state.h"

namespace {

// The one flag of an engine-state object: the texts are kept up to date.
constexpr uint32_t ES_ACTIVE = 0x1;
// "An other action is running on this machine".
constexpr uint32_t IDS_ALREADY_ACTIVE = 30010;

class CEngineStateInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;

    std::string m_strAction;  // the name of the accepted start
    const std::string m_strFlagsVar = "FLAG_RPMMES_0";
    const std::string m_strMotorVar = "ETAT_MOTEUR";
    const std::string m_strRegimeVar = "ETAT_REGIME";
    int32_t m_nLastFlags = -1;  // the flag value the texts were last built from
    bool m_bFirstTexts = true;  // the texts of a start are written whatever the value

    void Start(const std::string& name) override {
        if (m_nFlags & ES_ACTIVE) {
            ShowMachineError(IDS_ALREADY_ACTIVE);
            NotifyActionDone(name);
            return;
        }
        m_nFlags |= ES_ACTIVE;
        m_strAction = name;
        m_nLastFlags = -1;
        m_bFirstTexts = true;
        Refresh();
    }

    // VAL: only the flag word, while started.
    void OnValueNotice(const std::string& name) {
        if ((m_nFlags & ES_ACTIVE) != 0 && name == m_strFlagsVar) Refresh();
    }

    // RST: only the running start's own name.
    void StopTexts(const std::string& name) {
        if ((m_nFlags & ES_ACTIVE) != 0 && name == m_strAction) m_nFlags &= ~ES_ACTIVE;
    }

    // 1 when the flags were read. A failed read changes nothing, so the
    // next notice retries; a failed write is not retried until its bits change.
    int Refresh() {
        int32_t value = 0;
        if (!ReadVariableArrayHead(m_strFlagsVar, value)) return 0;
        const auto flags = static_cast<uint32_t>(value);
        const unsigned texts =
            pnldisp::TextsToRewrite(flags, static_cast<uint32_t>(m_nLastFlags), m_bFirstTexts);
        if (texts & pnldisp::kRewriteRegime)
            WriteVariableText(pnldisp::JoinLines(pnldisp::EngineLines(flags), pnldisp::LoadDisplayText),
                              m_strRegimeVar);
        if (texts & pnldisp::kRewriteUsage)
            WriteVariableText(pnldisp::JoinLines({pnldisp::UsageLine(flags)}, pnldisp::LoadDisplayText),
                              m_strMotorVar);
        m_nLastFlags = value;
        m_bFirstTexts = false;
        return 1;
    }
};

// This plug-in keeps its action errors at 30000 to 30006.
class CPnlDispApp final : public calvane::CPluginAppOf<CEngineStateInstance> {
public:
    CPnlDispApp() { m_nErrorTextBase = 30000; }
};

CEngineStateInstance* StateAt(calvane::CPluginApp* app, uint32_t index) {
    return static_cast<CEngineStateInstance*>(calvane::SlotObject(app, index));
}

}  // namespace

CALVANE_DEFINE_APP(CPnlDispApp, theApp);
CALVANE_HANDSHAKE_EXPORT(PNLDISP100)

// Starts the texts of a slot, creating its object on first use. Unlike the
// framework's creating verb, the creation reads only the machine name, not
// the handle state.
namespace {

void StartEngineTexts(uint32_t index, const char* name) {
    calvane::CPluginApp* app = calvane::ServingApp();
    if (app == nullptr) return;
    const std::string action = name != nullptr ? name : "";
    CEngineStateInstance* state = StateAt(app, index);
    if (state == nullptr) {
        bool created = false;
        if (index < calvane::kSlotCount && app->m_settings[index] == nullptr) {
            app->m_settings[index] = app->NewSettingObject(static_cast<int32_t>(index));
            created = app->m_settings[index]->FetchMachineName();
        }
        if (!created) {
            if (index < calvane::kSlotCount) app->DeleteSettingAt(index);
            app->NotifyActionDone(index, action);
            return;
        }
        state = StateAt(app, index);
    }
    state->Start(action);
}

}  // namespace

CALVANE_EXPORT void DEBENGSTA(uint32_t index, const char* name) {
    ::calvane::platform::ModuleStateGuard guard;
    ::calvane::GuardExport(::calvane::ExportKind::Verb, ::calvane::Verb::RUN, index, name,
                           [&] { StartEngineTexts(index, name); });
}

// The flag word (or another variable) changed.
CALVANE_HANDLER_EXPORT(VALENGSTA, CEngineStateInstance, OnValueNotice)
// Stops the texts started under that name.
CALVANE_RESET_HANDLER_EXPORT(RSTENGSTA, CEngineStateInstance, StopTexts)
