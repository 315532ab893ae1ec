// Resource ids of PlgEmg: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

#include "../common/engine_check_ids.h"

// Strings.
constexpr uint32_t IDS_SEQUENTIAL_NEEDS_PHASE = 18100;
constexpr uint32_t IDS_INTAKE_MARKS = 18200;
constexpr uint32_t IDS_INTAKE_TYPE_UNKNOWN = 18201;
constexpr uint32_t IDS_PHASE_REGULAR_FLYWHEEL = 18203;
constexpr uint32_t IDS_PHASES_INCOMPATIBLE = 18204;
constexpr uint32_t IDS_BOTH_PRINCIPAL = 18205;
constexpr uint32_t IDS_BOTH_AUXILIARY = 18206;
constexpr uint32_t IDS_EXHAUST_MARKS = 18207;
constexpr uint32_t IDS_EXHAUST_TYPE_UNKNOWN = 18208;
