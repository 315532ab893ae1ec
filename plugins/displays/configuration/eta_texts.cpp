#include "eta_texts.h"

#include "calvane/framework/map_table.h"
#include "eta_ids.h"

namespace etapnl {

std::wstring FlywheelText(uint16_t word, const std::wstring& teethText, const std::wstring& allSameText) {
    const int teeth = word >> 8;
    const int gaps = ((word >> 6) & 0x3) + 1;
    const int present = word & 0x3F;
    const int step = (present - teeth) / gaps;
    std::wstring text = std::to_wstring(teeth);
    if (step == 0) return text + L" " + allSameText;
    const std::wstring pair = (step < 0 ? L"-" : L"+") + std::to_wstring(step < 0 ? -step : step);
    for (int i = 0; i < gaps; ++i) text += pair;
    return text + L" " + teethText;
}

std::vector<uint32_t> PhaseTextIds(uint16_t typeWord, uint16_t countWord) {
    const unsigned type = typeWord & 0xFF;
    const unsigned count = countWord & 0xFF;
    if (type == 0 || count == 0) return {IDS_PHASE_NOT_USED};
    if (type <= 5) return {IDS_PHASE_NOT_USED + type, count > 1 ? IDS_CAMSHAFT_TEETH : IDS_CAMSHAFT_TOOTH};
    if (type == 6) return {IDS_PHASE_DYNAMIC, IDS_MAX_ENGINE_ROUNDS};
    return {IDS_PHASE_UNKNOWN};
}

std::vector<uint32_t> TurboRowIds(uint32_t c) {
    const auto sequential = [c]() -> uint32_t {
        return (c & 0x44) == 0x44 ? IDS_SEQUENTIAL_TURBO_RPM : IDS_SEQUENTIAL_TURBO;
    };
    switch (c & 7) {
        case 0: return {IDS_NO_TURBO};
        case 1:
        case 2:
        case 4: return {c == 0x11 || c == 0x22 || c == 0x44 ? IDS_ONE_TURBO_RPM : IDS_ONE_TURBO};
        case 3: return {c == 0x33 ? IDS_TWIN_TURBOS_RPM : IDS_TWIN_TURBOS};
        case 5:
        case 6: return {(c & 0x11) == 0x11 || (c & 0x22) == 0x22 ? IDS_BASE_TURBO_RPM : IDS_BASE_TURBO, sequential()};
        default: return {(c & 0x33) == 0x33 ? IDS_TWIN_TURBOS_RPM : IDS_TWIN_TURBOS, sequential()};
    }
}

namespace {

// The map structure at word `first` (its two counts first) with `words`
// words, copied behind a size word, passes the map-table header check.
bool StructureIsMap(std::span<const uint16_t> table, size_t first, size_t words) {
    std::vector<uint16_t> copy;
    copy.reserve(words + 1);
    copy.push_back(static_cast<uint16_t>(2 * (words + 1)));
    copy.insert(copy.end(), table.begin() + static_cast<std::ptrdiff_t>(first),
                table.begin() + static_cast<std::ptrdiff_t>(first + words));
    // A structure too large for a size word cannot be a table.
    return words + 1 <= 0x7FFF && calvane::framework::CheckTableHeader(copy);
}

size_t StructureWords(uint16_t n, uint16_t m) { return size_t{m} * (size_t{n} + 1) + n + 8; }

}  // namespace

std::string InjectorPackName(std::span<const uint16_t> table) {
    if (table.size() < 9 || table.size() != table[0] / 2u) return {};
    const size_t first = StructureWords(table[1], table[2]);
    if (1 + first > table.size() || !StructureIsMap(table, 1, first)) return {};
    const size_t second = first + 1;
    if (second + 8 > table.size()) return {};
    const size_t secondWords = StructureWords(table[second], table[second + 1]);
    if (second + secondWords > table.size() || !StructureIsMap(table, second, secondWords)) return {};
    std::string name;
    for (size_t i = second + secondWords; i < table.size(); ++i) {
        const char low = static_cast<char>(table[i] & 0xFF), high = static_cast<char>(table[i] >> 8);
        if (low != 0) name += low;
        if (high != 0) name += high;
    }
    return name;
}

uint32_t CommandTextId(uint16_t code, bool asynchronous) {
    if (code >= 0x1000 && code <= 0x1003) return IDS_COMMAND_ON_OFF + (code - 0x1000u);
    if (code == 0x1800) return IDS_COMMAND_ON_OFF_TWIN;
    if (code >= 0x2000 && code <= 0x200C) return IDS_COMMAND_PWM + (code - 0x2000u);
    if (code >= 0x2800 && code <= 0x2807) return IDS_COMMAND_PWM_TWIN + (code - 0x2800u);
    if (code >= 0x2808 && code <= 0x280B) return (asynchronous ? 21400u : IDS_COMMAND_PWM_TWIN) + (code - 0x2800u);
    if (code == 0x3000 || code == 0x3001) return IDS_COMMAND_ANGULAR + (code - 0x3000u);
    if (code == 0x3800) return IDS_COMMAND_ANGULAR_TWIN;
    if (code == 0x4000 || code == 0x4001) return IDS_COMMAND_SYNCHRONOUS + (code - 0x4000u);
    return IDS_COMMAND_NOT_USED;
}

}  // namespace etapnl
