#include "sen_edit.h"

#include "sen_check.h"
#include "sen_ids.h"

namespace sen {

std::optional<uint32_t> SetBeginRefusal(int settingsState) {
    if (settingsState == kStateNotReceived) return IDS_NOT_RECEIVED;
    if (settingsState == kStateUnknown) return IDS_TABLE_FORMAT_UNKNOWN;
    return std::nullopt;
}

std::optional<uint32_t> InvBeginRefusal(int settingsState, uint32_t channelClass) {
    if (std::optional<uint32_t> refusal = SetBeginRefusal(settingsState)) return refusal;
    if (settingsState == kStateErrors) return IDS_CORRECT_ERRORS_FIRST;
    if ((channelClass & 0xC8u) == 0) return IDS_NO_SPEED_INVERSION;
    return std::nullopt;
}

std::string NameAfterFirstUnderscore(const std::string& name) {
    const size_t at = name.find('_');
    return at == std::string::npos ? std::string() : name.substr(at + 1);
}

std::optional<uint32_t> TitleLabelId(uint32_t allowedClasses, uint32_t channelClass) {
    const uint32_t c = allowedClasses & channelClass & 0xFF00u;
    if (c & kClassCalculation) return IDS_FROM_CALCULATION;
    if (c & kClassNetwork) return IDS_FROM_NETWORK;
    return std::nullopt;
}

namespace {

bool Barred(int32_t category, const ChoiceMasks& masks) { return (category & (masks.pid | masks.pil | masks.sxc)) != 0; }

}  // namespace

bool IsScaleCandidate(int32_t kind, int32_t attrB, int32_t attrA, std::optional<int32_t> category, bool restricted,
                      const ChoiceMasks& masks) {
    if (kind != 0 || attrB == 0 || attrA == 0 || !category || (*category & masks.sel) == 0) return false;
    return !restricted || !Barred(*category, masks);
}

bool IsChoiceLocked(int32_t attrB, bool restricted, std::optional<int32_t> category, const ChoiceMasks& masks) {
    return attrB != 0 && restricted && (!category || Barred(*category, masks));
}

void WriteIdWords(std::vector<uint16_t>& table, size_t low, int32_t id) {
    const uint32_t value = id == -1 ? kIdNone : static_cast<uint32_t>(id);
    if (low < table.size()) table[low] = IdLow(value);
    if (low + 1 < table.size()) table[low + 1] = IdHigh(value);
}

AverageEditStart AverageEditStartFor(int averageState, const std::vector<uint16_t>& kept) {
    if (averageState == kStateGood && IsAverageConfigLayout(kept)) {
        const uint32_t id = AverageScaleId(kept);
        return {kept, static_cast<int32_t>(id), true};
    }
    return {std::vector<uint16_t>(kDefaultAverageConfig.begin(), kDefaultAverageConfig.end()), -1, false};
}

}  // namespace sen
