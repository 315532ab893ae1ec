// A set of item positions (items, outputs, modules, PIDs) of any size: bit i
// stands for item i. Two sets are equal when they hold the same positions,
// whatever count of words each was built with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

class ItemSet {
public:
    ItemSet() = default;

    // The set of one position; of positions 0 to n - 1.
    static ItemSet Of(size_t i) {
        ItemSet s;
        s.Set(i);
        return s;
    }
    static ItemSet FirstN(size_t n) {
        ItemSet s;
        for (size_t i = 0; i < n; ++i) s.Set(i);
        return s;
    }

    void Set(size_t i, bool value = true) {
        const size_t word = i / kBits;
        if (!value) {
            if (word < m_words.size()) m_words[word] &= ~Bit(i);
            Trim();
            return;
        }
        if (word >= m_words.size()) m_words.resize(word + 1, 0);
        m_words[word] |= Bit(i);
    }
    bool Test(size_t i) const {
        const size_t word = i / kBits;
        return word < m_words.size() && (m_words[word] & Bit(i)) != 0;
    }
    void Clear() { m_words.clear(); }
    bool Empty() const { return m_words.empty(); }
    // Whether positions 0 to n - 1 are all in the set.
    bool HoldsFirst(size_t n) const {
        for (size_t i = 0; i < n; ++i)
            if (!Test(i)) return false;
        return true;
    }
    size_t Count() const {
        size_t n = 0;
        for (uint64_t w : m_words)
            for (; w != 0; w &= w - 1) ++n;
        return n;
    }

    ItemSet& operator|=(const ItemSet& other) {
        if (other.m_words.size() > m_words.size()) m_words.resize(other.m_words.size(), 0);
        for (size_t k = 0; k < other.m_words.size(); ++k) m_words[k] |= other.m_words[k];
        return *this;
    }
    friend bool operator==(const ItemSet& a, const ItemSet& b) { return a.m_words == b.m_words; }
    friend bool operator!=(const ItemSet& a, const ItemSet& b) { return !(a == b); }

private:
    static constexpr size_t kBits = 64;
    static uint64_t Bit(size_t i) { return uint64_t{1} << (i % kBits); }
    // No trailing empty word, so that equal sets compare equal.
    void Trim() {
        while (!m_words.empty() && m_words.back() == 0) m_words.pop_back();
    }

    std::vector<uint64_t> m_words;
};

}  // namespace calvane
