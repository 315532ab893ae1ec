// ECU map tables and the small value converters the plug-ins share.
//
// A map table is an array of unsigned 16-bit words:
//   word 0           size of the table in bytes
//   word 1           n, points of the first axis
//   word 2           m, points of the second axis
//   word 3           flags: 0x1 | 0x4 exempt the first axis from the order
//                    test, 0x2 | 0x8 the second; other bits belong to the
//                    plug-in that owns the map
//   words 4 to 8     rest of the header
//   9 .. 9+n-1       first-axis breakpoints
//   9+n .. 9+n+m-1   second-axis breakpoints
//   9+n+m ..         the n x m values
// A well-formed table has exactly 9 + n + m + n x m words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace calvane::framework {

inline constexpr uint16_t MAP_FLAGS_FIRST_AXIS_FREE = 0x5;   // bits 0 and 2
inline constexpr uint16_t MAP_FLAGS_SECOND_AXIS_FREE = 0xA;  // bits 1 and 3
inline constexpr size_t MAP_HEADER_WORDS = 9;

// The word count of a well-formed n x m table, in 64 bits so that no header
// can wrap it.
constexpr uint64_t MapTableWordCount(uint64_t n, uint64_t m) {
    return m * (n + 1) + n + MAP_HEADER_WORDS;
}

// True when the words are a well-formed map table: the count equals word 0
// / 2 and 9 + n + m + n x m with n, m non-zero, and each axis not exempted
// by the flags is strictly increasing (unsigned).
bool CheckTableHeader(std::span<const uint16_t> words);

// A view of a map table's parts. Every part is clipped to the words present,
// so a short or ill-formed table gives short or empty parts, never a read
// past the end; complete() says whether all n x m values are there.
template <typename Word>
class BasicMapTable {
    static_assert(std::is_same_v<std::remove_const_t<Word>, uint16_t>);

public:
    BasicMapTable() = default;
    explicit BasicMapTable(std::span<Word> words) : words_(words) {}

    std::span<Word> words() const { return words_; }
    uint16_t size_bytes() const { return Header(0); }
    uint16_t n() const { return Header(1); }
    uint16_t m() const { return Header(2); }
    uint16_t flags() const { return Header(3); }
    bool well_formed() const { return CheckTableHeader(words_); }

    std::span<Word> first_axis() const { return Part(MAP_HEADER_WORDS, n()); }
    std::span<Word> second_axis() const { return Part(MAP_HEADER_WORDS + n(), m()); }
    std::span<Word> values() const {
        return Part(MAP_HEADER_WORDS + n() + m(), uint64_t{n()} * m());
    }
    // True when the words hold the header, both axes and all n x m values.
    bool complete() const { return words_.size() >= MapTableWordCount(n(), m()); }

private:
    uint16_t Header(size_t i) const { return i < words_.size() ? words_[i] : uint16_t{0}; }
    std::span<Word> Part(uint64_t first, uint64_t count) const {
        if (first >= words_.size()) return {};
        uint64_t avail = words_.size() - first;
        return words_.subspan(static_cast<size_t>(first),
                              static_cast<size_t>(count < avail ? count : avail));
    }

    std::span<Word> words_;
};

using MapTable = BasicMapTable<const uint16_t>;
using MutableMapTable = BasicMapTable<uint16_t>;

// The class bits of a measurement channel code, by steps of 256 (0 to 255
// give 4 as 256 to 511 do; callers take 0 for codes below 256 themselves).
uint32_t ClassifyBy256(uint32_t code);

// The number of bits set in the low 16 bits of value.
int CountSetBits(uint32_t value);

// An engine angle in units of 720/65536 degree as hundredths of a degree,
// rounded to a whole tenth (half a tenth rounds up).
int64_t AngleToCentidegrees(uint32_t angle);

}  // namespace calvane::framework
