#include "gea_tables.h"

#include <cwchar>

#include "calvane/framework/map_table.h"
#include "gea_ids.h"

namespace gea {

namespace fw = calvane::framework;

bool ReadGearboxDescriptor(std::span<const uint32_t> dwords, GearboxDescriptor& out) {
    if (dwords.size() != kDescriptorWords || dwords[0] / 4u != kDescriptorWords) return false;
    if (dwords[13] == 0) return false;
    if (dwords[14] < 1 || dwords[14] > 3) return false;
    GearboxDescriptor d;
    d.commandTextId = static_cast<int32_t>(dwords[1]);
    d.tableId = static_cast<int32_t>(dwords[2]);
    d.sensorTableId = static_cast<int32_t>(dwords[3]);
    d.positionId = static_cast<int32_t>(dwords[4]);
    d.switchId = static_cast<int32_t>(dwords[5]);
    d.levelId = static_cast<int32_t>(dwords[6]);
    for (size_t m = 0; m < kMapCount; ++m) d.mapIds[m] = static_cast<int32_t>(dwords[7 + m]);
    d.maxGears = dwords[13];
    d.allowedSwitchKinds = dwords[14];
    out = d;
    return true;
}

int SlotOfMap(size_t map, Axis axis) {
    for (size_t k = 0; k < kSlotCount; ++k) {
        if (kSlotUse[k].map == map && kSlotUse[k].axis == axis) return static_cast<int>(k);
    }
    return -1;
}

bool IsGearboxTableFormat(std::span<const uint16_t> words) {
    if (fw::CheckIdSlotHeader(words, kGearboxLayout) != fw::IdSlotFault::None) return false;
    return words.size() >= kFixedWords && (words.size() - kFixedWords) % kGearWords == 0;
}

size_t GearCount(std::span<const uint16_t> words) {
    return words.size() < kFixedWords ? 0 : (words.size() - kFixedWords) / kGearWords;
}

GearEntry GearAt(std::span<const uint16_t> words, size_t i) {
    const size_t first = kFixedWords + kGearWords * i;
    return GearEntry{WordOrZero(words, first), WordOrZero(words, first + 1), WordOrZero(words, first + 2)};
}

void SetGear(std::vector<uint16_t>& words, size_t i, const GearEntry& gear) {
    const size_t first = kFixedWords + kGearWords * i;
    if (words.size() < first + kGearWords) words.resize(first + kGearWords, 0);
    words[first] = gear.low;
    words[first + 1] = gear.high;
    words[first + 2] = gear.name;
}

std::vector<uint16_t> DefaultGearboxTable() {
    std::vector<uint16_t> words(kFixedWords + kGearWords, 0);
    words[0] = static_cast<uint16_t>(words.size() * 2);
    fw::WriteIdSlotHeader(words, kGearboxLayout);
    words[kWordBlankingTime] = kMaxBlankingTime;
    words[kWordDownshiftRpm] = kMaxRpm;
    words[kWordUpshiftRpm] = kMaxRpm;
    words[kWordUpshiftPedal] = kMaxPedal;
    for (size_t k = 0; k < kSlotCount; ++k) fw::WriteIdSlot(words, kGearboxLayout, k, fw::NO_VARIABLE_ID);
    SetGear(words, 0, GearEntry{0, 0, kGearNeutral});
    return words;
}

uint32_t InputKindClass(uint16_t typeCode) { return typeCode >= 256 ? fw::ClassifyBy256(typeCode) : 0; }

uint32_t SwitchKindLabelId(uint32_t kindClass) {
    const uint32_t shape = kindClass & 0x118u;
    if (shape == 0x8u) return IDS_KIND_ANALOG;
    if (shape == 0x10u || shape == 0x100u) return IDS_KIND_LOGIC;
    if ((kindClass & 0x18u) == 0x18u) return IDS_KIND_MIXED;
    if (kindClass & 0x20u) return IDS_KIND_DIFFERENTIAL;
    if (kindClass & kKindTransmission) return IDS_KIND_TRANSMISSION;
    return IDS_KIND_CALCULATED;
}

namespace {

int32_t IdAt(std::span<const uint16_t> record, size_t word) {
    return static_cast<int32_t>(uint32_t{record[word]} | uint32_t{record[word + 1]} << 16);
}

}  // namespace

InputKinds ReadInputKinds(std::span<const uint16_t> sensorTable, bool received, int32_t positionId,
                          int32_t switchId) {
    InputKinds kinds;
    if (!received) return kinds;
    if (sensorTable.size() < 1 + kSensorRecordWords || (sensorTable.size() - 1) % kSensorRecordWords != 0)
        return kinds;
    for (size_t first = 1; first + kSensorRecordWords <= sensorTable.size(); first += kSensorRecordWords) {
        const std::span<const uint16_t> record = sensorTable.subspan(first, kSensorRecordWords);
        const int32_t id = IdAt(record, 0);
        const uint32_t kind = InputKindClass(record[6]);
        if (id == positionId) {
            kinds.positionKind = kind;
            kinds.positionKnown = (kind & kPositionUsableMask) != 0;
            if (kind & kKindCalculated) {
                kinds.positionSourceId = IdAt(record, 8);
                kinds.sources.emplace_back(true, kinds.positionSourceId);
            }
        } else if (id == switchId) {
            kinds.switchKind = kind;
            if (kind & kKindCalculated) {
                kinds.switchSourceId = IdAt(record, 8);
                kinds.sources.emplace_back(false, kinds.switchSourceId);
            }
        }
    }
    kinds.usable = true;
    return kinds;
}

std::wstring FormatGearName(uint16_t code, const StringLoader& load) {
    if (code == kGearReverse) return load(kTextReverse);
    if (code == kGearNeutral) return load(kTextNeutral);
    wchar_t number[16];
    std::swprintf(number, std::size(number), L" %u", static_cast<unsigned>(uint32_t{code} - 0x8000u));
    return load(kTextGear) + number;
}

}  // namespace gea
