// The number of blocks the program's operator new has handed out so far
// (every form, in every thread and library of the process). Benchmarks take
// the difference around a call to count its allocations.
#pragma once

#include <cstdint>

namespace calbench {

uint64_t AllocationCount();

}  // namespace calbench
