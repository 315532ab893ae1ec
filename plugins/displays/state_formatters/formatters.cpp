// The formatter exports: a raw ECU value and a mode in, an eight-character
// display text out.
//
// Raw values carry an unsigned 16-bit ECU value in a signed 32-bit integer.
// Mode 0 asks for the state the value stands for; any other mode asks for a
// change, the raw value then being a difference biased by 0x8000. The
// arithmetic is done in 64 bits so that any raw value the host passes gives
// a text (longer than eight characters outside 0 to 65535), never an
// overflow.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "calvane/framework/exports.h"
#include "calvane/framework/strings.h"
#include "display_texts.h"

namespace pnldisp {

std::string LoadDisplayText(uint32_t id) { return calvane::LoadResStringA(id); }

namespace {

constexpr int64_t kBias = 0x8000;
constexpr int64_t kFactorBias = 0x4000;

__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...) {
    char buffer[64];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n <= 0) return {};
    return std::string(buffer, static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

std::string Text(uint32_t id) { return LoadDisplayText(id); }

// The text of the listed value, " UNKNOWN" for any other.
std::string Pick(int32_t raw, std::initializer_list<std::pair<int32_t, uint32_t>> texts) {
    for (const auto& [value, id] : texts)
        if (value == raw) return Text(id);
    return Text(IDS_UNKNOWN);
}

// A signed number right-aligned in eight characters with its sign.
std::string Signed(int64_t value) { return Format("%+8lld", static_cast<long long>(value)); }

// An unsigned number right-aligned in eight characters.
std::string Unsigned(int32_t raw) { return Format("%8u", static_cast<uint32_t>(raw)); }

// The change of a number: "->STABLE" for none, else the signed difference.
std::string GenericChange(int32_t raw) {
    if (raw == kBias) return Text(IDS_STABLE);
    return Signed(int64_t{raw} - kBias);
}

// The change of a two-state value: "->STABLE", or the state it moves to.
std::string Toward(int32_t raw, uint32_t upId, uint32_t downId) {
    if (raw == kBias) return Text(IDS_STABLE);
    return Text(raw > kBias ? upId : downId);
}

// The signed fixed-point value scale × |raw - 0x8000| / 32768 with
// truncated decimals: five of them, or four once the whole part has two
// digits (when allowed).
std::string SignedFraction(int32_t raw, uint64_t scale, bool fourDecimalsFromTen) {
    const int64_t d = int64_t{raw} - kBias;
    const char sign = d >= 0 ? '+' : '-';
    const uint64_t x = static_cast<uint64_t>(d >= 0 ? d : -d) * scale;
    const uint64_t whole = x / 32768;
    const uint64_t rest = x % 32768;
    if (fourDecimalsFromTen && whole >= 10)
        return Format("%c%1llu.%.4llu", sign, static_cast<unsigned long long>(whole),
                      static_cast<unsigned long long>((rest * 10000) >> 15));
    return Format("%c%1llu.%.5llu", sign, static_cast<unsigned long long>(whole),
                  static_cast<unsigned long long>((rest * 100000) >> 15));
}

// A value of range +-16 with 2048 raw steps a unit.
std::string PiSig5(int32_t raw, int32_t) { return SignedFraction(raw, 16, true); }
// A value of range +-2.
std::string PiSig2(int32_t raw, int32_t) { return SignedFraction(raw, 2, false); }

// A turbo speed change in hundredths, shown with three decimals.
std::string TurboChange(int32_t raw) {
    if (raw >= kBias) {
        const auto d = static_cast<unsigned long long>(int64_t{raw} - kBias);
        return Format("+%3llu.%.2llu0", d / 100, d % 100);
    }
    const auto d = static_cast<unsigned long long>(kBias - int64_t{raw});
    return Format("-%3llu.%.2llu0", d / 100, d % 100);
}

// ---- the formatters ---------------------------------------------------------

std::string PushPull(int32_t raw, int32_t mode) {
    if (mode == 0) return Text(raw == 0 ? IDS_OPEN_DRAIN : IDS_PUSH_PULL);
    return Toward(raw, IDS_TO_PUSH_PULL, IDS_TO_OPEN_DRAIN);
}

std::string PeakHold(int32_t raw, int32_t mode) {
    if (mode == 0) return Text(raw == 0 ? IDS_OPEN_DRAIN : IDS_PEAK_HOLD);
    return Toward(raw, IDS_TO_PEAK_HOLD, IDS_TO_OPEN_DRAIN);
}

std::string GearPosition(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    if (raw < kBias - 1) return Text(IDS_GEAR_DISABLED);
    if (raw == kBias - 1) return Text(IDS_GEAR_REVERSE);
    if (raw == kBias) return Text(IDS_GEAR_NEUTRAL);
    return Unsigned(static_cast<int32_t>(raw - kBias));
}

std::string GearPush(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0x7FFF, IDS_PUSH_DOWN}, {0x8000, IDS_PUSH_OFF}, {0x8001, IDS_PUSH_UP}});
    return Pick(raw, {{0x7FFF, IDS_TO_DOWN}, {0x8000, IDS_STABLE}, {0x8001, IDS_TO_UP}});
}

std::string SensorType(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0, IDS_SENSOR_INDUCTIVE}, {1, IDS_SENSOR_HALL}});
    return Toward(raw, IDS_TO_HALL, IDS_TO_INDUCTIVE);
}

std::string TurboSpeed(int32_t raw, int32_t mode) {
    if (mode != 0) return TurboChange(raw);
    return Format("%4u.%.2u0", static_cast<uint32_t>(raw / 100), static_cast<uint32_t>(raw % 100));
}

std::string TurboAccel(int32_t raw, int32_t) { return TurboChange(raw); }

std::string LoadState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LOAD_TICKOVER}, {1, IDS_LOAD_CUTOFF}, {2, IDS_LOAD_NORMAL}});
}

std::string EngineState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_ENG_STOP}, {1, IDS_ENG_START}, {2, IDS_ENG_RUNNING}});
}

std::string LimiterState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LIM_OFF}, {1, IDS_LIM_RUN}, {2, IDS_LIM_MOVE}});
}

std::string LimiterActivation(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LIM_RUN}, {1, IDS_LIM_MOVE}});
}

std::string LambdaState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LMB_HEAT}, {1, IDS_LMB_WAIT}, {2, IDS_LMB_LOOP}, {3, IDS_LMB_DISABLED}});
}

std::string EgrState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_EGR_OVER}, {1, IDS_EGR_OFF}, {2, IDS_EGR_ON}});
}

std::string ErrorState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_ERR_VALID}, {1, IDS_ERR_ERROR}});
}

std::string SpeedErrorState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0x7FFF, IDS_ERR_MOD_ACT},
                      {0x8000, IDS_ERR_VALID},
                      {0x8001, IDS_ERR_HARD},
                      {0x8002, IDS_ERR_ACCEL},
                      {0x8003, IDS_ERR_SPEED},
                      {0x8004, IDS_ERR_ACCEL_SPEED}});
}

std::string TurboMode(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0, IDS_TURBO_PRESSURE}, {1, IDS_TURBO_RPM}});
    return Pick(raw, {{0x7FFF, IDS_TO_PRESSURE}, {0x8000, IDS_STABLE}, {0x8001, IDS_TO_RPM}});
}

std::string CutoffState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    if (raw == 0) return Text(IDS_NEVER);
    if (raw == kBias) return Text(IDS_ALWAYS);
    return Signed(int64_t{raw} - kBias);
}

// Values 0 to count - 1 have the texts first .. first + count - 1.
std::string Range(int32_t raw, uint32_t first, int32_t count) {
    if (raw < 0 || raw >= count) return Text(IDS_UNKNOWN);
    return Text(first + static_cast<uint32_t>(raw));
}

std::string InjectionControlState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Range(raw, IDS_QIC_FIRST, kQicStateCount);
}

std::string RegenerationState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_REGEN_OFF}, {1, IDS_REGEN_ACTIVE}, {2, IDS_REGEN_VIRTUAL}});
}

std::string ResetState(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0, IDS_RST_LET}, {1, IDS_RST_RESET}});
    return Toward(raw, IDS_TO_RESET, IDS_TO_LET);
}

std::string HeatState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Range(raw, IDS_HEAT_FIRST, kHeatStateCount);
}

std::string EgrMaxTime(int32_t raw, int32_t mode) {
    if (mode == 0) {
        if (raw == 0) return Text(IDS_NEVER);
        if (raw == 0xFFFF) return Text(IDS_ALWAYS);
        return Format("%5u.%.2u", static_cast<uint32_t>(raw / 100), static_cast<uint32_t>(raw % 100));
    }
    if (raw == kBias) return Text(IDS_STABLE);
    // Hundredths with at least three digits, then the point before the last two.
    std::string text = Format("%+7.3lld", static_cast<long long>(int64_t{raw} - kBias));
    text.insert(5, 1, '.');
    return text;
}

std::string SmokeCorrection(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_COR_NOPE}, {1, IDS_COR_RICH}, {2, IDS_COR_SMOKE}});
}

std::string StandardOrNumber(int32_t raw, int32_t mode, uint32_t standardId) {
    if (mode != 0) return GenericChange(raw);
    if (raw == 0) return Text(standardId);
    return Unsigned(raw);
}

std::string ResetDifference(int32_t raw, int32_t mode) { return StandardOrNumber(raw, mode, IDS_STANDARD_RAZDIF); }
std::string MaxWait(int32_t raw, int32_t mode) { return StandardOrNumber(raw, mode, IDS_STANDARD_ATTMAX); }

// A factor in units of 1/32768, biased by 0x4000, with six truncated decimals.
std::string MaxRatio(int32_t raw, int32_t mode) {
    if (mode != 0) {
        if (raw == kFactorBias) return Text(IDS_STABLE);
        return Signed(int64_t{raw} - kFactorBias);
    }
    if (raw == 0) return Text(IDS_STANDARD_RCOMAX);
    const int64_t x = int64_t{raw} + kFactorBias;
    return Format("%1u.%.6u", static_cast<uint32_t>(x / 32768),
                  static_cast<uint32_t>(((x % 32768) * 1000000) >> 15));
}

// The host frees the text with delete[].
char* NewText(const std::string& text) {
    char* block = new char[text.size() + 1];
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

}  // namespace
}  // namespace pnldisp

// Each export makes this library's resources current for the call.
#define PNLDISP_FORMATTER(exportName, function)                     \
    CALVANE_EXPORT char* exportName(int32_t raw, int32_t mode) {    \
        ::calvane::platform::ModuleStateGuard guard_;               \
        return ::pnldisp::NewText(::pnldisp::function(raw, mode));  \
    }

PNLDISP_FORMATTER(PISIG_5, PiSig5)
PNLDISP_FORMATTER(PISIG_2, PiSig2)
PNLDISP_FORMATTER(CMDPSHPLL, PushPull)
PNLDISP_FORMATTER(CMDPKHLD, PeakHold)
PNLDISP_FORMATTER(GEARPOS, GearPosition)
PNLDISP_FORMATTER(GEARPSH, GearPush)
PNLDISP_FORMATTER(TYPCAPTVOL, SensorType)
PNLDISP_FORMATTER(TURBOSPEED, TurboSpeed)
PNLDISP_FORMATTER(TURBOACCEL, TurboAccel)
PNLDISP_FORMATTER(LOADSTATE, LoadState)
PNLDISP_FORMATTER(ENGSTATE, EngineState)
PNLDISP_FORMATTER(LIMSTATE, LimiterState)
PNLDISP_FORMATTER(LIMACTIV, LimiterActivation)
PNLDISP_FORMATTER(LMBSTATE, LambdaState)
PNLDISP_FORMATTER(EGRSTATE, EgrState)
PNLDISP_FORMATTER(ERRORSTATE, ErrorState)
PNLDISP_FORMATTER(ERVITSTATE, SpeedErrorState)
PNLDISP_FORMATTER(TURBOMODE, TurboMode)
PNLDISP_FORMATTER(COUPEDSTATE, CutoffState)
PNLDISP_FORMATTER(QICSTATE, InjectionControlState)
PNLDISP_FORMATTER(REGENSTATE, RegenerationState)
PNLDISP_FORMATTER(RSTISTATE, ResetState)
PNLDISP_FORMATTER(HEATSTATE, HeatState)
PNLDISP_FORMATTER(EGRMAXTIM, EgrMaxTime)
PNLDISP_FORMATTER(SMKLMBCOR, SmokeCorrection)
PNLDISP_FORMATTER(RAZDIFELM, ResetDifference)
PNLDISP_FORMATTER(ATTMAXELM, MaxWait)
PNLDISP_FORMATTER(RCOMAXELM, MaxRatio)

// The bang-bang state is the EGR state under a second name.
CALVANE_EXPORT char* BANGSTATE(int32_t raw, int32_t mode) __attribute__((alias("EGRSTATE")));
