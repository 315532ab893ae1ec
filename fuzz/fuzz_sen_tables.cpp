// Any bytes as the measurement tables: the descriptor and the channel table
// (32-bit words), a settings table merged into a valid copy, a conversion
// map and an average configuration (16-bit words) through their checks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "sen_check.h"
#include "sen_tables.h"

namespace {

class NoHost : public sen::SenCheckHost {
public:
    std::optional<std::string> VariableName(uint32_t id) override {
        if (id & 1) return std::string("V");
        return std::nullopt;
    }
    std::optional<int32_t> VariableCategory(const std::string&) override { return 1; }
    std::optional<std::string> VariableLabel(const std::string&) override { return std::nullopt; }
    std::optional<std::string> VariableComment(const std::string&) override { return std::nullopt; }
};

template <typename Word>
std::vector<Word> Words(const uint8_t* data, size_t size) {
    std::vector<Word> words(size / sizeof(Word));
    if (!words.empty()) std::memcpy(words.data(), data, words.size() * sizeof(Word));
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dwords = Words<uint32_t>(data, size);
    const auto words = Words<uint16_t>(data, size);
    uint64_t sum = 0;

    if (const auto n = sen::DescriptorMeasurementCount(dwords)) {
        for (size_t i = 0; i < *n + 2; ++i) sum += sen::DescriptorRecord(dwords, i).flags;
    }
    const sen::ChannelList channels(sen::ParseChannelTable(dwords).value_or(std::vector<sen::Channel>{}));

    // A valid table of two measurements and the bytes merged into it.
    const std::vector<uint32_t> ids = {0x10001, 0x10002};
    std::vector<uint16_t> accepted(sen::SettingsTableWordCount(2), 0);
    accepted[0] = static_cast<uint16_t>(2 * accepted.size());
    accepted[1] = 8;
    for (size_t k = 0; k < 2; ++k) {
        const auto offsets = sen::SettingsOffsets(2, k);
        for (size_t q = 0; q < 4; ++q) accepted[2 + 4 * k + q] = offsets[q];
        accepted[sen::SettingsRecordStart(2, k)] = static_cast<uint16_t>(k + 1);
        accepted[sen::SettingsRecordStart(2, k) + 1] = 1;
    }
    const sen::SettingsMerge merge = sen::MergeSettingsTable(words, accepted, ids);
    if (!sen::IsSettingsTableValid(merge.table, ids)) __builtin_trap();
    sum += sen::IsSettingsTableValid(words, ids);

    NoHost host;
    sen::ConversionMapInput map;
    map.hasMap = true;
    map.statusClass = 1;
    map.map = words;
    map.allowedClasses = size & 1 ? 0x80 : 0x08;
    map.flags = size & 2 ? 0x100 : 0;
    map.settingsState = 1;
    map.setting = sen::SettingsRecordAt(words, 1, 0);
    map.channels = &channels;
    const sen::ConversionMapOutcome out = sen::CheckConversionMap(map, host);
    if (out.result != out.messages.empty()) __builtin_trap();
    sum += static_cast<uint64_t>(out.state) + sen::IsOnOffMap(words);

    const sen::AverageOutcome average = sen::CheckAverageConfig({true, 1, words, -2}, host);
    sum += static_cast<uint64_t>(average.state);
    sum += sen::SyncValues(words, accepted).variableWrites.size();

    volatile uint64_t sink = sum;
    (void)sink;
    return 0;
}
