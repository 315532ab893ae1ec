#include "pil_tables.h"

#include <set>

#include "calvane/framework/map_table.h"
#include "calvane/platform/text.h"
#include "pil_ids.h"

namespace pil {

PilotType TypeOf(uint16_t word) {
    for (size_t k = 0; k < kTypeCount; ++k)
        if ((word & kTypeBits[k]) != 0) return static_cast<PilotType>(k);
    return kNoType;
}

bool ReadPilotModuleTable(std::span<const uint32_t> words, PilotModuleTable& table) {
    const size_t count = words.size();
    if (count <= 4 || (count - 4) % 5 != 0 || words[0] / 4 != count) return false;
    table.limitsId = words[1];
    table.orderId = words[2];
    table.inputListId = words[3];
    table.modules.clear();
    for (size_t at = 4; at + 5 <= count; at += 5)
        table.modules.push_back({words[at], words[at + 1], words[at + 2], words[at + 3], words[at + 4]});
    return true;
}

bool IsMaskAllowed(uint32_t mask) { return (mask & ~0xE03Fu) == 0 && (mask & kTypeMask) != 0; }

bool ReadPilotLimits(std::span<const uint32_t> words, std::array<uint16_t, kLimitsWords>& limits) {
    if (words.size() != kLimitsWords || words[0] / 4 != kLimitsWords) return false;
    for (size_t k = 0; k < kTypeCount; ++k)
        if (words[1 + 3 * k] > words[2 + 3 * k]) return false;
    limits[0] = 0;
    for (size_t j = 1; j < kLimitsWords; ++j) limits[j] = static_cast<uint16_t>(words[j]);
    return true;
}

bool ModuleNumberOfName(const std::string& name, uint32_t& number) {
    const size_t at = name.find('_');
    if (at == std::string::npos) return false;
    int value = 0;
    const std::wstring text = L"0x" + calvane::platform::WidenAnsi(name.substr(at + 1));
    if (!calvane::platform::StrToIntExW(text.c_str(), calvane::platform::STIF_SUPPORT_HEX, &value)) return false;
    number = static_cast<uint32_t>(value);
    return true;
}

std::string ModuleLabel(uint32_t number) { return "(MD" + std::to_string(number + 1) + ") "; }

uint32_t InputId(std::span<const uint16_t> table, size_t first) {
    if (first + 1 >= table.size()) return 0;
    return static_cast<uint32_t>(table[first]) | (static_cast<uint32_t>(table[first + 1]) << 16);
}

ModuleCheckResult CheckModuleConfig(std::span<const uint16_t> table, uint16_t mask, ModuleCheckHost& host) {
    ModuleCheckResult r;
    const auto fault = [&r](uint32_t id) {
        r.messages.push_back(id);
        r.status = 0;
        r.valid = false;
    };
    if (table.size() != kConfigWords || table[0] / 2 != kConfigWords) {
        r.messages.push_back(IDS_CONFIG_UNKNOWN);
        r.status = -1;
        r.valid = false;
        return r;
    }
    if (table[1] != 2 || table[2] != 6 || table[3] != 8) fault(IDS_CONFIG_STRUCTURE);
    const uint16_t f = table[kWordConfig];
    if ((f & ~mask) != 0) fault(IDS_CONFIG_TYPE);
    if ((f & 0x35) != 0 && (f & 0xC000) != 0) fault(IDS_CONFIG_TYPE);
    if ((f & 0x1E) != 0 && (f & kForcedAtStart) != 0) fault(IDS_CONFIG_TYPE);
    if ((f & 0xC000) == kReinitialise) fault(IDS_CONFIG_TYPE);
    const int n = calvane::framework::CountSetBits(f & 0x1FFFu);
    if (n >= 2) fault(IDS_MANY_TYPES);
    if (n == 0 && (f & 0xE000) != 0) fault(IDS_INIT_WITHOUT_TYPE);
    std::string name;
    if (table[kWordVertical] != 0) {
        if (!host.GetVariableName(static_cast<int32_t>(InputId(table, kWordVertical)), name))
            fault(IDS_VERTICAL_UNKNOWN);
        if (f == 0) fault(IDS_VERTICAL_WITHOUT_TYPE);
    } else {
        if ((f & 0x02) != 0 && table[kWordHorizontal] != 0) fault(IDS_AVERAGE_WITHOUT_GOAL);
        if ((f & 0x04) != 0 && table[kWordHorizontal] != 0) fault(IDS_DIFFERENTIAL_WITHOUT_GOAL);
    }
    if (table[kWordHorizontal] != 0) {
        if (!host.GetVariableName(static_cast<int32_t>(InputId(table, kWordHorizontal)), name))
            fault(IDS_HORIZONTAL_UNKNOWN);
        if (f == 0) fault(IDS_HORIZONTAL_WITHOUT_TYPE);
    }
    return r;
}

bool IsOrderLayout(std::span<const uint16_t> order, size_t n) {
    return !order.empty() && order.size() * 2 == 2 * n + 2 && order[0] / 2 == order.size();
}

uint32_t OrderFault(std::span<const uint16_t> order, size_t n) {
    std::set<uint16_t> seen;
    for (size_t p = 1; p < order.size(); ++p) {
        if (order[p] >= n) return IDS_ORDER_OUT_OF_LIMITS;
        if (!seen.insert(order[p]).second) return IDS_ORDER_TWICE;
    }
    return 0;
}

std::vector<uint16_t> CompleteOrder(std::span<const uint16_t> work, std::span<const uint16_t> table) {
    std::vector<uint16_t> out(work.begin(), work.end());
    for (size_t p = 1; p < out.size(); ++p) out[p] = p < table.size() ? table[p] : static_cast<uint16_t>(p - 1);
    return out;
}

}  // namespace pil
