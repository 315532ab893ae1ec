// Helpers shared by the bench's sources (bench-internal).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calbench::detail {

// Kinds of records, for summaries and ill-shaped answers.
enum class Kind { None, Int, Pair, Text, List, Words, Dwords, Ints, Bytes };

// A record as the transcript shows it: {0}, {-1, 5}, {14, "text"}, {8, words 8 1 2 3} ...
std::string Summary(int32_t count, const void* buf, Kind hint);
// The entries of a NUL-separated list (the final NUL ends the last entry).
std::vector<std::string> SplitList(const uint8_t* b, size_t n);

}  // namespace calbench::detail
