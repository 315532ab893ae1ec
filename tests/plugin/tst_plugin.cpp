// The test plug-in: the framework's application object and handshake, the
// common setting exports (area TST) over a trivial table, a value-text
// export, and a few test-only exports that run one framework operation
// each, so that the framework is exercised inside a real library loaded by
// the bench host.
//
// Its table: a word table named by RUN. A first word that disagrees with the
// table's byte size is a format it does not know; word 1 non-zero is a fault.
// Its editor (template 1100) edits words 2 and 3 and bit 0 of word 4 of a
// copy of the table; a change of that bit needs a machine reset.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "tst_editors.h"

namespace {

constexpr uint32_t kFaultText = 17500;
constexpr uint32_t kFormatText = 17015;

// The names and the word with which the test plug-in throws out of its
// setting object, as a failing library call would.
constexpr const char* kThrowingTable = "TAB_THROW";
constexpr const char* kThrowingEdit = "EDIT_THROW";
constexpr int32_t kThrowingWord = 999;
constexpr const char* kThrowingTransmission = "FEM_THROW";

// A further kind of edit action with exports of its own (DEBXTRTST ...): it
// sends the table at once and waits for FEMXTRTST or ERRXTRTST.
constexpr calvane::EditActionKind kExtraKind = [] {
    calvane::EditActionKind kind;
    kind.sessionBit = 0x100;
    kind.changedBit = 0x200;
    kind.pendingBit = 0;
    kind.resetClearMask = 0x100 | 0x200 | calvane::SF_RESET_NEEDED;
    kind.settingVerbs = false;
    return kind;
}();

int g_made = 0;
int g_alive = 0;

// The words of a raw table answer: a positive even byte count.
bool TakeWords(const calvane::Reply& raw, std::vector<uint16_t>& words) {
    if (raw.count <= 0 || raw.count % 2 != 0 || raw.bytes.size() != static_cast<size_t>(raw.count)) return false;
    words.assign(raw.bytes.size() / 2, 0);
    std::memcpy(words.data(), raw.bytes.data(), raw.bytes.size());
    return true;
}

class CTstInstance : public calvane::CSettingInstance {
public:
    CTstInstance(int32_t index, calvane::CPluginApp* app)
        : CSettingInstance(index, app), m_extra(AddEditAction(kExtraKind)) {
        m_options.report = calvane::ReportOptions::Simple(1009, 1015);
        ++g_made;
        ++g_alive;
    }
    ~CTstInstance() override { --g_alive; }

    int m_nStarts = 0;
    calvane::CEditAction& m_extra;
    calvane::CEditAction& ExtraAction() { return m_extra; }

    void RunEditor() override {
        if (&CurrentAction() != &m_extra) {
            CSettingInstance::RunEditor();
            return;
        }
        if (GetSessionName() == kThrowingEdit) throw std::bad_alloc();
        m_nFlags |= kExtraKind.changedBit;
        CommitChanges();
    }

    bool IsTransmissionName(const calvane::CEditAction& action, const std::string& name) const override {
        if (name == kThrowingTransmission) throw std::runtime_error("transmission name");
        return CSettingInstance::IsTransmissionName(action, name);
    }

    void Start(const std::string& name) override {
        ++m_nStarts;
        CSettingInstance::Start(name);
    }

    bool Load(const std::string& name) override {
        if (!ReadTable(name)) return false;
        // A load that fails by an exception, after its reads.
        if (name == kThrowingTable) throw std::runtime_error("table reader failed");
        m_strTable = name;
        return true;
    }

    bool ReloadTable() override { return ReadTable(m_strTable); }

    calvane::CheckOutcome CheckTables() override {
        if (m_config.empty() || m_config[0] != m_config.size() * 2) return {calvane::CHECK_FORMAT_WRONG, {kFormatText}};
        if (m_config.size() > 1 && m_config[1] != 0) return {calvane::CHECK_FAULTY, {kFaultText}};
        return {};
    }

    void ReleaseData() override { m_config.clear(); }

    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t /*item*/,
                                                            const std::wstring& title) override {
        // An editor that cannot be built for want of memory.
        if (GetSessionName() == kThrowingEdit) throw std::bad_alloc();
        return std::make_unique<tst::CTableEditor>(parent, *this, title, m_config, &ApplyEdit);
    }

    // The OK of the editor: the write-back; a changed option bit needs a
    // machine reset once the table is written.
    static bool ApplyEdit(calvane::CSettingInstance& setting, const std::vector<uint16_t>& edited) {
        const auto option = [](const std::vector<uint16_t>& t) { return tst::WordOf(t, tst::kOptionWord) & tst::kOptionBit; };
        const bool resetNeeded = option(edited) != option(setting.m_config);
        if (!setting.WriteConfigIfChanged(edited)) return false;
        if (resetNeeded) setting.MarkResetNeeded();
        return true;
    }

    // The value text of word i of the table: eight characters, right-aligned.
    std::string FormatWord(int32_t i) {
        if (i == kThrowingWord) throw std::out_of_range("word");
        if (i < 0 || static_cast<size_t>(i) >= m_config.size()) return calvane::kBlankValueText;
        char text[16];
        std::snprintf(text, sizeof text, "%8u", static_cast<unsigned>(m_config[static_cast<size_t>(i)]));
        return text;
    }

    // An edit session as the edit road opens it, without an editor.
    void OpenTestSession(const std::string& name) {
        if (OpenEditAction(EditAction(), name)) MarkEdit();
    }

private:
    // The table as it is, whatever its first word says.
    bool ReadTable(const std::string& name) {
        calvane::Reply raw;
        if (!ReadVariableArrayRaw(name, raw)) return false;
        std::vector<uint16_t> words;
        if (!TakeWords(raw, words)) return false;
        m_config = std::move(words);
        return true;
    }
};

calvane::CSettingInstance* Slot(uint32_t index) { return calvane::GetPluginApp()->SettingAt(index); }

int CopyOut(const std::string& text, char* out, int size) {
    if (out == nullptr || size <= 0) return 0;
    std::strncpy(out, text.c_str(), static_cast<size_t>(size) - 1);
    out[size - 1] = '\0';
    return 1;
}

}  // namespace

// The plug-in's own application class: words kept for the whole library,
// whichever slot put them there.
class CPlgTstApp : public calvane::CPluginAppOf<CTstInstance> {
public:
    std::vector<uint16_t> m_clipboard;
};

CALVANE_PLUGIN(CPlgTstApp, PLGTST100)

// The setting exports RUNSETTST ... TIMSETTST and VERSETTST, and an own verb
// that opens an edit session as the edit road does, without an editor.
CALVANE_SETTING_EXPORTS(TST)
CALVANE_SETTING_EXPORT(VER, TST)
CALVANE_HANDLER_EXPORT(EDTSETTST, CTstInstance, OpenTestSession)
// The further kind's verbs.
CALVANE_ACTION_EXPORT(DEBXTRTST, CTstInstance, ExtraAction, DEB)
CALVANE_ACTION_EXPORT(FEMXTRTST, CTstInstance, ExtraAction, FEM)
CALVANE_ACTION_EXPORT(ERRXTRTST, CTstInstance, ExtraAction, ERR)
CALVANE_ACTION_EXPORT(RSTXTRTST, CTstInstance, ExtraAction, RST)

// The value text of a word of the slot's table.
CALVANE_EXPORT const char* WRDTST(uint32_t index, int32_t word) {
    CALVANE_VALUE_TEXT(index, CTstInstance, FormatWord, word);
}

// The handshake export of every variant is named after its file; the
// variants' registered names come from their file names too.
CALVANE_HANDSHAKE_EXPORT(PLGTSTOLD100)
CALVANE_HANDSHAKE_EXPORT(PLGTSTNOVER100)
CALVANE_HANDSHAKE_EXPORT(PLGTSTNOTR100)

using calvane::platform::ModuleStateGuard;

CALVANE_EXPORT int TST_CREATE_AT(uint32_t index) {
    ModuleStateGuard guard;
    return calvane::GetPluginApp()->CreateSettingAt(index) ? 1 : 0;
}

CALVANE_EXPORT int TST_DELETE_AT(uint32_t index) {
    ModuleStateGuard guard;
    return calvane::GetPluginApp()->DeleteSettingAt(index) ? 1 : 0;
}

CALVANE_EXPORT int TST_OCCUPIED(uint32_t index) {
    ModuleStateGuard guard;
    return Slot(index) != nullptr ? 1 : 0;
}

CALVANE_EXPORT int TST_HOST_STATE(uint32_t index) {
    ModuleStateGuard guard;
    return Slot(index) != nullptr ? Slot(index)->m_nHostState : -100;
}

CALVANE_EXPORT int TST_READ_INT(uint32_t index, int code, const char* name, int* value) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    return s != nullptr && s->ReadInt(code, name, *value) ? 1 : 0;
}

CALVANE_EXPORT int TST_READ_TEXT(uint32_t index, int code, const char* name, char* out, int size) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    std::string text;
    return s != nullptr && s->ReadText(code, name, text) ? CopyOut(text, out, size) : 0;
}

// Reads a word table; answers the word count, or -1 when refused (the
// previous copy then stays: -1 leaves *first untouched).
CALVANE_EXPORT int TST_READ_SHORTS(uint32_t index, const char* name, int* first) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    static std::vector<uint16_t> kept{0xBEEF};
    if (s == nullptr || !s->ReadVariableShorts(name, kept)) {
        *first = kept.empty() ? -1 : kept[0];
        return -1;
    }
    *first = kept.empty() ? -1 : kept[0];
    return static_cast<int>(kept.size());
}

CALVANE_EXPORT int TST_NAME_LIST(uint32_t index, char* out, int size) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    std::vector<std::string> names;
    if (s == nullptr || !s->GetVariableList(names)) return -1;
    std::string joined;
    for (const auto& n : names) joined += "[" + n + "]";
    CopyOut(joined, out, size);
    return static_cast<int>(names.size());
}

CALVANE_EXPORT int TST_VARIABLE_NAME(uint32_t index, int id, char* out, int size) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    std::string name;
    return s != nullptr && s->GetVariableName(id, name) ? CopyOut(name, out, size) : 0;
}

CALVANE_EXPORT int TST_VARIABLE_SIGN(uint32_t index, const char* name, int flag) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    return s != nullptr ? s->GetVariableSign(name, flag != 0) : -100;
}

CALVANE_EXPORT int TST_LINK_PAIR(uint32_t index, const char* name, int* first, int* second) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    return s != nullptr && s->ReadVariableLinkPair(name, *first, *second) ? 1 : 0;
}

CALVANE_EXPORT int TST_WRITE_LINES(uint32_t index, const char* name, const char* const* lines, int count) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    std::vector<std::string> v(lines, lines + count);
    return s != nullptr && s->WriteTextLines(name, v, calvane::HOST_WRITE_VAR_TITLES) ? 1 : 0;
}

CALVANE_EXPORT int TST_WRITE_SHORTS(uint32_t index, const char* name, const uint16_t* words, int count) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    std::vector<uint16_t> v(words, words + count);
    return s != nullptr && s->WriteVariableShorts(v, name) ? 1 : 0;
}

CALVANE_EXPORT void TST_SHOW_HOST_ERROR(uint32_t index, int code) {
    ModuleStateGuard guard;
    if (auto* s = Slot(index)) s->ShowHostError(code);
}

CALVANE_EXPORT int TST_LOAD_STRING(uint32_t id, uint32_t id2, char* out, int size) {
    ModuleStateGuard guard;
    return CopyOut(calvane::platform::NarrowAnsi(calvane::LoadResStringFormat(id, id2)), out, size);
}

// The lifecycle state of a slot's object; 0 for an empty slot.
struct TstState {
    int flags, check, editing, starts, report, configWords;
};

CALVANE_EXPORT int TST_STATE(uint32_t index, TstState* out) {
    ModuleStateGuard guard;
    auto* s = dynamic_cast<CTstInstance*>(Slot(index));
    if (s == nullptr || out == nullptr) return 0;
    *out = {static_cast<int>(s->m_nFlags), s->m_nCheck, s->EditMarked() ? 1 : 0, s->m_nStarts,
            s->m_pReport != nullptr ? 1 : 0, static_cast<int>(s->m_config.size())};
    return 1;
}

// The edit state of a slot's object; 0 for an empty slot.
struct TstEditState {
    int stage, dialogOpen, editItem, settledMask, itemMask;
};

CALVANE_EXPORT int TST_EDIT_STATE(uint32_t index, TstEditState* out) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    if (s == nullptr || out == nullptr) return 0;
    // The first 31 items of each set, as a mask.
    const auto mask = [](const calvane::ItemSet& set) {
        int bits = 0;
        for (size_t i = 0; i < 31; ++i)
            if (set.Test(i)) bits |= 1 << i;
        return bits;
    };
    const calvane::CEditAction& a = s->CurrentAction();
    *out = {static_cast<int>(a.Stage()), s->OpenDialog() != nullptr ? 1 : 0, a.Item(), mask(a.Settled()),
            mask(a.ItemMask())};
    return 1;
}

// Sets option bits of a slot's object (the edit's own choices).
CALVANE_EXPORT int TST_SET_EDIT_OPTIONS(uint32_t index, int reopenWhileOpen) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    if (s == nullptr) return 0;
    s->m_options.edit.reopenWhileOpen = reopenWhileOpen != 0;
    return 1;
}

// Setting objects built so far, and alive now.
CALVANE_EXPORT void TST_INSTANCES(int* made, int* alive) {
    ModuleStateGuard guard;
    *made = g_made;
    *alive = g_alive;
}

// Copies a slot's table into the application object's clipboard; the
// words copied, or -1 without an object in the slot.
CALVANE_EXPORT int TST_COPY_TABLE(uint32_t index) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    CPlgTstApp* app = calvane::GetPluginAppAs<CPlgTstApp>();
    if (s == nullptr || app == nullptr) return -1;
    app->m_clipboard = s->m_config;
    return static_cast<int>(app->m_clipboard.size());
}

// The first word of the application object's clipboard; -1 when empty.
CALVANE_EXPORT int TST_CLIPBOARD_FIRST(void) {
    ModuleStateGuard guard;
    CPlgTstApp* app = calvane::GetPluginAppAs<CPlgTstApp>();
    return app != nullptr && !app->m_clipboard.empty() ? app->m_clipboard[0] : -1;
}

// Reads the user lists of the mask into masks[0..10] (in the order of their
// bits); 1 when every required list is non-zero.
CALVANE_EXPORT int TST_USER_LISTS(uint32_t index, uint32_t wanted, uint32_t required, int32_t* masks) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    if (s == nullptr || masks == nullptr) return -1;
    s->m_options.prepare.userLists = wanted;
    s->m_options.prepare.requiredLists = required;
    const int complete = s->ReadUserLists() ? 1 : 0;
    const int32_t values[] = {s->m_lstSel, s->m_lstSxc, s->m_lstPil, s->m_lstPid, s->m_lstRme, s->m_lstRxc,
                              s->m_lstSic, s->m_lstAan, s->m_lstArs, s->m_lstAmx, s->m_lstAsp};
    std::copy(std::begin(values), std::end(values), masks);
    return complete;
}

// A host constant, or the fallback when the host does not know it.
CALVANE_EXPORT int TST_HOST_CONSTANT(uint32_t index, const char* name, int fallback) {
    ModuleStateGuard guard;
    auto* s = Slot(index);
    return s != nullptr ? s->GetHostConstant(calvane::HostConstant{name, fallback}) : -100;
}
