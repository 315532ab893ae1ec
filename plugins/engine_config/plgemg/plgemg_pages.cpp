#include "plgemg_pages.h"

#include <algorithm>

#include "../common/page_helpers.h"

namespace plgemg {

namespace {

uint16_t Word(std::span<const uint16_t> t, size_t i) { return i < t.size() ? t[i] : uint16_t{0}; }

bool Leads(std::span<const uint16_t> t2, size_t marksWord) { return (Word(t2, marksWord) & kAuxiliaryMark) == 0; }

}  // namespace

bool HasLeadingMarksPosition(std::span<const uint16_t> t2) {
    return (Word(t2, kT2IntakeType) == kPhaseMarksPosition && Leads(t2, kT2IntakeMarks)) ||
           (Word(t2, kT2ExhaustType) == kPhaseMarksPosition && Leads(t2, kT2ExhaustMarks));
}

std::vector<int> TeethCounts() {
    std::vector<int> counts;
    for (int n = kMinTeeth; n <= kMaxTeeth; ++n) counts.push_back(n);
    return counts;
}

EngineChoices ReadEngineChoices(std::span<const uint16_t> t2, std::span<const uint16_t> t1, uint16_t cylinderMask) {
    EngineChoices c;
    const bool marked = IsMarkedPhase(Word(t2, kT2IntakeType)) || IsMarkedPhase(Word(t2, kT2ExhaustType));
    c.specificAvailable = (cylinderMask & 0x8000u) != 0 && marked;
    c.regularAllowed = HasLeadingMarksPosition(t2);
    c.rpm = Word(t2, kT2SyncRpm);
    c.teeth = std::clamp<int>(Word(t2, kT2Teeth), kMinTeeth, kMaxTeeth);
    c.kind = c.teeth - static_cast<int>(Word(t2, kT2Positions));
    if (!IsLegacyFlywheelKind(c.kind) || (c.kind == 0 && !c.regularAllowed)) c.kind = -2;
    const std::vector<int> counts = emg::AllowedCylinderCounts(cylinderMask);
    const int wanted = Word(t1, 1);
    c.cylinders = std::find(counts.begin(), counts.end(), wanted) != counts.end() ? wanted
                  : counts.empty()                                                ? 0
                                                                                  : counts.front();
    if (c.specificAvailable) {
        c.angle = Word(t1, 2);
        c.specific = c.angle != 0;
    }
    return c;
}

void UpdateFlywheelTables(std::vector<uint16_t>& t2, std::span<const uint16_t> t1, std::vector<uint16_t>& t3,
                          std::vector<uint16_t>& t4, std::vector<uint16_t>& t5, std::vector<uint16_t>& t6,
                          int teeth, int kind, int rpm) {
    if (t2.size() <= kT2ExhaustMarks) t2.resize(kT2ExhaustMarks + 1, 0);
    t2[kT2Teeth] = static_cast<uint16_t>(teeth);
    t2[kT2Positions] = static_cast<uint16_t>(teeth - kind);
    t2[kT2SyncRpm] = static_cast<uint16_t>(rpm);
    t2[kT2Rebuilt] = 0xFFFF;
    BuildFlywheelTables(t2, t1, t3, t4, t5, t6);
}

std::vector<int> AllowedPhaseTypes(uint16_t mask) {
    std::vector<int> types{kPhaseNone};
    for (int t = 1; t <= kLastPhaseType; ++t)
        if (mask & (1u << (t - 1))) types.push_back(t);
    return types;
}

MarksRange MarksRangeOf(int type) {
    switch (type) {
        case kPhaseMarksState:
        case kPhaseMarksPosition: return {1, 16};
        case kPhaseRegularTeeth: return {3, 16};
        case kPhaseMissingTooth: return {5, 16};
        case kPhaseSupplementaryTooth: return {4, 16};
        default: return {0, 0};
    }
}

int MarksWithin(int type, int marks) {
    const MarksRange r = MarksRangeOf(type);
    return marks >= r.low && marks <= r.high ? marks : r.low;
}

bool LeadsOnIntake(int intakeType, int exhaustType, uint16_t intakeMarks) {
    const bool exhaustMarked = IsMarkedPhase(exhaustType);
    if (IsMarkedPhase(intakeType) && exhaustMarked) return (intakeMarks & kAuxiliaryMark) == 0;
    return !exhaustMarked;
}

void WritePhaseChoices(std::vector<uint16_t>& t2, const PhaseChoice& intake, const PhaseChoice& exhaust,
                       bool leadIntake) {
    if (t2.size() <= kT2ExhaustMarks) t2.resize(kT2ExhaustMarks + 1, 0);
    const auto marksWord = [](const PhaseChoice& p, bool auxiliary) {
        if (p.type == kPhaseNone) return uint16_t{0};
        return static_cast<uint16_t>((p.marks & 0xFF) | (auxiliary ? kAuxiliaryMark : 0));
    };
    t2[kT2IntakeType] = static_cast<uint16_t>(intake.type);
    t2[kT2IntakeMarks] = marksWord(intake, !leadIntake);
    t2[kT2ExhaustType] = static_cast<uint16_t>(exhaust.type);
    t2[kT2ExhaustMarks] = marksWord(exhaust, leadIntake);
}

}  // namespace plgemg
