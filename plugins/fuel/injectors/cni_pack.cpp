// The injector pack file: cipher, image building and reading.
#include "cni_pack.h"

#include <algorithm>
#include <cstring>

#include "calvane/framework/map_table.h"

namespace plgcni {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kCycles = 32;

uint32_t Load32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void Store32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// A structure block of a file: even, its first word its own byte count, at
// least a header, and a well-formed map table.
bool AcceptStructure(std::span<const uint8_t> block, std::vector<uint16_t>& words) {
    if (block.size() % 2 != 0) return false;
    words.resize(block.size() / 2);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(block[2 * i] | block[2 * i + 1] << 8);
    return words.size() >= calvane::framework::MAP_HEADER_WORDS && words[0] == block.size() &&
           calvane::framework::CheckTableHeader(words);
}

}  // namespace

PackKey PackKeyFromText(std::string_view text) {
    uint8_t bytes[16] = {};
    std::memcpy(bytes, text.data(), std::min<size_t>(text.size(), sizeof bytes));
    return {Load32(bytes), Load32(bytes + 4), Load32(bytes + 8), Load32(bytes + 12)};
}

void XteaEncipherBlock(const PackKey& key, uint8_t* block) {
    uint32_t v0 = Load32(block), v1 = Load32(block + 4), sum = 0;
    for (int i = 0; i < kCycles; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
    }
    Store32(block, v0);
    Store32(block + 4, v1);
}

void XteaDecipherBlock(const PackKey& key, uint8_t* block) {
    uint32_t v0 = Load32(block), v1 = Load32(block + 4), sum = kDelta * kCycles;
    for (int i = 0; i < kCycles; ++i) {
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
        sum -= kDelta;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
    }
    Store32(block, v0);
    Store32(block + 4, v1);
}

bool EncipherPackBuffer(std::span<uint8_t> buffer, const PackKey& key) {
    const size_t n = buffer.size();
    if (n < kPackBlock) return false;
    if (n % kPackBlock != 0) XteaEncipherBlock(key, buffer.data() + n - kPackBlock);
    for (size_t at = 0; at + kPackBlock <= n; at += kPackBlock) XteaEncipherBlock(key, buffer.data() + at);
    return true;
}

bool DecipherPackBuffer(std::span<uint8_t> buffer, const PackKey& key) {
    const size_t n = buffer.size();
    if (n < kPackBlock) return false;
    for (size_t at = 0; at + kPackBlock <= n; at += kPackBlock) XteaDecipherBlock(key, buffer.data() + at);
    if (n % kPackBlock != 0) XteaDecipherBlock(key, buffer.data() + n - kPackBlock);
    return true;
}

bool ReadCountedBlock(std::span<const uint8_t> image, size_t& pos, std::span<const uint8_t>& block) {
    if (pos > image.size() || image.size() - pos < 2) return false;
    const size_t count = image[pos] | size_t{image[pos + 1]} << 8;
    if (image.size() - pos - 2 < count) return false;
    block = image.subspan(pos + 2, count);
    pos += 2 + count;
    return true;
}

PackBuildError BuildPackImage(std::string_view name, std::span<const uint16_t> injection,
                              std::span<const uint16_t> wait, int32_t maxWaitWords, const PackKey& key,
                              std::vector<uint8_t>& image) {
    image.clear();
    if (static_cast<int64_t>(wait.size()) > maxWaitWords) return PackBuildError::WaitTooLarge;
    // A structure that a reader would refuse, or whose count would wrap,
    // would give a file that can never be loaded again.
    for (auto s : {injection, wait}) {
        if (s.size() * 2 > 0xFFFF || s.size() < calvane::framework::MAP_HEADER_WORDS || s[0] != s.size() * 2 ||
            !calvane::framework::CheckTableHeader(s))
            return PackBuildError::BadStructure;
    }
    if (name.size() + 1 > 0xFFFF) return PackBuildError::BadStructure;

    image.reserve(name.size() + 2 * (injection.size() + wait.size()) + 11);
    for (int i = 0; i < 4; ++i) image.push_back(static_cast<uint8_t>(static_cast<uint32_t>(PACK_FILE_VERSION) >> (8 * i)));
    Put16(image, static_cast<uint16_t>(name.size() + 1));
    image.insert(image.end(), name.begin(), name.end());
    image.push_back(0);
    for (auto s : {injection, wait}) {
        Put16(image, static_cast<uint16_t>(s.size() * 2));
        for (uint16_t w : s) Put16(image, w);
    }
    EncipherPackBuffer(image, key);
    return PackBuildError::None;
}

PackReadError ReadPackImage(std::vector<uint8_t> file, const PackKey& key, int32_t maxWaitWords,
                            PackContents& out) {
    out = {};
    if (!DecipherPackBuffer(file, key)) return PackReadError::Damaged;
    if (static_cast<int32_t>(Load32(file.data())) > PACK_FILE_VERSION) return PackReadError::UnknownVersion;
    const size_t nameLength = file[4] | size_t{file[5]} << 8;
    size_t pos = 6 + nameLength;
    std::span<const uint8_t> block;
    PackContents pack;
    if (!ReadCountedBlock(file, pos, block) || !AcceptStructure(block, pack.injection)) return PackReadError::Damaged;
    if (!ReadCountedBlock(file, pos, block) || !AcceptStructure(block, pack.wait)) return PackReadError::Damaged;
    if (static_cast<int64_t>(pack.wait.size()) > maxWaitWords) return PackReadError::WaitTooLarge;
    out = std::move(pack);
    return PackReadError::None;
}

std::vector<uint16_t> BuildInjectorTable(const PackContents& pack, std::string_view name) {
    std::vector<uint16_t> table{0};
    if (!pack.injection.empty()) table.insert(table.end(), pack.injection.begin() + 1, pack.injection.end());
    if (!pack.wait.empty()) table.insert(table.end(), pack.wait.begin() + 1, pack.wait.end());
    for (size_t i = 0; i < name.size(); i += 2) {
        uint16_t w = static_cast<uint8_t>(name[i]);
        if (i + 1 < name.size()) w |= static_cast<uint16_t>(static_cast<uint8_t>(name[i + 1]) << 8);
        table.push_back(w);
    }
    if (table.size() * 2 > 0xFFFF) return {};
    table[0] = static_cast<uint16_t>(table.size() * 2);
    return table;
}

}  // namespace plgcni
