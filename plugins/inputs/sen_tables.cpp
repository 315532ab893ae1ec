#include "sen_tables.h"

#include <algorithm>

#include "calvane/platform/text.h"
#include "calvane/protocol.h"

namespace sen {

namespace fw = calvane::framework;

std::optional<uint32_t> ChannelClassOf(uint32_t code) {
    switch (code) {
        case 0xFFFC: return kClassSpecial;
        case 0xFFFD: return kClassCalculation;
        case 0xFFFE: return kClassNetwork;
        case 0xFFFF: return kClassNotConnected;
        default: break;
    }
    static constexpr uint32_t kByRange[] = {0x0004, 0x0008, 0x0010, 0x0028, 0x0018,
                                            0x0080, 0x0040, 0x00C0, 0x0100};
    if (code < 0x100 || code >= 0xA00) return std::nullopt;
    return kByRange[(code >> 8) - 1];
}

// ---- descriptor ---------------------------------------------------------------

std::optional<size_t> DescriptorMeasurementCount(std::span<const uint32_t> words) {
    const size_t count = words.size();
    if (count < 8 || (count - kDescHeaderWords) % kDescRecordWords != 0) return std::nullopt;
    if (uint64_t{words[0]} != 4 * uint64_t{count}) return std::nullopt;
    return (count - kDescHeaderWords) / kDescRecordWords;
}

MeasurementDescriptor DescriptorRecord(std::span<const uint32_t> words, size_t i) {
    const uint64_t first = kDescHeaderWords + uint64_t{kDescRecordWords} * i;
    auto r = [&](size_t k) -> uint32_t {
        const uint64_t at = first + k;
        return at < words.size() ? words[static_cast<size_t>(at)] : 0u;
    };
    return {r(0), r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8), r(9)};
}

bool IsDescriptorRecordValid(const MeasurementDescriptor& d) {
    return AreAllowedClassesValid(d.allowedClasses) && AreMeasurementFlagsValid(d.flags);
}

int LastMeasurementWithFlag(std::span<const uint32_t> measurementFlags, uint32_t flag) {
    int found = -1;
    for (size_t i = 0; i < measurementFlags.size(); ++i) {
        if (measurementFlags[i] & flag) found = static_cast<int>(i);
    }
    return found;
}

// ---- channels ---------------------------------------------------------------------

std::optional<std::vector<Channel>> ParseChannelTable(std::span<const uint32_t> words) {
    const size_t count = words.size();
    if (count < 3 || count % 2 == 0 || uint64_t{words[0]} != 4 * uint64_t{count}) return std::nullopt;
    std::vector<Channel> channels;
    channels.reserve((count - 1) / 2);
    for (size_t w = 1; w + 1 < count; w += 2) {
        const std::optional<uint32_t> cls = ChannelClassOf(words[w]);
        if (!cls) return std::nullopt;
        channels.push_back({words[w], *cls, words[w + 1], {}});
    }
    return channels;
}

ChannelList::ChannelList(std::vector<Channel> channels) : channels_(std::move(channels)) {
    first_.reserve(channels_.size());
    for (size_t i = 0; i < channels_.size(); ++i) first_.emplace(channels_[i].code, i);
}

int ChannelList::IndexOf(uint32_t code) const {
    const auto it = first_.find(code);
    return it == first_.end() ? -1 : static_cast<int>(it->second);
}

const Channel* ChannelList::Find(uint32_t code) const {
    const auto it = first_.find(code);
    return it == first_.end() ? nullptr : &channels_[it->second];
}

uint32_t ChannelList::ClassOf(uint32_t code) const {
    const Channel* channel = Find(code);
    return channel ? channel->cls : kClassNotConnected;
}

// ---- settings table ------------------------------------------------------------------

std::array<uint16_t, 4> SettingsOffsets(size_t n, size_t k) {
    const uint64_t b = 4 * uint64_t{n} + 2 + kSettingWords * uint64_t{k};
    return {static_cast<uint16_t>(b - 1), static_cast<uint16_t>(b + 3), static_cast<uint16_t>(b + 5),
            static_cast<uint16_t>(b + 7)};
}

bool IsSettingsTableLayout(std::span<const uint16_t> words, size_t n) {
    if (words.size() != SettingsTableWordCount(n) || n == 0) return false;
    if ((words[1] & 3u) != 0 || words[1] / 4u != n) return false;
    for (size_t k = 0; k < n; ++k) {
        const auto offsets = SettingsOffsets(n, k);
        for (size_t q = 0; q < 4; ++q) {
            if (words[2 + 4 * k + q] != offsets[q]) return false;
        }
    }
    return true;
}

bool IsSettingsTableValid(std::span<const uint16_t> words, std::span<const uint32_t> measurementIds) {
    const size_t n = measurementIds.size();
    if (!IsSettingsTableLayout(words, n)) return false;
    for (size_t k = 0; k < n; ++k) {
        if (SettingsRecordAt(words, n, k).measurementId() != measurementIds[k]) return false;
    }
    return true;
}

SettingRecord SettingsRecordAt(std::span<const uint16_t> words, size_t n, size_t k) {
    const uint64_t first = SettingsRecordStart(n, k);
    if (first >= words.size()) return {};
    const size_t avail = words.size() - static_cast<size_t>(first);
    return SettingRecord(words.subspan(static_cast<size_t>(first), std::min(avail, kSettingWords)));
}

SettingsMerge MergeSettingsTable(std::span<const uint16_t> received, std::span<const uint16_t> accepted,
                                 std::span<const uint32_t> measurementIds) {
    SettingsMerge merge{std::vector<uint16_t>(accepted.begin(), accepted.end()), false};
    const size_t n = measurementIds.size();
    const size_t theirs = received.size() >= 2 ? received[1] / 4u : 0;
    if (received.size() < 2 || !IsSettingsTableLayout(received, theirs)) {
        merge.write = true;
        return merge;
    }
    for (size_t k = 0; k < theirs; ++k) {
        const SettingRecord record = SettingsRecordAt(received, theirs, k);
        const auto it = std::find(measurementIds.begin(), measurementIds.end(), record.measurementId());
        if (it == measurementIds.end()) continue;
        const uint64_t to = SettingsRecordStart(n, static_cast<size_t>(it - measurementIds.begin()));
        for (size_t w = kSetChannel; w < kSettingWords; ++w) {
            if (to + w < merge.table.size()) merge.table[static_cast<size_t>(to + w)] = record.word(w);
        }
    }
    merge.write = !std::equal(merge.table.begin(), merge.table.end(), received.begin(), received.end());
    return merge;
}

// ---- values ------------------------------------------------------------------------------

std::vector<uint16_t> BuildValuesImage(std::span<const uint16_t> values) {
    std::vector<uint16_t> image;
    image.reserve(values.size() + 1);
    image.push_back(static_cast<uint16_t>(2 * values.size() + 2));
    image.insert(image.end(), values.begin(), values.end());
    return image;
}

ValuesSync SyncValues(std::span<const uint16_t> table, std::span<const uint16_t> image) {
    ValuesSync sync;
    if (table.empty() || table.size() != image.size() || table[0] / 2u != table.size()) {
        sync.writeImage = true;
        return sync;
    }
    for (size_t w = 1; w < table.size(); ++w) {
        if (table[w] != image[w]) sync.variableWrites.emplace_back(w - 1, table[w]);
    }
    return sync;
}

// ---- average configuration --------------------------------------------------------------

bool IsAverageConfigLayout(std::span<const uint16_t> words) {
    return words.size() == kAverageWords && words[0] == 10 && words[1] == 1 && words[2] == 2;
}

uint32_t AverageScaleId(std::span<const uint16_t> words) {
    const auto w = [&](size_t i) -> uint16_t { return i < words.size() ? words[i] : uint16_t{0}; };
    return IdFromWords(w(3), w(4));
}

// ---- labels ----------------------------------------------------------------------------

std::optional<uint32_t> VariableNumber(const std::string& name, NumberPart part) {
    const size_t at = part == NumberPart::AfterFirst ? name.find('_') : name.rfind('_');
    if (at == std::string::npos) return std::nullopt;
    const std::wstring text = L"0x" + calvane::platform::WidenAnsi(name.substr(at + 1));
    int value = 0;
    if (!calvane::platform::StrToIntExW(text.c_str(), calvane::platform::STIF_SUPPORT_HEX, &value))
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

namespace {

std::string NumberedLabel(const char* prefix, uint32_t number) {
    return std::string("(") + prefix + std::to_string(number + 1) + ") ";
}

}  // namespace

std::optional<std::string> NetworkSensorLabel(const std::string& name) {
    const std::optional<uint32_t> number = VariableNumber(name, NumberPart::AfterFirst);
    if (!number) return std::nullopt;
    return NumberedLabel("WS", *number);
}

InputLabel InputChannelLabel(const std::string& name, int32_t category, const InputLabelMasks& masks) {
    const char* prefix = (category & masks.analog)      ? "AN"
                         : (category & masks.resistive) ? "AR"
                         : (category & masks.mixed)     ? "AM"
                         : (category & masks.speed)     ? "AS"
                                                        : nullptr;
    if (!prefix) return {};
    const std::optional<uint32_t> number = VariableNumber(name, NumberPart::AfterLast);
    if (!number) return {false, std::nullopt};
    return {true, NumberedLabel(prefix, *number)};
}

// ---- channel-list descriptions ----------------------------------------------------------

fw::CommandKeywordSet SenCommandKeywords() {
    fw::CommandKeywordSet set;
    set.new_rule_value = 0;
    // A value statement may close the text: the empty token after it ends it.
    set.expression.require_following_token = false;
    set.AddValue("CN0", 0)
        .AddValue("CN1", 1)
        .AddValue("CN2", 2)
        .AddValue("CN3", 3)
        .AddValue("CN4", 4)
        .AddValue("CN5", 5)
        .AddName("FNC", fw::RULE_LIST_FNC, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD_B))
        .AddName("SUP", fw::RULE_LIST_SUP, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD))
        .AddName("DAT", fw::RULE_LIST_DAT, fw::AcceptWhenVariableAttrB(true));
    return set;
}

bool RulePairHolds(int32_t id, int32_t mask, const MeasurementClassLookup& lookup) {
    const std::optional<uint32_t> cls = lookup(static_cast<uint32_t>(id));
    return cls && (*cls & static_cast<uint32_t>(mask)) != 0;
}

namespace {

int32_t RuleValue(const fw::CCommandRule& rule, size_t k) { return k < rule.values.size() ? rule.values[k] : 0; }

}  // namespace

bool RuleConditionHolds(const fw::CCommandRule& rule, const MeasurementClassLookup& lookup) {
    const bool a = RuleValue(rule, 0) == 0 || RulePairHolds(RuleValue(rule, 0), RuleValue(rule, 1), lookup);
    const bool b = RuleValue(rule, 2) == 0 || RulePairHolds(RuleValue(rule, 2), RuleValue(rule, 3), lookup);
    const bool c = RuleValue(rule, 4) != 0 && RulePairHolds(RuleValue(rule, 4), RuleValue(rule, 5), lookup);
    return (a && b) || c;
}

std::optional<int32_t> ScaleRuleSelection(std::span<const fw::CCommandRule> rules, int settingsState,
                                          const MeasurementClassLookup& lookup) {
    if (rules.empty()) return std::nullopt;
    if (settingsState < 0) return -1;
    const fw::CCommandRule& rule = rules.front();
    if (RulePairHolds(RuleValue(rule, 0), RuleValue(rule, 1), lookup)) return RuleValue(rule, 0);
    if (RulePairHolds(RuleValue(rule, 2), RuleValue(rule, 3), lookup)) return RuleValue(rule, 2);
    return -1;
}

}  // namespace sen
