// The test plug-in of two kinds of edit action on one table (PlgTstKnd, area
// KND). Kind A is the setting's own DEB; kind B begins with its own verb
// DEBINVKND. Each kind has its own session, changed and reset-needed bits;
// both refuse a begin while either is open, and both are served by the
// setting's FEM, ERR and RST. A's RST keeps its changed bit (its mask leaves
// it out); B's clears all of its own. Both edit the table in the table
// editor (template 1100); a change of its option bit needs a machine reset.
#include <string>
#include <vector>

#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"
#include "tst_editors.h"

namespace {

constexpr uint32_t kSessionA = 0x400, kChangedA = 0x1000, kResetA = 0x800;
constexpr uint32_t kSessionB = 0x2000, kChangedB = 0x8000, kResetB = 0x4000;
constexpr uint32_t kEitherOpen = kSessionA | kSessionB;

constexpr calvane::EditActionKind kKindB = [] {
    calvane::EditActionKind kind;
    kind.sessionBit = kSessionB;
    kind.changedBit = kChangedB;
    kind.resetNeededBit = kResetB;
    kind.busyMask = kEitherOpen;
    kind.resetClearMask = calvane::SF_CALIBRATE_PENDING | kSessionB | kChangedB | kResetB;
    return kind;
}();

class CKindsInstance : public calvane::CSettingInstance {
public:
    CKindsInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app), m_b(AddEditAction(kKindB)) {
        m_options.report = calvane::ReportOptions::Simple(1009, 1015);
        calvane::EditActionKind& a = m_options.edit;
        a.sessionBit = kSessionA;
        a.changedBit = kChangedA;
        a.resetNeededBit = kResetA;
        a.busyMask = kEitherOpen;
        a.resetClearMask = calvane::SF_CALIBRATE_PENDING | kSessionA | kResetA;
    }

    calvane::CEditAction& m_b;
    // The kinds whose RST ran a deferred check, in order ("A", "B").
    std::string m_deferred;

    bool Load(const std::string& name) override {
        m_strTable = name;
        return ReadVariableShorts(name, m_config);
    }

    void RunDeferredCheck(calvane::CEditAction& action) override {
        m_deferred += &action == &m_b ? "B" : "A";
        CSettingInstance::RunDeferredCheck(action);
    }

    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t /*item*/,
                                                            const std::wstring& title) override {
        return std::make_unique<tst::CTableEditor>(parent, *this, title, m_config, &ApplyEdit);
    }

    static bool ApplyEdit(calvane::CSettingInstance& setting, const std::vector<uint16_t>& edited) {
        const auto option = [](const std::vector<uint16_t>& t) { return tst::WordOf(t, tst::kOptionWord) & tst::kOptionBit; };
        const bool resetNeeded = option(edited) != option(setting.m_config);
        if (!setting.WriteConfigIfChanged(edited)) return false;
        if (resetNeeded) setting.MarkResetNeeded();
        return true;
    }

    void BeginKindB(const std::string& name) { BeginEdit(m_b, name); }
};

}  // namespace

CALVANE_PLUGIN(CPlgTstKndApp, CKindsInstance, PLGTSTKND100)
CALVANE_SETTING_EXPORTS(KND)
CALVANE_HANDLER_EXPORT(DEBINVKND, CKindsInstance, BeginKindB)

// The flag word of a slot's object and the kinds whose deferred checks ran;
// 0 for an empty slot.
CALVANE_EXPORT int KND_STATE(uint32_t index, uint32_t* flags, char* deferred, int size) {
    ::calvane::platform::ModuleStateGuard guard;
    auto* s = dynamic_cast<CKindsInstance*>(calvane::GetPluginApp()->SettingAt(index));
    if (s == nullptr || flags == nullptr || deferred == nullptr || size <= 0) return 0;
    *flags = s->m_nFlags;
    const std::string& d = s->m_deferred;
    const size_t n = std::min(d.size(), static_cast<size_t>(size) - 1);
    d.copy(deferred, n);
    deferred[n] = '\0';
    return 1;
}
