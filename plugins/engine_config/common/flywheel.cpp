#include "flywheel.h"

namespace emg {

namespace {

constexpr uint16_t kSlotDistanceUnit = 8192;  // d x 8192 + tooth index

int Wrap(int i, int count) {
    const int r = i % count;
    return r < 0 ? r + count : r;
}

// The spacing of every tooth to the next one, in the unit of the kind
// (half positions for kind 1, positions otherwise), and whether a tooth
// holds a position slot of its own.
struct ToothLayout {
    std::vector<int> weight;
    std::vector<bool> holdsSlot;  // false for the supplementary tooth
    int ordinary = 1;
    int cycleWeight = 0;  // U
};

bool LayTeeth(const FlywheelGeometry& g, ToothLayout& layout) {
    const int n = g.teeth;
    const int segment = n / g.references;
    if (g.kind < 0 && segment < 1) return false;
    if (g.kind == 1 && segment < 3) return false;
    layout.ordinary = g.kind == 1 ? 2 : 1;
    layout.weight.assign(2 * n, layout.ordinary);
    layout.holdsSlot.assign(2 * n, true);
    for (int s = 1; g.kind != 0 && s <= g.references; ++s) {
        const int last = s * segment - 1;
        for (int rev = 0; rev < 2; ++rev) {
            const int base = rev * n;
            if (g.kind < 0) {
                layout.weight[base + last] = 1 - g.kind;
            } else {
                layout.weight[base + last - 2] = 1;
                layout.weight[base + last - 1] = 1;
                layout.holdsSlot[base + last - 1] = false;
            }
        }
    }
    layout.cycleWeight = 0;
    for (int w : layout.weight) layout.cycleWeight += w;
    return true;
}

// Entry i: the window of exactly target weight units ending at the latest
// tooth A not after tooth i - 1 that allows one; B is the tooth before its
// first tooth. Stored as B x 512 + A x 2.
bool BuildWindowTable(const ToothLayout& layout, int target, std::vector<uint16_t>& table) {
    const int count = static_cast<int>(layout.weight.size());
    table.assign(count + 2, 0);
    for (int i = 0; i <= count; ++i) {
        int last = Wrap(i - 1, count);
        int cur = last;
        int sum = 0;
        int retreats = 0;
        while (sum < target) {
            sum += layout.weight[cur];
            if (sum > target) {
                if (++retreats > count) return false;
                last = Wrap(last - 1, count);
                cur = last;
                sum = 0;
            } else {
                cur = Wrap(cur - 1, count);
            }
        }
        table[1 + i] = static_cast<uint16_t>(cur * 512 + last * 2);
    }
    return true;
}

void BuildToothAngleTable(const ToothLayout& layout, std::vector<uint16_t>& table) {
    const size_t count = layout.weight.size();
    table.assign(count + 1, 0);
    uint64_t u = 0;
    for (size_t j = 0; j < count; ++j) {
        table[1 + j] = static_cast<uint16_t>(RoundHalfUp(u * 65536u, static_cast<uint64_t>(layout.cycleWeight)));
        u += static_cast<uint64_t>(layout.weight[j]);
    }
}

// Slots are the tooth positions of the cycle. Entry j: the distance d in
// slots back to the nearest earlier slot that holds a tooth, and the index
// of that tooth.
bool BuildPositionSlotTable(const FlywheelGeometry& g, const ToothLayout& layout,
                            std::vector<uint16_t>& table) {
    std::vector<int> slotTooth;
    const int count = static_cast<int>(layout.weight.size());
    for (int t = 0; t < count; ++t) {
        if (!layout.holdsSlot[t]) continue;
        slotTooth.push_back(t);
        if (g.kind < 0 && layout.weight[t] != layout.ordinary) {
            for (int e = 0; e < -g.kind; ++e) slotTooth.push_back(-1);
        }
    }
    const int slots = static_cast<int>(slotTooth.size());
    if (slots != 2 * g.positions()) return false;
    table.assign(slots + 1, 0);
    for (int j = 0; j < slots; ++j) {
        int d = 1;
        while (slotTooth[Wrap(j - d, slots)] < 0) {
            if (++d > slots) return false;
        }
        table[1 + j] = static_cast<uint16_t>(d * kSlotDistanceUnit + slotTooth[Wrap(j - d, slots)]);
    }
    return true;
}

// Entry i: 2 x the index of the nearest tooth before i (cyclically) whose
// weight is the ordinary one.
bool BuildPreviousToothTable(const ToothLayout& layout, std::vector<uint16_t>& table) {
    const int count = static_cast<int>(layout.weight.size());
    table.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) {
        int t = Wrap(i - 1, count);
        int steps = 0;
        while (layout.weight[t] != layout.ordinary) {
            if (++steps >= count) return false;
            t = Wrap(t - 1, count);
        }
        table[1 + i] = static_cast<uint16_t>(2 * t);
    }
    return true;
}

void SetByteSize(std::vector<uint16_t>& table) {
    table[0] = static_cast<uint16_t>(table.size() * 2);
}

}  // namespace

uint64_t RoundHalfUp(uint64_t x, uint64_t d) {
    const uint64_t q = x / d;
    return (x % d) >= d / 2 ? q + 1 : q;
}

int WindowTeeth(int positions, int divisor) {
    if (positions <= 0 || divisor <= 0) return 0;
    const int h = (2 * positions + divisor - 1) / divisor;
    return h < positions ? h : positions;
}

bool BuildFlywheelDescription(const FlywheelGeometry& g, int windowTeeth, FlywheelDescription& out) {
    out = FlywheelDescription{};
    if (g.teeth < 1 || g.teeth > kMaxFlywheelTeeth || g.references < 1 || g.kind < -4 || g.kind > 1 ||
        windowTeeth < 1 || g.positions() < 1) {
        return false;
    }
    ToothLayout layout;
    FlywheelDescription built;
    const int target = g.kind == 1 ? 2 * windowTeeth : windowTeeth;
    if (!LayTeeth(g, layout) || !BuildWindowTable(layout, target, built.window) ||
        !BuildPositionSlotTable(g, layout, built.positionSlot) ||
        !BuildPreviousToothTable(layout, built.previousTooth)) {
        return false;
    }
    BuildToothAngleTable(layout, built.toothAngle);
    for (auto* table : {&built.window, &built.toothAngle, &built.positionSlot, &built.previousTooth})
        SetByteSize(*table);
    built.windowRatio = static_cast<uint32_t>(
        RoundHalfUp(static_cast<uint64_t>(g.positions()) * 65536u, static_cast<uint64_t>(windowTeeth)));
    out = std::move(built);
    return true;
}

FlywheelTimings ComputeFlywheelTimings(const FlywheelGeometry& g, uint32_t windowRatio) {
    FlywheelTimings t;
    const uint64_t p = static_cast<uint64_t>(g.positions());
    if (g.positions() <= 0 || windowRatio == 0) return t;
    const uint64_t k = static_cast<uint64_t>(g.kind < 0 ? -g.kind : g.kind);
    if (g.kind < 0) {
        t.gapRatio = static_cast<uint32_t>(983040u / (10u + 10u * k));
        t.referenceAngle = static_cast<uint32_t>(RoundHalfUp((2u + k) * 65536u, 2u * p));
        t.referencePeriod = static_cast<uint32_t>(60000000u * (1u + k) / p);
    } else {
        t.gapRatio = g.kind == 1 ? 983040u / 20u : 0u;
        t.referenceAngle = static_cast<uint32_t>(RoundHalfUp(131072u, 2u * p));
        t.referencePeriod = static_cast<uint32_t>(60000000u / p);
    }
    t.toothAngle = static_cast<uint32_t>(RoundHalfUp(65536u, 2u * p));
    t.windowPeriod = static_cast<uint32_t>(uint64_t{3932160000000u} / windowRatio);
    return t;
}

}  // namespace emg
