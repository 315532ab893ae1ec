// The injector pack file's pure logic: the cipher and its buffer mode, the
// image builder and the reader's acceptance rules.
#include <gtest/gtest.h>

#include <algorithm>

#include <numeric>
#include <vector>

#include "cni_pack.h"

namespace {

using namespace plgcni;
using Words = std::vector<uint16_t>;
using Bytes = std::vector<uint8_t>;

const PackKey kKey = PackKeyFromText("Tarnished Plover");

// A whole structure (with its size word): an n x m map with rising axes.
Words Structure(uint16_t n, uint16_t m) {
    Words s = {0, n, m, 0, 0, 0, 0, 0, 0xFFFF};
    for (uint16_t i = 0; i < n; ++i) s.push_back(static_cast<uint16_t>(10 * (i + 1)));
    for (uint16_t i = 0; i < m; ++i) s.push_back(static_cast<uint16_t>(5 * (i + 1)));
    for (int i = 0; i < n * m; ++i) s.push_back(static_cast<uint16_t>(1000 + i));
    s[0] = static_cast<uint16_t>(2 * s.size());
    return s;
}

void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// A plain image laid out by hand, to be enciphered by the test.
Bytes Plain(int32_t version, const std::string& name, const Words& inj, const Words& wait) {
    Bytes b;
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(version) >> (8 * i)));
    Put16(b, static_cast<uint16_t>(name.size() + 1));
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    for (const Words* s : {&inj, &wait}) {
        Put16(b, static_cast<uint16_t>(2 * s->size()));
        for (uint16_t w : *s) Put16(b, w);
    }
    return b;
}
Bytes Enciphered(Bytes b) {
    EncipherPackBuffer(b, kKey);
    return b;
}

TEST(InjectorPackCipher, ReferenceVectorAndKeyText) {
    // The reference vector, key 00010203 .. 0c0d0e0f, text 41424344 45464748.
    const PackKey key = {0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F};
    uint8_t block[8] = {0x44, 0x43, 0x42, 0x41, 0x48, 0x47, 0x46, 0x45};
    XteaEncipherBlock(key, block);
    EXPECT_EQ(block[3] << 24 | block[2] << 16 | block[1] << 8 | block[0], 0x497DF3D0);
    EXPECT_EQ(static_cast<uint32_t>(block[7] << 24 | block[6] << 16 | block[5] << 8 | block[4]), 0x72612CB5u);
    XteaDecipherBlock(key, block);
    EXPECT_EQ(block[0], 0x44);
    EXPECT_EQ(block[7], 0x45);
    // The key text: its first 16 bytes, little-endian words; short texts pad with 0.
    EXPECT_EQ(kKey[0], 0x6E726154u);  // "Tarn"
    EXPECT_EQ(PackKeyFromText("AB")[0], 0x4241u);
    EXPECT_EQ(PackKeyFromText("AB")[3], 0u);
}

TEST(InjectorPackCipher, BufferModeRoundTripsAndOrdersTheTail) {
    for (size_t n : {8u, 13u, 15u, 16u, 27u}) {
        Bytes plain(n);
        std::iota(plain.begin(), plain.end(), uint8_t{1});
        Bytes b = plain;
        ASSERT_TRUE(EncipherPackBuffer(b, kKey));
        EXPECT_NE(b, plain) << n;
        // By hand: the tail window first, then the whole blocks upward.
        Bytes manual = plain;
        if (n % 8) XteaEncipherBlock(kKey, manual.data() + n - 8);
        for (size_t at = 0; at + 8 <= n; at += 8) XteaEncipherBlock(kKey, manual.data() + at);
        EXPECT_EQ(b, manual) << n;
        ASSERT_TRUE(DecipherPackBuffer(b, kKey));
        EXPECT_EQ(b, plain) << n;
    }
    Bytes shortBuffer(7, 0x55);
    EXPECT_FALSE(EncipherPackBuffer(shortBuffer, kKey));
    EXPECT_FALSE(DecipherPackBuffer(shortBuffer, kKey));
    EXPECT_EQ(shortBuffer, Bytes(7, 0x55));
}

TEST(InjectorPackCipher, TheReadBeginningDeciphersAsTheWholeFile) {
    // The reader takes a file whole up to one block past its prefix, and
    // only the prefix beyond: there every announced byte deciphers as in
    // the whole file, since the whole file's tail window lies past it.
    EXPECT_EQ(kPackReadPrefix % 8, 0u);
    EXPECT_GE(kPackReadPrefix, kLargestPackImage);
    const struct {
        uint64_t file, read;
    } cases[] = {{1, 1}, {27, 27}, {kPackReadPrefix + 7, kPackReadPrefix + 7},
                 {kPackReadPrefix + 8, kPackReadPrefix}, {uint64_t{1} << 40, kPackReadPrefix}};
    for (const auto& c : cases) EXPECT_EQ(PackReadLength(c.file), c.read) << c.file;

    Bytes whole(static_cast<size_t>(kPackReadPrefix) + 13);
    for (size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<uint8_t>(i * 7 + 3);
    Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(PackReadLength(whole.size())));
    ASSERT_TRUE(DecipherPackBuffer(whole, kKey));
    ASSERT_TRUE(DecipherPackBuffer(prefix, kKey));
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), whole.begin()));
}

TEST(InjectorPackImage, BuildsTheLayoutAndReadsItBack) {
    const Words inj = Structure(2, 2), wait = Structure(1, 2);
    Bytes image;
    ASSERT_EQ(BuildPackImage("PK", inj, wait, 100, kKey, image), PackBuildError::None);
    EXPECT_EQ(image.size(), 2 + 2 * (inj.size() + wait.size()) + 11);
    EXPECT_EQ(image, Enciphered(Plain(1, "PK", inj, wait)));
    PackContents pack;
    ASSERT_EQ(ReadPackImage(image, kKey, 100, pack), PackReadError::None);
    EXPECT_EQ(pack.injection, inj);
    EXPECT_EQ(pack.wait, wait);
    // An empty name: L = 1 and a single NUL.
    ASSERT_EQ(BuildPackImage("", inj, wait, 100, kKey, image), PackBuildError::None);
    DecipherPackBuffer(image, kKey);
    EXPECT_EQ(image[4], 1);
    EXPECT_EQ(image[5], 0);
    EXPECT_EQ(image[6], 0);
}

TEST(InjectorPackImage, BuildRefusals) {
    const Words inj = Structure(2, 2), wait = Structure(1, 2);  // wait: 14 words
    Bytes image;
    EXPECT_EQ(BuildPackImage("P", inj, wait, 14, kKey, image), PackBuildError::None);
    EXPECT_EQ(BuildPackImage("P", inj, wait, 13, kKey, image), PackBuildError::WaitTooLarge);
    EXPECT_TRUE(image.empty());
    // A structure that could not be read, or is not a map table, would give
    // a file that never loads.
    EXPECT_EQ(BuildPackImage("P", Words{}, wait, 100, kKey, image), PackBuildError::BadStructure);
    Words badSize = inj;
    badSize[0] += 2;
    EXPECT_EQ(BuildPackImage("P", inj, badSize, 100, kKey, image), PackBuildError::BadStructure);
    EXPECT_EQ(BuildPackImage("P", Structure(200, 200), wait, 100, kKey, image), PackBuildError::BadStructure);
    EXPECT_EQ(BuildPackImage(std::string(0xFFFF, 'x'), inj, wait, 100, kKey, image), PackBuildError::BadStructure);
}

TEST(InjectorPackImage, ReaderAcceptanceTable) {
    const Words inj = Structure(2, 2), wait = Structure(1, 2);
    Words oddFirst = inj;
    oddFirst[0] = 0;  // first word not its byte count
    Words unordered = inj;
    unordered[9] = 50;  // first axis 50, 20
    Bytes good = Plain(1, "X", inj, wait);
    Bytes extra = good;
    extra.insert(extra.end(), {1, 2, 3});
    Bytes oddCount = good;
    oddCount[6 + 2] = static_cast<uint8_t>(2 * inj.size() - 1);  // B1 odd
    Bytes truncated(good.begin(), good.end() - 1);
    Bytes nameTooLong = good;
    nameTooLong[4] = 0xFF;
    nameTooLong[5] = 0xFF;
    struct Case {
        const char* what;
        Bytes plain;
        int32_t maxWait;
        PackReadError expected;
    } cases[] = {
        {"good", good, 100, PackReadError::None},
        {"version 0", Plain(0, "X", inj, wait), 100, PackReadError::None},
        {"negative version", Plain(-5, "X", inj, wait), 100, PackReadError::None},
        {"version 2", Plain(2, "X", inj, wait), 100, PackReadError::UnknownVersion},
        {"extra bytes", extra, 100, PackReadError::None},
        {"wait at the limit", good, 14, PackReadError::None},
        {"wait above the limit", good, 13, PackReadError::WaitTooLarge},
        {"odd count", oddCount, 100, PackReadError::Damaged},
        {"first word differs", Plain(1, "X", oddFirst, wait), 100, PackReadError::Damaged},
        {"unordered axis", Plain(1, "X", unordered, wait), 100, PackReadError::Damaged},
        {"bad wait structure", Plain(1, "X", inj, oddFirst), 100, PackReadError::Damaged},
        {"truncated", truncated, 100, PackReadError::Damaged},
        {"name past the end", nameTooLong, 100, PackReadError::Damaged},
        {"short structure", Plain(1, "X", Words{8, 1, 1, 0}, wait), 100, PackReadError::Damaged},
    };
    for (const Case& c : cases) {
        PackContents pack;
        EXPECT_EQ(ReadPackImage(Enciphered(c.plain), kKey, c.maxWait, pack), c.expected) << c.what;
        EXPECT_EQ(pack.injection.empty(), c.expected != PackReadError::None) << c.what;
    }
    PackContents pack;
    EXPECT_EQ(ReadPackImage(Bytes(7, 0), kKey, 100, pack), PackReadError::Damaged);
    // A wrong key gives garbage that the checks refuse.
    const PackReadError wrong = ReadPackImage(Enciphered(good), PackKeyFromText("Other key 123456"), 100, pack);
    EXPECT_NE(wrong, PackReadError::None);
}

TEST(InjectorPackTable, RebuildsTheTableFromAPack) {
    const PackContents pack{Structure(1, 1), Structure(1, 1)};  // 12 words each
    Words t = BuildInjectorTable(pack, "ABC");
    ASSERT_EQ(t.size(), 1u + 11 + 11 + 2);
    EXPECT_EQ(t[0], 2 * t.size());
    EXPECT_EQ(t[23], 0x4241);
    EXPECT_EQ(t[24], 0x0043);
    t = BuildInjectorTable(pack, "ABCD");
    ASSERT_EQ(t.size(), 1u + 22 + 2);
    EXPECT_EQ(t.back(), 0x4443);
    t = BuildInjectorTable(pack, "\xE9");
    EXPECT_EQ(t.back(), 0x00E9);
}

}  // namespace
