#include "tur_tables.h"

namespace plgtur {

namespace {
constexpr size_t kDescriptorHead = 5;
constexpr size_t kWordsPerPack = 6;
constexpr size_t kFirstSlotWord = 12;
}  // namespace

std::optional<TurboDescriptor> ParseDescriptor(std::span<const uint32_t> words) {
    if (!IsSizedDwordList(words) || words.size() <= kDescriptorHead) return std::nullopt;
    if ((words.size() - kDescriptorHead) % kWordsPerPack != 0) return std::nullopt;
    const size_t packs = (words.size() - kDescriptorHead) / kWordsPerPack;
    if (packs > kMaxTurboPacks) return std::nullopt;
    TurboDescriptor d;
    d.itemPairTable = words[1];
    d.atmoMapList = words[2];
    d.sensorTable = words[3];
    d.commandList = words[4];
    for (size_t p = 0; p < packs; ++p) {
        TurboDescriptor::Pack pack;
        const size_t base = kDescriptorHead + kWordsPerPack * p;
        for (size_t j = 0; j < kPackMaps; ++j) pack.maps[j] = words[base + j];
        pack.table = words[base + kPackMaps];
        d.packs.push_back(pack);
    }
    return d;
}

bool IsSizedDwordList(std::span<const uint32_t> words) { return !words.empty() && words.size() == words[0] / 4; }

bool IsPackTableSize(std::span<const uint16_t> words) {
    return words.size() == kPackTableWords && words[0] / 2 == kPackTableWords;
}

bool IsPackTableHeader(std::span<const uint16_t> words) {
    if (words.size() < kFirstSlotWord || words[1] != kPackSlots) return false;
    for (size_t k = 0; k < kPackSlots; ++k)
        if (words[2 + k] != 11 + 2 * k) return false;
    return true;
}

bool IsEightSlotTable(std::span<const uint16_t> words) {
    if (words.size() != kEightSlotWords || words[0] / 2 != kEightSlotWords || words[1] != 8) return false;
    for (size_t k = 0; k < 8; ++k)
        if (words[2 + k] != 9 + 2 * k) return false;
    return true;
}

std::vector<uint16_t> ConvertEightSlotTable(std::span<const uint16_t> eight, std::span<const uint16_t> saved) {
    std::vector<uint16_t> table(kPackTableWords, 0);
    table[0] = static_cast<uint16_t>(kPackTableWords * 2);
    table[1] = static_cast<uint16_t>(kPackSlots);
    for (size_t k = 0; k < kPackSlots; ++k) table[2 + k] = static_cast<uint16_t>(11 + 2 * k);
    for (size_t w = 0; w < 16 && 10 + w < eight.size(); ++w) table[kFirstSlotWord + w] = eight[10 + w];
    for (size_t w = 28; w < kPackTableWords && w < saved.size(); ++w) table[w] = saved[w];
    return table;
}

int32_t PackSlotId(std::span<const uint16_t> table, size_t k) {
    const size_t word = kFirstSlotWord + 2 * k;
    if (k >= kPackSlots || word + 1 >= table.size() || table[word] == 0) return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(table[word]) | (static_cast<uint32_t>(table[word + 1]) << 16));
}

}  // namespace plgtur
