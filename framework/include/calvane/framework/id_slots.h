// Id-slot tables: ECU tables of 16-bit words that carry 32-bit variable ids.
//
// Their leading words form the id-slot header:
//   word 0          the table's size in bytes
//   word 1          N, the number of id slots
//   words 2..N+1    each slot's word offset, counted from word 1 (slot k
//                   begins at word 1 + offset k)
// A slot is two words, the id's low word first. A low word of 0 names no
// variable, whatever the high word; the absence of a variable is written as
// low word 0, high word 0xFFFF.
//
// No reader walks a header generically: each table kind has fixed marks (N
// and its offsets) and its reader compares them word by word with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace calvane::framework {

// The id of "no variable".
inline constexpr int32_t NO_VARIABLE_ID = -1;
// The high word written with a low word of 0 for an empty slot.
inline constexpr uint16_t EMPTY_SLOT_HIGH_WORD = 0xFFFF;

// The fixed marks of one table kind: one word offset per slot.
struct IdSlotLayout {
    std::span<const uint16_t> offsets;
    size_t slot_count() const { return offsets.size(); }
    // Words 0 and 1 and the N offsets.
    size_t header_words() const { return 2 + offsets.size(); }
};

// Why a table's header was refused, in the order of the tests.
enum class IdSlotFault {
    None,
    Size,        // empty, or the word count differs from word 0 / 2
    SlotCount,   // too short for the header, or word 1 is not N
    Offsets,     // a slot offset differs from the layout's
    PastTheEnd,  // a slot (both of its words) does not lie within the table
};

// Compares the header of a table with the layout of its kind: the word
// count equals word 0 / 2 (integer division), word 1 is N, words 2 to N+1
// are the layout's offsets, and every slot lies inside the table's real
// length. Only a table with IdSlotFault::None may be read slot by slot.
IdSlotFault CheckIdSlotHeader(std::span<const uint16_t> words, const IdSlotLayout& layout);

// The word index of slot k's low word (1 + its offset in the layout).
inline size_t IdSlotWord(const IdSlotLayout& layout, size_t k) { return size_t{1} + layout.offsets[k]; }

// The id held by the two words at `word` (low word first): NO_VARIABLE_ID
// when the low word is 0; low | high << 16 otherwise. A slot that does not
// lie within the words reads as NO_VARIABLE_ID.
int32_t ReadIdAt(std::span<const uint16_t> words, size_t word);

// Slot k of a table of the layout (see ReadIdAt); a k past the layout's
// slots reads as NO_VARIABLE_ID.
int32_t ReadIdSlot(std::span<const uint16_t> words, const IdSlotLayout& layout, size_t k);

// Writes an id into the two words at `word`: NO_VARIABLE_ID as low 0, high
// 0xFFFF, any other id as its low and high word. False (nothing written)
// when the slot does not lie within the words.
bool WriteIdAt(std::span<uint16_t> words, size_t word, int32_t id);
bool WriteIdSlot(std::span<uint16_t> words, const IdSlotLayout& layout, size_t k, int32_t id);

// Writes the layout's header marks (word 1 and the offsets) into a table
// long enough to hold them; word 0 is left alone. False when it is too short.
bool WriteIdSlotHeader(std::span<uint16_t> words, const IdSlotLayout& layout);

}  // namespace calvane::framework
