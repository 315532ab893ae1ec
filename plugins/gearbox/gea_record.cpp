// The gear-position recording's averages and windows.
#include "gea_record.h"

#include <algorithm>
#include <numeric>

#include "gea_tables.h"

namespace gea {

bool GearRecording::Start(uint32_t level, uint32_t clock) {
    if (m_sampling || m_index >= m_gears) return false;
    m_sum = level;
    m_count = 1;
    m_start = clock;
    m_elapsed = 0;
    m_sampling = true;
    return true;
}

GearRecording::Tick GearRecording::OnTick(uint32_t level, uint32_t clock) {
    if (!m_sampling) return Tick::Idle;
    m_sum += level;
    m_count += 1;
    if (Average() > kRecordingMaxAverage) {
        m_sampling = false;
        return Tick::TooHigh;
    }
    m_elapsed = clock - m_start;  // unsigned: survives the clock's wrap
    if (m_elapsed < kRecordingTime) return Tick::Running;
    m_sampling = false;
    m_elapsed = 0;
    m_averages.push_back(Average());
    ++m_index;
    return m_index < m_gears ? Tick::GearStored : Tick::Finished;
}

std::vector<std::pair<uint16_t, uint16_t>> ComputeGearWindows(std::span<const uint32_t> averages, int32_t rangeMin,
                                                              int32_t rangeMax) {
    const size_t n = averages.size();
    std::vector<std::pair<uint16_t, uint16_t>> windows(n);
    if (n == 0) return windows;
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return averages[a] < averages[b]; });
    const int64_t lowest = averages[order.front()];
    const int64_t highest = averages[order.back()];
    auto clamp = [&](int64_t value) {
        if (value < rangeMin) value = rangeMin;
        if (value > rangeMax) value = rangeMax;
        return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, 0xFFFF));
    };
    for (size_t k = 0; k < n; ++k) {
        const int64_t v = averages[order[k]];
        const int64_t p = k > 0 ? averages[order[k - 1]] : v;
        const int64_t q = k + 1 < n ? averages[order[k + 1]] : v;
        int64_t low = v - (v - p) * kWindowPercent / 100;
        int64_t high = v + (q - v) * kWindowPercent / 100;
        if (v == lowest) low = n == 1 ? v - (v - rangeMin) * kWindowPercent / 100 : v - (q - v) * kWindowPercent / 100;
        if (v == highest)
            high = n == 1 ? v + (rangeMax - v) * kWindowPercent / 100 : v + (v - p) * kWindowPercent / 100;
        windows[order[k]] = {clamp(low), clamp(high)};
    }
    return windows;
}

void ApplyGearWindows(std::vector<uint16_t>& table, std::span<const std::pair<uint16_t, uint16_t>> windows) {
    for (size_t i = 0; i < windows.size(); ++i) {
        const size_t at = kFixedWords + kGearWords * i;
        if (at + 1 >= table.size()) break;
        table[at] = windows[i].first;
        table[at + 1] = windows[i].second;
    }
}

}  // namespace gea
