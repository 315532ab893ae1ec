#include "vrxemg_tables.h"

#include "../common/engine_check.h"
#include "../common/engine_tables.h"

namespace vrxemg {

FlywheelWord DecodeFlywheelWord(uint16_t word) {
    FlywheelWord f;
    f.teeth = word & 0x3F;
    f.references = ((word >> 6) & 0x3) + 1;
    f.nominal = word >> 8;
    f.kind = (f.teeth - f.nominal) / f.references;
    return f;
}

uint32_t PhaseTypeBit(uint16_t phaseWord) {
    const int t = phaseWord & 0xFF;
    return (t >= 1 && t <= 6) ? (1u << (t - 1)) : 0u;
}

bool BuildFlywheelTables(std::vector<uint16_t>& t2, std::span<const uint16_t> t1, std::vector<uint16_t>& t3,
                         std::vector<uint16_t>& t4, std::vector<uint16_t>& t5, std::vector<uint16_t>& t6) {
    t3.clear();
    t4.clear();
    t5.clear();
    t6.clear();
    if (t2.size() <= kT2WindowPeriod + 1 || t1.size() < 3) return false;
    const FlywheelWord f = DecodeFlywheelWord(t2[kT2Flywheel]);
    const int cylinders = t1[1];
    if (f.teeth == 0 || cylinders == 0 || f.kind < -4 || f.kind > 1) return false;
    // A regular angle shares the cycle between twice the cylinders.
    const int divisor = t1[2] == 0 ? 2 * cylinders : cylinders;
    emg::FlywheelDescription d;
    if (!emg::BuildFlywheelDescription(f.geometry(), emg::WindowTeeth(f.positions(), divisor), d)) return false;
    const emg::FlywheelTimings timing = emg::ComputeFlywheelTimings(f.geometry(), d.windowRatio);
    t2[kT2ToothBytes] = static_cast<uint16_t>((f.teeth - 1) * 256 + (f.teeth - 2));
    t2[kT2GapRatio] = static_cast<uint16_t>(timing.gapRatio);
    t2[kT2ReferenceAngle] = static_cast<uint16_t>(timing.referenceAngle);
    emg::StoreDword(t2, kT2ReferencePeriod, timing.referencePeriod);
    emg::StoreDword(t2, kT2WindowPeriod, timing.windowPeriod);
    t3 = std::move(d.window);
    t4 = std::move(d.toothAngle);
    t5 = std::move(d.positionSlot);
    t6 = std::move(d.previousTooth);
    return true;
}

int ComputePhaseReference(int teeth, uint8_t phaseTeeth, int positions, int kind, int typeIndex) {
    int x = 0;
    if (typeIndex == kPhaseMissingTooth - 1) {
        x = positions * 4 / (phaseTeeth + 1);
    } else if (typeIndex == kPhaseSupplementaryTooth - 1 && phaseTeeth != 1) {
        x = positions * 2 / (phaseTeeth - 1);
    } else {
        return teeth;
    }
    switch (kind) {
        case -4: return x - 5;
        case -3: return x - 4;
        case -2: return x - 3;
        case -1: return x - 2;
        default: return x - 1;
    }
}

std::optional<std::vector<uint16_t>> ConvertLegacyCrankPhaseTable(std::span<const uint16_t> old) {
    if (!emg::IsSelfSizedWordTable(old, kLegacyCrankPhaseBytes)) return std::nullopt;
    std::vector<uint16_t> t(kCrankPhaseBytes / 2, 0);
    t[0] = static_cast<uint16_t>(kCrankPhaseBytes);
    t[kT2Flywheel] = static_cast<uint16_t>(old[2] * 256 + (old[1] & 0x3F));
    t[kT2ToothBytes] = static_cast<uint16_t>(old[3] * 256 + old[4]);
    t[3] = old[5];
    t[4] = old[6];
    t[5] = old[7];
    for (size_t w = 6; w <= 10; ++w) t[w] = old[w + 3];  // old word 8 is dropped
    const uint16_t phaseTeeth = old[15] & 0xFF;
    if (old[14] != 0 && phaseTeeth != 0) {
        t[kT2PhaseType] = old[14];
        const int type = t[kT2PhaseType] & 0xFF;
        if (type >= 1 && type <= 5) {
            t[kT2PhaseReference] = static_cast<uint16_t>(ComputePhaseReference(
                old[1], static_cast<uint8_t>(phaseTeeth), old[2], old[1] - old[2], type - 1));
        }
        t[kT2PhaseTeeth] = phaseTeeth;
    }
    return t;
}

bool LegacyConversionApplies(int settingIndex, bool dataReceived, std::span<const uint16_t> t2) {
    return dataReceived && settingIndex < emg::kFirstLiveSetting &&
           emg::IsSelfSizedWordTable(t2, kLegacyCrankPhaseBytes);
}

}  // namespace vrxemg
