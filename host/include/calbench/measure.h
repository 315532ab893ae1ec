// What benchmarks measure of the bench host: the blocks handed out by the
// program's operator new, and the time spent in the service function, so
// that a plug-in's own time is the rest.
#pragma once

#include <cstdint>

namespace calbench {

// Blocks handed out by operator new so far (every form, in every thread and
// library of the process); the difference around a call counts its
// allocations.
uint64_t AllocationCount();

// Time of the outermost service calls (ACTIONDLL) so far, in nanoseconds,
// with the bench's collection of blocks after an export (the host's work
// too); counted only while timing is on (off by default, so that nothing
// else pays for the clock).
void SetServiceTiming(bool on);
uint64_t ServiceNanoseconds();
// Service calls counted while timing was on, and the blocks operator new
// handed out inside them (the host's own and its answers).
uint64_t ServiceCalls();
uint64_t ServiceAllocations();

}  // namespace calbench
