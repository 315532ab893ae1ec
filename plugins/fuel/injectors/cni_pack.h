// The injector pack file: a version, the pack's name and the two command
// structures, enciphered as a whole with XTEA (64-bit blocks, no padding:
// a tail that is not a whole block is covered by an overlapping last block).
//
// Image before encipherment, little-endian:
//   0       int32   version (PACK_FILE_VERSION)
//   4       uint16  L = name length + 1
//   6       L       the name, 8-bit characters and a NUL
//   6+L     uint16  B1, then B1 bytes: the injection-time structure
//   8+L+B1  uint16  B2, then B2 bytes: the wait-time structure
// Each structure is a map table whose word 0 repeats its own byte count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plgcni {

inline constexpr int32_t PACK_FILE_VERSION = 1;
inline constexpr size_t kPackBlock = 8;

using PackKey = std::array<uint32_t, 4>;

// The key from its text: the first 16 bytes as four little-endian words
// (a shorter text is padded with zero bytes).
PackKey PackKeyFromText(std::string_view text);

// One 8-byte block in place (two little-endian 32-bit words), 32 cycles.
void XteaEncipherBlock(const PackKey& key, uint8_t* block);
void XteaDecipherBlock(const PackKey& key, uint8_t* block);

// The buffer mode; false (buffer untouched) below one block.
bool EncipherPackBuffer(std::span<uint8_t> buffer, const PackKey& key);
bool DecipherPackBuffer(std::span<uint8_t> buffer, const PackKey& key);

// A counted block at pos: a 16-bit little-endian count B and the B bytes
// after it. False when either runs past the end; pos then is unchanged.
bool ReadCountedBlock(std::span<const uint8_t> image, size_t& pos, std::span<const uint8_t>& block);

enum class PackBuildError { None, BadStructure, WaitTooLarge };

// Builds and enciphers the image of a pack. The structures must be map
// tables that a reader accepts and whose byte counts fit the 16-bit count
// fields; the name must fit its 16-bit length.
PackBuildError BuildPackImage(std::string_view name, std::span<const uint16_t> injection,
                              std::span<const uint16_t> wait, int32_t maxWaitWords, const PackKey& key,
                              std::vector<uint8_t>& image);

enum class PackReadError { None, Damaged, UnknownVersion, WaitTooLarge };

struct PackContents {
    std::vector<uint16_t> injection;  // with their size words
    std::vector<uint16_t> wait;
};

// The largest image that a file's size fields can announce (L, B1 and B2
// at most 0xFFFF each), and the length of the file's beginning that holds
// it: a multiple of the block, so that a file longer than it by a block or
// more deciphers there exactly as the whole file does (its tail window lies
// beyond). Bytes after the second block are never read.
inline constexpr uint64_t kLargestPackImage = 4 + 2 + 0xFFFF + 2 + 0xFFFF + 2 + 0xFFFF;
inline constexpr uint64_t kPackReadPrefix = (kLargestPackImage + kPackBlock - 1) / kPackBlock * kPackBlock;
// How many bytes of a file of that length the reader takes.
inline constexpr uint64_t PackReadLength(uint64_t fileLength) {
    return fileLength < kPackReadPrefix + kPackBlock ? fileLength : kPackReadPrefix;
}

// Deciphers (in place) and accepts a pack file's bytes.
PackReadError ReadPackImage(std::vector<uint8_t> file, const PackKey& key, int32_t maxWaitWords,
                            PackContents& out);

// The injector table that a pack gives: a size word, both structures
// without their size words, then the name two characters a word, the first
// in the low byte. Empty when the table would not fit its 16-bit size word.
std::vector<uint16_t> BuildInjectorTable(const PackContents& pack, std::string_view name);

}  // namespace plgcni
