// The test plug-in: the framework's application object and handshake, and a
// few test-only exports that run one framework operation each, so that the
// framework is exercised inside a real library loaded by the bench host.
#include <cstring>
#include <string>
#include <vector>

#include "calvane/framework/exports.h"
#include "calvane/framework/setting.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace {

class CTstInstance : public calvane::CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
};

calvane::CSettingInstance* Slot(uint32_t index) { return calvane::GetPluginApp()->SettingAt(index); }

int CopyOut(const std::string& text, char* out, int size) {
    if (out == nullptr || size <= 0) return 0;
    std::strncpy(out, text.c_str(), static_cast<size_t>(size) - 1);
    out[size - 1] = '\0';
    return 1;
}

}  // namespace

CALVANE_PLUGIN(CPlgTstApp, CTstInstance, PLGTST100)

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
