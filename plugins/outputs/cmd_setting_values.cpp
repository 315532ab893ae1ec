// The value texts of the auxiliary-output setting: finding the output that
// a displayed variable belongs to, and its text.
#include "calvane/framework/dispatch.h"
#include "calvane/framework/strings.h"
#include "calvane/protocol.h"
#include "cmd_setting.h"
#include "cmd_values.h"

namespace plgcmd {

namespace {

constexpr int32_t kMapKind = 2;     // HOST_READ_VAR_KIND of a map
constexpr int32_t kNoLink = -1;     // a link half of 0xFFFF

// The first output whose field holds the record id that Calvane passes
// (null when none); an id is taken as unsigned, so it never equals
// kNoVariable.
const OutputData* OutputBy(const std::vector<OutputData>& outputs, int64_t OutputData::*field, int32_t id) {
    const int64_t key = int64_t{static_cast<uint32_t>(id)};
    for (const OutputData& o : outputs)
        if (o.*field == key) return &o;
    return nullptr;
}

int IndexOf(const std::vector<OutputData>& outputs, const OutputData* o) {
    return o != nullptr ? static_cast<int>(o - outputs.data()) : -1;
}

}  // namespace

int CCmdInstance::FindOutputByMap1Id(int32_t id) const {
    const auto& outputs = m_outputs.outputs();
    return IndexOf(outputs, OutputBy(outputs, &OutputData::map1Id, id));
}

int CCmdInstance::FindOutputByCompanion(int32_t id) const {
    const auto& outputs = m_outputs.outputs();
    return IndexOf(outputs, OutputBy(outputs, &OutputData::companion1Id, id));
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

const char* CCmdInstance::FormatValueOf(const OutputData* output, int32_t raw, int32_t delta) const {
    if (output == nullptr) return calvane::NewValueText(calvane::kBlankValueText);
    return NewCommandValueText(output->state, output->Type(), raw, delta != 0);
}

const char* CCmdInstance::FormatOutputValue(int32_t id, int32_t raw, int32_t delta) {
    return FormatValueOf(OutputBy(m_outputs.outputs(), &OutputData::map1Id, id), raw, delta);
}

const char* CCmdInstance::FormatLinkedValue(int32_t id, int32_t raw, int32_t delta) {
    const auto& outputs = m_outputs.outputs();
    const OutputData* output = OutputBy(outputs, &OutputData::companion1Id, id);
    int32_t linked = 0;
    if (output == nullptr && FindLinkedCompanion(id, linked)) output = OutputBy(outputs, &OutputData::companion1Id, linked);
    return FormatValueOf(output, raw, delta);
}

}  // namespace plgcmd
