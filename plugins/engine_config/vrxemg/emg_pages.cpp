#include "emg_pages.h"

#include <cstdio>
#include <cstdlib>
#include <cwctype>

#include "calvane/framework/map_table.h"

namespace vrxemg {

namespace {

uint16_t Word(const std::vector<uint16_t>& t, size_t i) { return i < t.size() ? t[i] : uint16_t{0}; }

std::wstring Trim(const std::wstring& text) {
    size_t first = 0, last = text.size();
    while (first < last && std::iswspace(text[first])) ++first;
    while (last > first && std::iswspace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

constexpr int kCylinderCounts[] = {1, 2, 3, 4, 5, 6, 8, 10, 12};

}  // namespace

std::optional<unsigned> ParseWordText(const std::wstring& text) {
    const std::wstring t = Trim(text);
    size_t i = 0;
    unsigned base = 10;
    if (t.size() > 2 && t[0] == L'0' && (t[1] == L'x' || t[1] == L'X')) {
        base = 16;
        i = 2;
    }
    if (i >= t.size()) return std::nullopt;
    uint32_t value = 0;
    for (; i < t.size(); ++i) {
        const wchar_t c = t[i];
        unsigned digit;
        if (c >= L'0' && c <= L'9') digit = static_cast<unsigned>(c - L'0');
        else if (base == 16 && c >= L'a' && c <= L'f') digit = static_cast<unsigned>(c - L'a' + 10);
        else if (base == 16 && c >= L'A' && c <= L'F') digit = static_cast<unsigned>(c - L'A' + 10);
        else return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFF) return std::nullopt;
    }
    return value;
}

int64_t ParseAngleText(const std::wstring& text) {
    const std::wstring t = Trim(text);
    if (t.empty() || !std::iswdigit(t[0])) return 0;
    const size_t dot = t.find(L'.');
    const int64_t whole = ParseWordText(t.substr(0, dot)).value_or(0);
    int64_t fraction = 0;
    if (dot != std::wstring::npos) {
        int digits = 0;
        for (size_t i = dot + 1; i < t.size() && std::iswdigit(t[i]); ++i, ++digits) {
            if (digits < 2) fraction = fraction * 10 + (t[i] - L'0');
        }
        if (digits == 1) fraction *= 10;
    }
    const int64_t c = whole * 100 + fraction;
    const auto unitsOf = [](int64_t hundredths) { return hundredths * 65536 / 72000; };
    int64_t lowest = -1, highest = -1;
    for (int64_t j = 0;; ++j) {
        const int64_t shown = calvane::framework::AngleToCentidegrees(static_cast<uint32_t>(unitsOf(c + j)));
        if (shown > c) break;
        if (shown == c) {
            if (lowest < 0) lowest = j;
            highest = j;
        }
    }
    const int64_t middle = lowest < 0 ? 0 : (lowest + highest) / 2;
    return unitsOf(c + middle);
}

std::wstring FormatAngle(uint32_t units) {
    const int64_t a = calvane::framework::AngleToCentidegrees(units);
    wchar_t buffer[32];
    std::swprintf(buffer, std::size(buffer), L"%u.%02u", static_cast<unsigned>(a / 100), static_cast<unsigned>(a % 100));
    return buffer;
}

std::vector<int> AllowedCylinderCounts(uint16_t mask) {
    std::vector<int> counts;
    for (int bit = 0; bit < 9; ++bit)
        if (mask & (1u << bit)) counts.push_back(kCylinderCounts[bit]);
    return counts;
}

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
