#include "vrxemg_pages.h"

#include <cstdio>
#include <cstdlib>

#include "calvane/framework/map_table.h"

namespace vrxemg {

namespace {

uint16_t Word(const std::vector<uint16_t>& t, size_t i) { return i < t.size() ? t[i] : uint16_t{0}; }

}  // namespace

bool SpecificAngleAllowed(uint16_t mask, int phaseType) {
    const bool typeAllows = phaseType == 1 || phaseType == 2 || phaseType == 4 || phaseType == 5;
    return (mask & 0x8000u) != 0 && typeAllows;
}

bool RegularTargetAllowed(int phaseType, int refsMinus1) {
    const bool typeAllows = !(phaseType == 0 || phaseType == 1 || phaseType == 3 || phaseType == 6);
    return typeAllows && refsMinus1 == 0;
}

std::vector<int> AllowedTeethCounts(int references, int kind) {
    std::vector<int> counts;
    for (int b = 10; b <= 58; ++b) {
        if (references <= 0 || b % references != 0) continue;
        if (kind == 1 && b < 3 * references) continue;
        counts.push_back(b);
    }
    return counts;
}

EngineChoices ReadEngineChoices(const std::vector<uint16_t>& t2, const std::vector<uint16_t>& t1,
                                uint16_t cylinderMask) {
    EngineChoices c;
    c.phaseType = Word(t2, kT2PhaseType) & 0xFF;
    const bool specificAllowed = SpecificAngleAllowed(cylinderMask, c.phaseType);
    const uint16_t fw = Word(t2, kT2Flywheel);
    const int low = fw & 0x3F;
    const int nominal = fw >> 8;
    c.rpm = Word(t2, kT2SyncRpm);
    c.teeth = low < 10 ? 10 : (low > 58 ? 58 : low);
    const int refsMinus1 = (fw >> 6) & 3;
    const bool keepRefs = (c.phaseType == 1 || c.phaseType == 2) && c.teeth % (refsMinus1 + 1) == 0 && low != nominal;
    c.refsMinus1 = keepRefs ? refsMinus1 : 0;
    c.kind = (low - nominal) / (c.refsMinus1 + 1);
    if (c.kind < -4 || c.kind > 1) c.kind = -2;
    if (c.kind == 0 && (c.phaseType == 0 || c.phaseType == 1 || c.phaseType == 3 || c.phaseType == 6)) c.kind = -2;
    const std::vector<int> counts = AllowedCylinderCounts(cylinderMask);
    const int wanted = Word(t1, 1);
    c.cylinders = 0;
    for (int n : counts)
        if (n == wanted) c.cylinders = n;
    if (c.cylinders == 0 && !counts.empty()) c.cylinders = counts.front();
    if (specificAllowed) {
        c.angle = Word(t1, 2);
        c.specific = c.angle != 0;
    }
    return c;
}

uint16_t EncodeFlywheelWord(int teeth, int references, int kind) {
    return static_cast<uint16_t>((teeth - kind * references) * 256 + (references - 1) * 64 + teeth);
}

std::vector<int> AllowedPhaseTypes(uint16_t phaseMask, const std::vector<uint16_t>& t2) {
    const int references = ((Word(t2, kT2Flywheel) >> 6) & 3) + 1;
    std::vector<int> types{0};
    for (int t = 1; t <= 6; ++t) {
        if (!(phaseMask & (1u << (t - 1)))) continue;
        if (references > 1 && t >= 3) continue;
        types.push_back(t);
    }
    return types;
}

std::vector<int> PhaseTeethChoices(int phaseType, const std::vector<uint16_t>& t2) {
    const FlywheelWord fw = DecodeFlywheelWord(Word(t2, kT2Flywheel));
    const int q = fw.nominal;
    const int k = fw.kind;
    const bool knownKind = k >= -4 && k <= 1;
    int lowest = 0, highest = 0, step = 1;
    switch (phaseType) {
    case 1: case 2: lowest = 1; highest = 16; break;
    case 3: lowest = 2; highest = 16; break;
    case 4: lowest = 3; highest = knownKind ? 2 * q / (3 + std::abs(k)) - 1 : 16; break;
    case 5: lowest = 3; highest = knownKind ? q / (3 + std::abs(k)) + 1 : 16; break;
    case 6: lowest = 2; highest = 100; step = 2; break;
    default: break;
    }
    if (phaseType == 4 || phaseType == 5) highest = std::min(highest, 16);
    std::vector<int> values;
    for (int v = lowest; v <= highest; v += step) values.push_back(v);
    return values;
}

int HighestStartTooth(int phaseType, const std::vector<uint16_t>& t2) {
    const FlywheelWord fw = DecodeFlywheelWord(Word(t2, kT2Flywheel));
    switch (phaseType) {
    case 1: return fw.teeth / fw.references - 1;
    case 2: case 3: case 4: case 5: return 2 * fw.teeth - 1;
    default: return 0;
    }
}

void WritePhaseChoices(std::vector<uint16_t>& t2, int phaseType, int phaseTeeth, int startTooth) {
    if (t2.size() <= kT2AuxiliaryPhase + 2) t2.resize(kT2AuxiliaryPhase + 3, 0);
    t2[kT2AuxiliaryPhase] = t2[kT2AuxiliaryPhase + 1] = t2[kT2AuxiliaryPhase + 2] = 0;
    if (phaseType == 0) {
        t2[kT2PhaseType] = t2[kT2PhaseReference] = t2[kT2PhaseTeeth] = 0;
        return;
    }
    const FlywheelWord fw = DecodeFlywheelWord(t2[kT2Flywheel]);
    t2[kT2PhaseType] = static_cast<uint16_t>(phaseType);
    t2[kT2PhaseTeeth] = static_cast<uint16_t>(startTooth * 256 + phaseTeeth);
    t2[kT2PhaseReference] =
        phaseType <= 5 ? static_cast<uint16_t>(ComputePhaseReference(fw.teeth, static_cast<uint8_t>(phaseTeeth),
                                                                      fw.nominal, fw.kind, phaseType - 1))
                       : uint16_t{0};
}

}  // namespace vrxemg
