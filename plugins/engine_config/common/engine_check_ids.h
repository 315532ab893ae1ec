// String ids of the engine check that both engine configuration plug-ins
// carry: included by their ids headers.
#pragma once

#include <cstdint>

constexpr uint32_t IDS_CYLINDERS_NOT_ALLOWED = 18103;
constexpr uint32_t IDS_SPECIFIC_ANGLE_NOT_ALLOWED = 18107;
constexpr uint32_t IDS_ANGLE_NEEDS_EVEN_CYLINDERS = 18108;
constexpr uint32_t IDS_ANGLE_OUT_OF_RANGE = 18112;
constexpr uint32_t IDS_TEETH_NOT_ALLOWED = 18113;
constexpr uint32_t IDS_FLYWHEEL_TABLES_DIFFER = 18114;
constexpr uint32_t IDS_CONFIGURATION_UNKNOWN = 18120;
constexpr uint32_t IDS_FLYWHEEL_TABLES_SIZE = 18125;
