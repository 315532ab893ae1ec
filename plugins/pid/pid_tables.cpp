#include "pid_tables.h"

#include <utility>

#include "calvane/platform/text.h"

namespace pid {

namespace fw = calvane::framework;

bool ReadPidSetTable(std::span<const uint32_t> dwords, PidSetTable& out) {
    if (dwords.empty()) return false;
    const size_t n = dwords.size();
    if (n != dwords[0] / 4u || n <= kSetHeaderWords || (n - kSetHeaderWords) % kSetBlockWords != 0) return false;
    PidSetTable table;
    table.commandTableId = static_cast<int32_t>(dwords[1]);
    table.linkTableId = static_cast<int32_t>(dwords[2]);
    const size_t count = (n - kSetHeaderWords) / kSetBlockWords;
    table.pids.resize(count);
    for (size_t p = 0; p < count; ++p) {
        for (size_t w = 0; w < kSetBlockWords; ++w)
            table.pids[p][w] = static_cast<int32_t>(dwords[kSetHeaderWords + kSetBlockWords * p + w]);
    }
    out = std::move(table);
    return true;
}

ConfigFormat CheckConfigFormat(std::span<const uint16_t> words) {
    if (words.size() != kConfigWords || words[0] / 2u != kConfigWords) return ConfigFormat::Size;
    switch (fw::CheckIdSlotHeader(words, kConfigLayout)) {
        case fw::IdSlotFault::None:
            return ConfigFormat::Good;
        case fw::IdSlotFault::Size:
            return ConfigFormat::Size;
        default:
            return ConfigFormat::Layout;
    }
}

std::optional<int32_t> ConfigSlotId(std::span<const uint16_t> words, size_t k) {
    if (k >= kConfigSlotCount) return std::nullopt;
    const size_t word = ConfigSlotWord(k);
    if (word + 1 >= words.size() || words[word] == 0) return std::nullopt;
    return static_cast<int32_t>(uint32_t{words[word]} | uint32_t{words[word + 1]} << 16);
}

bool IsTargetMapStructure(std::span<const uint16_t> words) {
    if (words.size() < kMapHeaderWords || words.size() != words[0] / 2u) return false;
    const uint64_t nx = words[1], ny = words[2];
    if (nx == 0 || ny == 0) return false;
    return uint64_t{words.size()} == kMapHeaderWords + nx + ny + nx * ny;
}

std::span<const uint16_t> TargetMapValues(std::span<const uint16_t> words) {
    if (!IsTargetMapStructure(words)) return {};
    const size_t nx = words[1], ny = words[2];
    return words.subspan(kMapHeaderWords + nx + ny, nx * ny);
}

bool PidLabelOfName(const std::string& name, std::string& label) {
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return false;
    const std::wstring hex = L"0x" + calvane::platform::WidenAnsi(name.substr(underscore + 1));
    int number = 0;
    if (!calvane::platform::StrToIntExW(hex.c_str(), calvane::platform::STIF_SUPPORT_HEX, &number)) return false;
    label = "(PID" + std::to_string(static_cast<uint32_t>(number) + 1u) + ") ";
    return true;
}

}  // namespace pid
