#include "cal_tables.h"

#include <cstdio>

#include "calvane/framework/map_table.h"

namespace plgcal {

namespace fw = calvane::framework;

std::optional<size_t> ConfigEntryCount(std::span<const uint32_t> dwords) {
    if (dwords.empty()) return std::nullopt;
    const uint64_t size = dwords[0];
    if (size < 20 || size != uint64_t{4} * dwords.size() || dwords.size() % 2 != 0) return std::nullopt;
    return (dwords.size() - CONFIG_FIRST_ENTRY) / 2;
}

std::vector<uint16_t> DefaultCurve() { return {28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 0, 5000, 0, 1000}; }

int CheckCurve(std::span<const uint16_t> curve) {
    if (curve.size() < 9 || !fw::CheckTableHeader(curve) || curve[1] != 1 || curve[2] != 2) return ENTRY_WRONG_SHAPE;
    const uint16_t low = curve[CURVE_LOW_OUTPUT], high = curve[CURVE_HIGH_OUTPUT];
    if ((low == 0 && high == 1000) || (low == 1000 && high == 0)) return ENTRY_VALID;
    return ENTRY_WRONG_OUTPUTS;
}

std::vector<uint16_t> CurveToEdit(std::span<const uint16_t> stored, int status) {
    if (status == ENTRY_WRONG_SHAPE || stored.size() != CURVE_WORDS) return DefaultCurve();
    return {stored.begin(), stored.end()};
}

void StoreTensions(std::vector<uint16_t>& curve, int a, int b) {
    if (curve.size() < CURVE_WORDS) curve.resize(CURVE_WORDS, 0);
    const bool rising = a < b;
    curve[CURVE_LOW_TENSION] = static_cast<uint16_t>(rising ? a : b);
    curve[CURVE_HIGH_TENSION] = static_cast<uint16_t>(rising ? b : a);
    curve[CURVE_LOW_OUTPUT] = rising ? 0 : 1000;
    curve[CURVE_HIGH_OUTPUT] = rising ? 1000 : 0;
}

bool RuleConditionHolds(int32_t present, int32_t absent, const std::set<int32_t>& set) {
    if (present == 0 && absent == 0) return true;
    if (present != 0 && set.count(present) != 0) return true;
    return absent != 0 && set.count(absent) == 0;
}

MotorSequence::Step MotorSequence::Tick(uint32_t now, int live) {
    Step step;
    const uint32_t elapsed = now - stamp;
    switch (state) {
        case MOTOR_FORCE_HIGH:
            stamp = now;
            step.force = POT_FORCE_HIGH;
            state = MOTOR_SETTLE_HIGH;
            break;
        case MOTOR_SETTLE_HIGH:
            if (elapsed < settleMs) break;
            stamp = now;
            max = live;
            maxCount = 1;
            state = MOTOR_AVERAGE_HIGH;
            break;
        case MOTOR_AVERAGE_HIGH:
            if (elapsed < POT_AVERAGE_MS) {
                max += live;
                ++maxCount;
                break;
            }
            stamp = now;
            state = MOTOR_SETTLE_LOW;
            step.force = POT_FORCE_LOW;
            max /= maxCount;
            step.maxDone = true;
            break;
        case MOTOR_SETTLE_LOW:
            if (elapsed < settleMs) break;
            stamp = now;
            min = live;
            minCount = 1;
            state = MOTOR_AVERAGE_LOW;
            break;
        case MOTOR_AVERAGE_LOW:
            if (elapsed < POT_AVERAGE_MS) {
                min += live;
                ++minCount;
                break;
            }
            stamp = now;
            state = MOTOR_IDLE;
            step.force = POT_FORCE_RELEASE;
            min /= minCount;
            step.minDone = true;
            break;
        default:
            break;
    }
    return step;
}

void MotorSequence::Stop() {
    if (state == MOTOR_AVERAGE_HIGH && maxCount > 0) max /= maxCount;
    if (state == MOTOR_AVERAGE_LOW && minCount > 0) min /= minCount;
    state = MOTOR_IDLE;
}

uint32_t CentidegreesToRaw(int64_t c) { return static_cast<uint32_t>((c * 65536) / 72000); }
uint32_t DegreesToRaw(int64_t p) { return static_cast<uint32_t>((p * 65536) / 720); }

int64_t StepWholeDegree(int64_t c, bool up) {
    if (up) {
        c = c % 100 != 0 ? (c / 100 + 1) * 100 : c + 100;
        if (c > 71999) c %= 72000;
    } else {
        c = c % 100 != 0 ? (c / 100) * 100 : c - 100;
        if (c < 0) c += 72000;
    }
    return c;
}

int64_t StepTenth(int64_t c, bool up) {
    c += up ? 10 : -10;
    if (c > 71999) c %= 72000;
    if (c < 0) c += 72000;
    return c;
}

namespace {
std::wstring Printed(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}
}  // namespace

std::wstring DegreesText(uint32_t raw) {
    return Printed("%4u", static_cast<unsigned>(fw::AngleToCentidegrees(raw) / 100));
}
std::wstring HundredthsText(uint32_t raw) {
    return Printed("%0.2u", static_cast<unsigned>(fw::AngleToCentidegrees(raw) % 100));
}

std::wstring FixedPhaseText(int degrees) {
    const int d = degrees % 720;
    return d < 360 ? Printed("-%3u", static_cast<unsigned>(360 - d)) : Printed("+%3u", static_cast<unsigned>(d - 360));
}

int StepFixedPhase(int degrees, bool up) {
    int d = degrees + (up ? 1 : -1);
    if (d >= 720) d -= 720;
    if (d < 0) d += 720;
    return d;
}

int32_t FixedPhaseRaw(int degrees) {
    const int32_t raw = static_cast<int32_t>((int64_t{degrees} * 65536) / 720);
    return raw == 0 ? 1 : raw;
}

int64_t SliderDegrees(int position) {
    int64_t p = position % 720;
    if (p < 0) p += 720;
    return p;
}

}  // namespace plgcal
