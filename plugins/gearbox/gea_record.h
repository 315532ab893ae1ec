// The gear-position recording: the running average of each gear's
// position samples and the position windows placed between the averages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace gea {

// One gear is sampled for this long (host clock, milliseconds).
inline constexpr uint32_t kRecordingTime = 5000;
// An average above this is no gear-position measurement.
inline constexpr uint32_t kRecordingMaxAverage = 5000;
// A window reaches 40 % of the way to each neighbouring average.
inline constexpr int64_t kWindowPercent = 40;

// The samples of the gears, one after the other, in table order.
class GearRecording {
public:
    enum class Tick {
        Idle,       // no gear is being sampled
        Running,    // the current gear goes on
        TooHigh,    // the average left the measurement range: recording cancelled
        GearStored, // the current gear has its average; the next one waits
        Finished,   // every gear has its average
    };

    explicit GearRecording(size_t gears) : m_gears(gears) {}

    // "Record and Next": the first sample of the current gear; false while a
    // gear is already being sampled or every gear is done.
    bool Start(uint32_t level, uint32_t clock);
    // One timer tick with the live level and the host clock.
    Tick OnTick(uint32_t level, uint32_t clock);

    bool Sampling() const { return m_sampling; }
    size_t Gear() const { return m_index; }
    size_t Gears() const { return m_gears; }
    uint32_t Average() const { return m_count == 0 ? 0 : static_cast<uint32_t>(m_sum / m_count); }
    uint32_t Elapsed() const { return m_elapsed; }
    const std::vector<uint32_t>& Averages() const { return m_averages; }

private:
    size_t m_gears;
    size_t m_index = 0;
    bool m_sampling = false;
    uint64_t m_sum = 0;  // wide: a long recording never wraps the sum
    uint64_t m_count = 0;
    uint32_t m_start = 0;
    uint32_t m_elapsed = 0;
    std::vector<uint32_t> m_averages;
};

// The low and high position of each gear, in table order, from the gears'
// averages (table order) and the range of the position input. A gear's
// window reaches 40 % of the way to the averages before and after it in
// ascending order; the lowest and highest gears use their inner gap on their
// outer side (the range itself when there is one gear only). A side without
// a neighbour (all averages equal) stays on the average. Every result is
// clamped into the range, the maximum winning for an inverted range.
std::vector<std::pair<uint16_t, uint16_t>> ComputeGearWindows(std::span<const uint32_t> averages, int32_t rangeMin,
                                                              int32_t rangeMax);

// The windows into words 39 + 3i and 40 + 3i of a gear box table; the names
// and the gear order stay. Gears beyond the table are left out.
void ApplyGearWindows(std::vector<uint16_t>& table, std::span<const std::pair<uint16_t, uint16_t>> windows);

}  // namespace gea
