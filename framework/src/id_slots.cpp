#include "calvane/framework/id_slots.h"

namespace calvane::framework {

IdSlotFault CheckIdSlotHeader(std::span<const uint16_t> words, const IdSlotLayout& layout) {
    if (words.empty() || words.size() != words[0] / 2u) return IdSlotFault::Size;
    const size_t n = layout.slot_count();
    if (words.size() < layout.header_words() || words[1] != n) return IdSlotFault::SlotCount;
    for (size_t k = 0; k < n; ++k) {
        if (words[2 + k] != layout.offsets[k]) return IdSlotFault::Offsets;
    }
    for (size_t k = 0; k < n; ++k) {
        // Both words of the slot: 1 + offset and the one after it.
        if (IdSlotWord(layout, k) + 1 >= words.size()) return IdSlotFault::PastTheEnd;
    }
    return IdSlotFault::None;
}

int32_t ReadIdAt(std::span<const uint16_t> words, size_t word) {
    if (word >= words.size() || words.size() - word < 2) return NO_VARIABLE_ID;
    const uint16_t low = words[word];
    if (low == 0) return NO_VARIABLE_ID;
    return static_cast<int32_t>(uint32_t{low} | uint32_t{words[word + 1]} << 16);
}

int32_t ReadIdSlot(std::span<const uint16_t> words, const IdSlotLayout& layout, size_t k) {
    if (k >= layout.slot_count()) return NO_VARIABLE_ID;
    return ReadIdAt(words, IdSlotWord(layout, k));
}

bool WriteIdAt(std::span<uint16_t> words, size_t word, int32_t id) {
    if (word >= words.size() || words.size() - word < 2) return false;
    if (id == NO_VARIABLE_ID) {
        words[word] = 0;
        words[word + 1] = EMPTY_SLOT_HIGH_WORD;
    } else {
        const auto value = static_cast<uint32_t>(id);
        words[word] = static_cast<uint16_t>(value & 0xFFFFu);
        words[word + 1] = static_cast<uint16_t>(value >> 16);
    }
    return true;
}

bool WriteIdSlot(std::span<uint16_t> words, const IdSlotLayout& layout, size_t k, int32_t id) {
    if (k >= layout.slot_count()) return false;
    return WriteIdAt(words, IdSlotWord(layout, k), id);
}

bool WriteIdSlotHeader(std::span<uint16_t> words, const IdSlotLayout& layout) {
    if (words.size() < layout.header_words()) return false;
    words[1] = static_cast<uint16_t>(layout.slot_count());
    for (size_t k = 0; k < layout.slot_count(); ++k) words[2 + k] = layout.offsets[k];
    return true;
}

}  // namespace calvane::framework
