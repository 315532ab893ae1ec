#include "eta_texts.h"

#include "calvane/framework/map_table.h"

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
    if (type == 0 || count == 0) return {17231};
    if (type <= 5) return {17231 + type, count > 1 ? 17241u : 17240u};
    if (type == 6) return {17237, 17243};
    return {17230};
}

std::vector<uint32_t> TurboRowIds(uint32_t c) {
    const auto sequential = [c]() -> uint32_t { return (c & 0x44) == 0x44 ? 17338 : 17337; };
    switch (c & 7) {
        case 0: return {17330};
        case 1:
        case 2:
        case 4: return {c == 0x11 || c == 0x22 || c == 0x44 ? 17332u : 17331u};
        case 3: return {c == 0x33 ? 17334u : 17333u};
        case 5:
        case 6: return {(c & 0x11) == 0x11 || (c & 0x22) == 0x22 ? 17336u : 17335u, sequential()};
        default: return {(c & 0x33) == 0x33 ? 17334u : 17333u, sequential()};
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
    if (code >= 0x1000 && code <= 0x1003) return 20100u + (code - 0x1000u);
    if (code == 0x1800) return 20200;
    if (code >= 0x2000 && code <= 0x200C) return 20300u + (code - 0x2000u);
    if (code >= 0x2800 && code <= 0x2807) return 20400u + (code - 0x2800u);
    if (code >= 0x2808 && code <= 0x280B) return (asynchronous ? 21400u : 20400u) + (code - 0x2800u);
    if (code == 0x3000 || code == 0x3001) return 20500u + (code - 0x3000u);
    if (code == 0x3800) return 20600;
    if (code == 0x4000 || code == 0x4001) return 20700u + (code - 0x4000u);
    return 20000;
}

}  // namespace etapnl
