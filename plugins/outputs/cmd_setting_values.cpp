// The value texts of the auxiliary-output setting: finding the output that
// a displayed variable belongs to, and its text.
#include "calvane/framework/strings.h"
#include "calvane/protocol.h"
#include "cmd_setting.h"
#include "cmd_values.h"

namespace plgcmd {

namespace {

constexpr int32_t kMapKind = 2;     // HOST_READ_VAR_KIND of a map
constexpr int32_t kNoLink = -1;     // a link half of 0xFFFF
const std::string kBlankText(8, ' ');

// A record id kept by the parse, as Calvane passes it.
bool SameId(int64_t kept, int32_t id) { return kept != kNoVariable && kept == int64_t{static_cast<uint32_t>(id)}; }

}  // namespace

int CCmdInstance::FindOutputByMap1Id(int32_t id) const {
    const auto& outputs = m_outputs.outputs();
    for (size_t i = 0; i < outputs.size(); ++i)
        if (SameId(outputs[i].map1Id, id)) return static_cast<int>(i);
    return -1;
}

int CCmdInstance::FindOutputByCompanion(int32_t id) const {
    const auto& outputs = m_outputs.outputs();
    for (size_t i = 0; i < outputs.size(); ++i)
        if (SameId(outputs[i].companion1Id, id)) return static_cast<int>(i);
    return -1;
}

bool CCmdInstance::FindLinkedCompanion(int32_t id, int32_t& linked) {
    std::string name;
    if (!GetVariableName(id, name)) return false;
    int32_t kind = -1;
    if (!ReadInt(calvane::HOST_READ_VAR_KIND, name, kind) || kind != kMapKind) return false;
    int32_t first = kNoLink, second = kNoLink;
    if (!ReadVariableLinkPair(name, first, second)) return false;
    int32_t whenSet = 0, otherwise = 0;
    if (first == kNoLink && second != kNoLink) {
        whenSet = calvane::HOST_READ_LINK_D, otherwise = calvane::HOST_READ_LINK_A;
    } else if (first != kNoLink && second == kNoLink) {
        whenSet = calvane::HOST_READ_LINK_E, otherwise = calvane::HOST_READ_LINK_B;
    } else {
        return false;
    }
    int32_t selector = 0;
    if (!ReadInt(calvane::HOST_READ_LINK_C, name, selector)) return false;
    int32_t candidate = 0;
    if (!ReadInt(selector != 0 ? whenSet : otherwise, name, candidate)) return false;
    std::string linkedName;
    if (!GetVariableName(candidate, linkedName)) return false;
    linked = candidate;
    return true;
}

std::string CCmdInstance::FormatValueOf(int output, int32_t raw, int32_t delta) const {
    if (output < 0) return kBlankText;
    const OutputData& o = m_outputs.outputs()[static_cast<size_t>(output)];
    return FormatCommandValue(o.state, o.Type(), raw, delta != 0, &calvane::LoadResStringA);
}

std::string CCmdInstance::FormatOutputValue(int32_t id, int32_t raw, int32_t delta) {
    return FormatValueOf(FindOutputByMap1Id(id), raw, delta);
}

std::string CCmdInstance::FormatLinkedValue(int32_t id, int32_t raw, int32_t delta) {
    int output = FindOutputByCompanion(id);
    int32_t linked = 0;
    if (output < 0 && FindLinkedCompanion(id, linked)) output = FindOutputByCompanion(linked);
    return FormatValueOf(output, raw, delta);
}

}  // namespace plgcmd
