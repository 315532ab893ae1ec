#include "cmd_tables.h"

namespace plgcmd {

std::optional<size_t> SetTableOutputCount(std::span<const uint32_t> words) {
    if (words.empty()) return std::nullopt;
    const uint32_t bytes = words[0];
    if (bytes < kSetMinBytes || bytes / 4 != words.size()) return std::nullopt;
    if (words.size() < kSetHeaderWords + kRecordWords) return std::nullopt;
    if ((words.size() - kSetHeaderWords) % kRecordWords != 0) return std::nullopt;
    const size_t n = (words.size() - kSetHeaderWords) / kRecordWords;
    if (n > kMaxOutputs) return std::nullopt;
    return n;
}

std::span<const uint32_t> SetTableRecord(std::span<const uint32_t> words, size_t i) {
    return words.subspan(kSetHeaderWords + i * kRecordWords, kRecordWords);
}

Description BuildDescription(std::span<const uint32_t> record) {
    Description d{};
    d[0] = kDescriptionWords * 2;
    for (size_t w = 1; w < kDescriptionWords; ++w) {
        const size_t r = kRecDescription + w - 1;
        d[w] = r < record.size() ? static_cast<uint16_t>(record[r] & 0xFFFFu) : uint16_t{0};
    }
    return d;
}

bool IsDescriptionValid(const Description& d, size_t outputs) {
    const uint16_t modes = d[kDescModes];
    if (modes & ~kDescModeBits) return false;
    if ((modes & kModePushPullChosen) && (modes & kModePushPullFixed)) return false;
    if ((modes & kModePeakHoldChosen) && (modes & kModePeakHoldFixed)) return false;
    for (size_t m = 0; m < 8; ++m) {
        if (d[2 + m] > kVariantMaskLimits[m]) return false;
    }
    return d[kDescPartner] == kNoPartner || d[kDescPartner] < outputs;
}

bool ArePartnersSymmetric(std::span<const Description> descriptions) {
    for (size_t i = 0; i < descriptions.size(); ++i) {
        const uint16_t p = descriptions[i][kDescPartner];
        if (p == kNoPartner) continue;
        if (p >= descriptions.size() || descriptions[p][kDescPartner] != i) return false;
    }
    return true;
}

int32_t ScaleInputId(std::span<const uint16_t> table, size_t low) {
    if (table.size() <= low + 1 || table[low] == 0) return -1;
    return static_cast<int32_t>(uint32_t{table[low + 1]} << 16 | table[low]);
}

std::vector<uint16_t> BuildSummaryTable(std::span<const SummaryEntry> outputs) {
    std::vector<uint16_t> words;
    words.reserve(1 + 3 * outputs.size());
    words.push_back(0);
    for (const SummaryEntry& e : outputs) {
        words.push_back(e.passed ? e.type : uint16_t{1});
        words.push_back(static_cast<uint16_t>(e.tableId & 0xFFFFu));
        words.push_back(static_cast<uint16_t>(e.tableId >> 16));
    }
    words[0] = static_cast<uint16_t>(words.size() * 2);
    return words;
}

std::optional<uint32_t> SyncPulseCap(std::span<const uint16_t> t) {
    if (t.size() != 18 || t[0] / 2 != 18) return std::nullopt;
    const uint32_t a = 2u * t[2];
    const uint32_t c = a * t[9];
    uint32_t n = (c >> 16) + 1;
    if ((c & 0xFFFFu) > 0x8000u) ++n;
    return a / n;
}

void ApplySyncPulseCap(CommandLimits& limits, int32_t hostMaximum, std::optional<uint32_t> cap) {
    if (!cap) return;
    // Compared as the signed limits they are; a cap beyond int32 cannot occur
    // (a is at most 2 x 0xFFFF).
    const int32_t capped = static_cast<int32_t>(*cap);
    limits.maxSrel = hostMaximum < capped ? hostMaximum : capped;
    if (limits.minSrel > limits.maxSrel) limits.minSrel = limits.maxSrel;
}

}  // namespace plgcmd
