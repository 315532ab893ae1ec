// The formatter exports: a raw ECU value and a mode in, an eight-character
// display text out.
//
// Raw values carry an unsigned 16-bit ECU value in a signed 32-bit integer.
// Mode 0 asks for the state the value stands for; any other mode asks for a
// change, the raw value then being a difference biased by 0x8000. The
// arithmetic is done in 64 bits so that any raw value the host passes gives
// a text (longer than eight characters outside 0 to 65535), never an
// overflow.
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "calvane/framework/exports.h"
#include "calvane/framework/number_text.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/module.h"
#include "calvane/platform/text.h"
#include "disp_texts.h"

namespace pnldisp {

std::string LoadDisplayText(uint32_t id) { return calvane::LoadResStringA(id); }

namespace {

constexpr int64_t kBias = 0x8000;
constexpr int64_t kFactorBias = 0x4000;

// What a formatter shows, before it is copied into the host's block: a text
// of the string table, narrowed straight into the block, or a number built
// here. Nothing is allocated on the way.
class Shown {
public:
    // A display text of the current resource module; empty when absent.
    // Each text is looked up and narrowed once while the resource module
    // stays the same (a resource library loaded or freed starts afresh).
    static Shown Text(uint32_t id);

    // The text looked up and narrowed now.
    static Shown Find(uint32_t id) {
        Shown s;
        const wchar_t* text = calvane::platform::FindString(id);
        if (text == nullptr) return s;
        // Narrowed here in one pass; a text too long for the buffer is
        // narrowed into the block instead.
        for (const wchar_t* c = text; *c != L'\0'; ++c) {
            if (s.length_ == sizeof s.chars_) {
                s.resource_ = text;
                return s;
            }
            if (static_cast<uint32_t>(*c) < 0x80)
                s.chars_[s.length_++] = static_cast<char>(*c);
            else
                calvane::platform::NarrowAnsiTo(std::wstring_view(c, 1), &s.chars_[s.length_++]);
        }
        return s;
    }

    // Appends a number as printf does: the sign (when not 0) and at least
    // minDigits digits, right-aligned in width characters.
    Shown& Number(uint64_t magnitude, char sign, size_t width, size_t minDigits) {
        length_ = calvane::AppendNumber(chars_, length_, sizeof chars_, magnitude, sign, width, minDigits);
        return *this;
    }
    Shown& Put(char c) {
        if (length_ < sizeof chars_) chars_[length_++] = c;
        return *this;
    }
    // Inserts c before the character at index (or at the end).
    Shown& Insert(size_t index, char c) {
        if (length_ >= sizeof chars_) return *this;
        if (index > length_) index = length_;
        std::memmove(chars_ + index + 1, chars_ + index, length_ - index);
        chars_[index] = c;
        ++length_;
        return *this;
    }

    // The host frees the block with delete[].
    char* NewBlock() const {
        if (resource_ != nullptr) {
            const std::wstring_view text(resource_, std::wcslen(resource_));
            char* block = new char[text.size() + 1];
            calvane::platform::NarrowAnsiTo(text, block);
            block[text.size()] = '\0';
            return block;
        }
        char* block = new char[length_ + 1];
        std::memcpy(block, chars_, length_);
        block[length_] = '\0';
        return block;
    }

private:
    const wchar_t* resource_ = nullptr;
    char chars_[48];
    size_t length_ = 0;
};

// The texts already shown, by id, for the current resource module of this
// library. Direct-mapped: an id that lands on the slot of another takes it.
struct CachedText {
    uint32_t id = 0;
    uint32_t serial = 0;
    const calvane::platform::ResourceModule* resources = nullptr;
    bool filled = false;
    Shown shown;
};
constexpr size_t kCachedTextSlots = 256;
CachedText g_cachedTexts[kCachedTextSlots];

Shown Shown::Text(uint32_t id) {
    const calvane::platform::ModuleState& state = calvane::platform::CurrentModuleState();
    CachedText& slot = g_cachedTexts[id % kCachedTextSlots];
    if (slot.filled && slot.id == id && slot.serial == state.resourceSerial && slot.resources == state.resources)
        return slot.shown;
    const Shown shown = Find(id);
    slot.id = id;
    slot.serial = state.resourceSerial;
    slot.resources = state.resources;
    slot.shown = shown;
    slot.filled = true;
    return shown;
}

Shown Text(uint32_t id) { return Shown::Text(id); }

using calvane::Magnitude;

// The text of the listed value, " UNKNOWN" for any other.
Shown Pick(int32_t raw, std::initializer_list<std::pair<int32_t, uint32_t>> texts) {
    for (const auto& [value, id] : texts)
        if (value == raw) return Text(id);
    return Text(IDS_UNKNOWN);
}

// A signed number right-aligned in eight characters with its sign ("%+8d").
Shown Signed(int64_t value) {
    Shown s;
    s.Number(Magnitude(value), value < 0 ? '-' : '+', 8, 1);
    return s;
}

// An unsigned number right-aligned in eight characters ("%8u").
Shown Unsigned(int32_t raw) {
    Shown s;
    s.Number(static_cast<uint32_t>(raw), 0, 8, 1);
    return s;
}

// The change of a number: "->STABLE" for none, else the signed difference.
Shown GenericChange(int32_t raw) {
    if (raw == kBias) return Text(IDS_STABLE);
    return Signed(int64_t{raw} - kBias);
}

// The change of a two-state value: "->STABLE", or the state it moves to.
Shown Toward(int32_t raw, uint32_t upId, uint32_t downId) {
    if (raw == kBias) return Text(IDS_STABLE);
    return Text(raw > kBias ? upId : downId);
}

// The signed fixed-point value scale × |raw - 0x8000| / 32768 with
// truncated decimals: five of them, or four once the whole part has two
// digits (when allowed).
Shown SignedFraction(int32_t raw, uint64_t scale, bool fourDecimalsFromTen) {
    const int64_t d = int64_t{raw} - kBias;
    const char sign = d >= 0 ? '+' : '-';
    const uint64_t x = Magnitude(d) * scale;
    const uint64_t whole = x / 32768;
    const uint64_t rest = x % 32768;
    Shown s;
    s.Put(sign).Number(whole, 0, 1, 1).Put('.');
    if (fourDecimalsFromTen && whole >= 10)
        s.Number((rest * 10000) >> 15, 0, 0, 4);
    else
        s.Number((rest * 100000) >> 15, 0, 0, 5);
    return s;
}

// A value of range +-16 with 2048 raw steps a unit.
Shown PiSig5(int32_t raw, int32_t) { return SignedFraction(raw, 16, true); }
// A value of range +-2.
Shown PiSig2(int32_t raw, int32_t) { return SignedFraction(raw, 2, false); }

// Hundredths as "<whole>.<two decimals>", the whole part right-aligned in
// width characters.
Shown& Hundredths(Shown& s, uint64_t whole, uint64_t hundredths, size_t width) {
    return s.Number(whole, 0, width, 1).Put('.').Number(hundredths, 0, 0, 2);
}

// A turbo speed change in hundredths, shown with three decimals.
Shown TurboChange(int32_t raw) {
    Shown s;
    if (raw >= kBias) {
        const auto d = static_cast<uint64_t>(int64_t{raw} - kBias);
        s.Put('+');
        Hundredths(s, d / 100, d % 100, 3).Put('0');
        return s;
    }
    const auto d = static_cast<uint64_t>(kBias - int64_t{raw});
    s.Put('-');
    Hundredths(s, d / 100, d % 100, 3).Put('0');
    return s;
}

// ---- the formatters ---------------------------------------------------------

Shown PushPull(int32_t raw, int32_t mode) {
    if (mode == 0) return Text(raw == 0 ? IDS_OPEN_DRAIN : IDS_PUSH_PULL);
    return Toward(raw, IDS_TO_PUSH_PULL, IDS_TO_OPEN_DRAIN);
}

Shown PeakHold(int32_t raw, int32_t mode) {
    if (mode == 0) return Text(raw == 0 ? IDS_OPEN_DRAIN : IDS_PEAK_HOLD);
    return Toward(raw, IDS_TO_PEAK_HOLD, IDS_TO_OPEN_DRAIN);
}

Shown GearPosition(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    if (raw < kBias - 1) return Text(IDS_GEAR_DISABLED);
    if (raw == kBias - 1) return Text(IDS_GEAR_REVERSE);
    if (raw == kBias) return Text(IDS_GEAR_NEUTRAL);
    return Unsigned(static_cast<int32_t>(raw - kBias));
}

Shown GearPush(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0x7FFF, IDS_PUSH_DOWN}, {0x8000, IDS_PUSH_OFF}, {0x8001, IDS_PUSH_UP}});
    return Pick(raw, {{0x7FFF, IDS_TO_DOWN}, {0x8000, IDS_STABLE}, {0x8001, IDS_TO_UP}});
}

Shown SensorType(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0, IDS_SENSOR_INDUCTIVE}, {1, IDS_SENSOR_HALL}});
    return Toward(raw, IDS_TO_HALL, IDS_TO_INDUCTIVE);
}

// A turbo speed in hundredths, shown with three decimals.
Shown TurboSpeedNumber(int32_t raw) {
    Shown s;
    Hundredths(s, static_cast<uint32_t>(raw / 100), static_cast<uint32_t>(raw % 100), 4).Put('0');
    return s;
}

Shown TurboSpeed(int32_t raw, int32_t mode) {
    if (mode != 0) return TurboChange(raw);
    return TurboSpeedNumber(raw);
}

Shown TurboAccel(int32_t raw, int32_t) { return TurboChange(raw); }

Shown LoadState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LOAD_TICKOVER}, {1, IDS_LOAD_CUTOFF}, {2, IDS_LOAD_NORMAL}});
}

Shown EngineState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_ENG_STOP}, {1, IDS_ENG_START}, {2, IDS_ENG_RUNNING}});
}

Shown LimiterState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LIM_OFF}, {1, IDS_LIM_RUN}, {2, IDS_LIM_MOVE}});
}

Shown LimiterActivation(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LIM_RUN}, {1, IDS_LIM_MOVE}});
}

Shown LambdaState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_LMB_HEAT}, {1, IDS_LMB_WAIT}, {2, IDS_LMB_LOOP}, {3, IDS_LMB_DISABLED}});
}

Shown EgrState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_EGR_OVER}, {1, IDS_EGR_OFF}, {2, IDS_EGR_ON}});
}

Shown ErrorState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_ERR_VALID}, {1, IDS_ERR_ERROR}});
}

Shown SpeedErrorState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0x7FFF, IDS_ERR_MOD_ACT},
                      {0x8000, IDS_ERR_VALID},
                      {0x8001, IDS_ERR_HARD},
                      {0x8002, IDS_ERR_ACCEL},
                      {0x8003, IDS_ERR_SPEED},
                      {0x8004, IDS_ERR_ACCEL_SPEED}});
}

Shown TurboMode(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0, IDS_TURBO_PRESSURE}, {1, IDS_TURBO_RPM}});
    return Pick(raw, {{0x7FFF, IDS_TO_PRESSURE}, {0x8000, IDS_STABLE}, {0x8001, IDS_TO_RPM}});
}

Shown CutoffState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    if (raw == 0) return Text(IDS_NEVER);
    if (raw == kBias) return Text(IDS_ALWAYS);
    return Signed(int64_t{raw} - kBias);
}

// Values 0 to count - 1 have the texts first .. first + count - 1.
Shown Range(int32_t raw, uint32_t first, int32_t count) {
    if (raw < 0 || raw >= count) return Text(IDS_UNKNOWN);
    return Text(first + static_cast<uint32_t>(raw));
}

Shown InjectionControlState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Range(raw, IDS_QIC_FIRST, kQicStateCount);
}

Shown RegenerationState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_REGEN_OFF}, {1, IDS_REGEN_ACTIVE}, {2, IDS_REGEN_VIRTUAL}});
}

Shown ResetState(int32_t raw, int32_t mode) {
    if (mode == 0) return Pick(raw, {{0, IDS_RST_LET}, {1, IDS_RST_RESET}});
    return Toward(raw, IDS_TO_RESET, IDS_TO_LET);
}

Shown HeatState(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Range(raw, IDS_HEAT_FIRST, kHeatStateCount);
}

// A time in hundredths of a second.
Shown EgrTime(int32_t raw) {
    Shown s;
    Hundredths(s, static_cast<uint32_t>(raw / 100), static_cast<uint32_t>(raw % 100), 5);
    return s;
}

// A change of that time: hundredths with at least three digits, then the
// point before the last two.
Shown EgrTimeChange(int32_t raw) {
    const int64_t d = int64_t{raw} - kBias;
    Shown text;
    text.Number(Magnitude(d), d < 0 ? '-' : '+', 7, 3).Insert(5, '.');
    return text;
}

Shown EgrMaxTime(int32_t raw, int32_t mode) {
    if (mode == 0) {
        if (raw == 0) return Text(IDS_NEVER);
        if (raw == 0xFFFF) return Text(IDS_ALWAYS);
        return EgrTime(raw);
    }
    if (raw == kBias) return Text(IDS_STABLE);
    return EgrTimeChange(raw);
}

Shown SmokeCorrection(int32_t raw, int32_t mode) {
    if (mode != 0) return GenericChange(raw);
    return Pick(raw, {{0, IDS_COR_NOPE}, {1, IDS_COR_RICH}, {2, IDS_COR_SMOKE}});
}

Shown StandardOrNumber(int32_t raw, int32_t mode, uint32_t standardId) {
    if (mode != 0) return GenericChange(raw);
    if (raw == 0) return Text(standardId);
    return Unsigned(raw);
}

Shown ResetDifference(int32_t raw, int32_t mode) { return StandardOrNumber(raw, mode, IDS_STANDARD_RAZDIF); }
Shown MaxWait(int32_t raw, int32_t mode) { return StandardOrNumber(raw, mode, IDS_STANDARD_ATTMAX); }

// A factor in units of 1/32768, biased by 0x4000, with six truncated decimals.
Shown Factor(int32_t raw) {
    const int64_t x = int64_t{raw} + kFactorBias;
    Shown s;
    s.Number(static_cast<uint32_t>(x / 32768), 0, 1, 1)
        .Put('.')
        .Number(static_cast<uint32_t>(((x % 32768) * 1000000) >> 15), 0, 0, 6);
    return s;
}

Shown MaxRatio(int32_t raw, int32_t mode) {
    if (mode != 0) {
        if (raw == kFactorBias) return Text(IDS_STABLE);
        return Signed(int64_t{raw} - kFactorBias);
    }
    if (raw == 0) return Text(IDS_STANDARD_RCOMAX);
    return Factor(raw);
}

}  // namespace
}  // namespace pnldisp

// Each export makes this library's resources current for the call.
#define PNLDISP_FORMATTER(exportName, function)                     \
    CALVANE_EXPORT char* exportName(int32_t raw, int32_t mode) {    \
        ::calvane::platform::ModuleStateGuard guard_;               \
        return ::calvane::GuardValueText(                           \
            [&] { return ::pnldisp::function(raw, mode).NewBlock(); }); \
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
