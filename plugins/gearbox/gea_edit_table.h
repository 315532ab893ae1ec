// The gear box editors' copy of the table: the repair that puts a usable
// table in place of a faulty one before the editor opens, and the change of
// the gear count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gea {

// What the repair needs to know of the setting.
struct EditLimits {
    int32_t positionMin = 0, positionMax = 5000;  // range of the gear-position input
    int32_t switchMin = 0, switchMax = 5000;      // range of the shift switch
    uint32_t maxGears = 1;                        // descriptor word 13
    uint32_t allowedSwitchKinds = 3;              // descriptor word 14
    uint32_t switchKind = 0;                      // kind class of the shift switch
};

// The supported kinds of a shift switch by its kind class.
inline constexpr uint32_t kSwitchSupportsAnalog = 0x4028;
inline constexpr uint32_t kSwitchSupportsOnOff = 0x4138;

// The table the editor edits: a copy of the setting's table; for an
// unrecognised format (check -1) the default table; for any check below 1
// the copy is repaired (gear count, positions and names, switch kind and
// levels, the four limits). A table too short to hold the fixed words is
// replaced by the default table first.
std::vector<uint16_t> PrepareEditedTable(const std::vector<uint16_t>& config, int check, const EditLimits& limits);

// A new gear count: gears appended with the whole position range and the
// name code after the previous gear's, or removed from the end; word 0
// follows. A count of 0 or above the words a table can hold is ignored.
void ApplyGearCount(std::vector<uint16_t>& table, size_t count, int32_t positionMin, int32_t positionMax);

}  // namespace gea
