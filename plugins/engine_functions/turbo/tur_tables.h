// The turbo pack tables: the descriptor that RUN names, the pack table of
// scale variables and its eight-slot predecessor (pure logic).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tur_ids.h"

namespace plgtur {

inline constexpr size_t kMaxTurboPacks = 2;
inline constexpr size_t kPackMaps = 5;  // maps of a pack, in descriptor order
inline constexpr size_t kPackTableWords = 32;
inline constexpr size_t kPackSlots = 10;
inline constexpr size_t kEightSlotWords = 26;

// Maps of a pack in descriptor order.
enum PackMap : size_t {
    kPressureTarget = 0,
    kRpmTarget = 1,
    kIntegrationReset = 2,
    kManagementMode = 3,
    kRcoLimit = 4,
};

// The descriptor: ids of the variables of the turbo management.
struct TurboDescriptor {
    uint32_t itemPairTable = 0;
    uint32_t atmoMapList = 0;
    uint32_t sensorTable = 0;
    uint32_t commandList = 0;
    struct Pack {
        std::array<uint32_t, kPackMaps> maps{};
        uint32_t table = 0;
    };
    std::vector<Pack> packs;
};

// The descriptor of its 32-bit words; nullopt when its size or word count
// is wrong (11 words for one pack, 17 for two).
std::optional<TurboDescriptor> ParseDescriptor(std::span<const uint32_t> words);

// A 32-bit word list whose word 0 is its byte size (item-pair table,
// atmospheric map list).
bool IsSizedDwordList(std::span<const uint32_t> words);

// One slot of the pack table: which map and scale it feeds and the message
// when its variable cannot be selected.
struct PackSlot {
    PackMap map;
    bool vertical;
    uint32_t message;
};
inline constexpr PackSlot kPackSlotTable[kPackSlots] = {
    {kManagementMode, true, IDS_MODE_VERTICAL_UNKNOWN},
    {kManagementMode, false, IDS_MODE_HORIZONTAL_UNKNOWN},
    {kIntegrationReset, true, IDS_RESET_VERTICAL_UNKNOWN},
    {kIntegrationReset, false, IDS_RESET_HORIZONTAL_UNKNOWN},
    {kRpmTarget, true, IDS_RPM_VERTICAL_UNKNOWN},
    {kRpmTarget, false, IDS_RPM_HORIZONTAL_UNKNOWN},
    {kPressureTarget, true, IDS_PRESSURE_VERTICAL_UNKNOWN},
    {kPressureTarget, false, IDS_PRESSURE_HORIZONTAL_UNKNOWN},
    {kRcoLimit, true, IDS_RCO_VERTICAL_UNKNOWN},
    {kRcoLimit, false, IDS_RCO_HORIZONTAL_UNKNOWN},
};

// 32 words and word 0 / 2 equal to 32.
bool IsPackTableSize(std::span<const uint16_t> words);
// Word 1 is 10 and words 2 to 11 are 11, 13, ..., 29 (on a table of the right size).
bool IsPackTableHeader(std::span<const uint16_t> words);
// The eight-slot table: 26 words, word 0 / 2 equal to 26, header 8, 9, 11, ..., 23.
bool IsEightSlotTable(std::span<const uint16_t> words);
// The 32-word table made of an eight-slot table, its last slot taken from
// `saved` (a table of the right size).
std::vector<uint16_t> ConvertEightSlotTable(std::span<const uint16_t> eight, std::span<const uint16_t> saved);

// The variable id of slot k: -1 when its low word is 0.
int32_t PackSlotId(std::span<const uint16_t> table, size_t k);

}  // namespace plgtur
