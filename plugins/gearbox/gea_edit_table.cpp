// The gear box editors' copy of the table.
#include "gea_edit_table.h"

#include <algorithm>
#include <bit>

#include "gea_tables.h"

namespace gea {

namespace {

uint16_t Clamp(int64_t value, int32_t min, int32_t max) {
    if (value > max) value = max;
    else if (value < min) value = min;
    return static_cast<uint16_t>(value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : value);
}

void UpdateByteSize(std::vector<uint16_t>& table) { table[0] = static_cast<uint16_t>(table.size() * 2); }

}  // namespace

std::vector<uint16_t> PrepareEditedTable(const std::vector<uint16_t>& config, int check, const EditLimits& limits) {
    std::vector<uint16_t> table = config;
    if (check >= 1) return table;
    if (check == -1 || table.size() < kFixedWords) table = DefaultGearboxTable();

    // Gear count.
    const size_t maxGears = limits.maxGears;
    size_t n = GearCount(table);
    if (n > maxGears) {
        table.resize(kFixedWords + kGearWords * maxGears);
        UpdateByteSize(table);
        n = maxGears;
    } else if (n == 0) {
        table.resize(kFixedWords);
        table.push_back(Clamp(limits.positionMin, 0, 0xFFFF));
        table.push_back(Clamp(limits.positionMax, 0, 0xFFFF));
        table.push_back(kGearNeutral);
        UpdateByteSize(table);
        n = 1;
    }

    // Positions and names.
    const uint32_t lastName = 0x8000u + std::min(limits.maxGears, kMaxGearNumber);
    for (size_t i = 0; i < n; ++i) {
        GearEntry gear = GearAt(table, i);
        gear.low = Clamp(gear.low, limits.positionMin, limits.positionMax);
        gear.high = Clamp(gear.high, limits.positionMin, limits.positionMax);
        if (gear.high < gear.low) gear.low = gear.high;
        if (gear.name < kGearReverse) gear.name = kGearNeutral;
        else if (gear.name > lastName) gear.name = static_cast<uint16_t>(lastName);
        SetGear(table, i, gear);
    }

    // Switch kind.
    uint16_t& kind = table[kWordSwitchKind];
    kind = static_cast<uint16_t>(kind & limits.allowedSwitchKinds);
    const bool calculated = (limits.switchKind & kKindCalculated) != 0;
    if (calculated) {
        kind = static_cast<uint16_t>(kind & ~3u);
    } else {
        const uint16_t bits = kind & 3u;
        const bool keep = std::popcount(bits) == 1 &&
                          (((bits & kSwitchAnalog) && (limits.switchKind & kSwitchSupportsAnalog)) ||
                           ((bits & kSwitchOnOff) && (limits.switchKind & kSwitchSupportsOnOff)));
        if (!keep) {
            kind = static_cast<uint16_t>(kind & ~3u);
            if (limits.switchKind & kSwitchSupportsOnOff) kind |= static_cast<uint16_t>(limits.allowedSwitchKinds & 1u);
            if ((kind & kSwitchOnOff) == 0) kind |= kSwitchAnalog;
        }
    }

    // Switch levels.
    if ((kind & kSwitchAnalog) || calculated) {
        table[kWordDownshiftLevel] = Clamp(table[kWordDownshiftLevel], limits.switchMin, limits.switchMax);
        table[kWordUpshiftLevel] = Clamp(table[kWordUpshiftLevel], limits.switchMin, limits.switchMax);
    } else {
        table[kWordDownshiftLevel] = 0;
        table[kWordUpshiftLevel] = 0xFFFF;
    }

    // The four limits.
    if (table[kWordBlankingTime] > kMaxBlankingTime) table[kWordBlankingTime] = kMaxBlankingTime;
    if (table[kWordDownshiftRpm] > kMaxRpm) table[kWordDownshiftRpm] = kMaxRpm;
    if (table[kWordUpshiftRpm] > kMaxRpm) table[kWordUpshiftRpm] = kMaxRpm;
    if (table[kWordUpshiftPedal] > kMaxPedal) table[kWordUpshiftPedal] = kMaxPedal;
    return table;
}

void ApplyGearCount(std::vector<uint16_t>& table, size_t count, int32_t positionMin, int32_t positionMax) {
    constexpr size_t kMaxWords = 0xFFFF / 2;  // word 0 holds the byte size
    if (count == 0 || table.size() < kFixedWords || kFixedWords + kGearWords * count > kMaxWords) return;
    const size_t n = GearCount(table);
    if (count == n) return;
    table.resize(kFixedWords + kGearWords * n);  // whole gears only
    for (size_t i = n; i < count; ++i) {
        const uint16_t previous = i == 0 ? kGearReverse : GearAt(table, i - 1).name;
        table.push_back(Clamp(positionMin, 0, 0xFFFF));
        table.push_back(Clamp(positionMax, 0, 0xFFFF));
        table.push_back(static_cast<uint16_t>(previous + 1));
    }
    table.resize(kFixedWords + kGearWords * count);
    UpdateByteSize(table);
}

}  // namespace gea
