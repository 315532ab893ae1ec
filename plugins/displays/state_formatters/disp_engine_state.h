// Engine-state texts: what the dashboard's two text variables say for a
// value of the engine flag word FLAG_RPMMES_0, and when each is rewritten.
// Pure logic: the texts are looked up through the caller's loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pnldisp {

// Bits of the engine flag word that the texts read.
inline constexpr uint32_t EF_PHASE_LINES = 0x0002;   // phase lines shown; usage: engine phased
inline constexpr uint32_t EF_EXHAUST_USED = 0x0004;  // exhaust phase sensor in use
inline constexpr uint32_t EF_INTAKE_USED = 0x0008;   // intake phase sensor in use
inline constexpr uint32_t EF_USAGE_READY = 0x0010;
inline constexpr uint32_t EF_EXHAUST_LOST = 0x0020;
inline constexpr uint32_t EF_EXHAUST_FOUND = 0x0040;
inline constexpr uint32_t EF_EXHAUST_TEETH = 0x0080;
inline constexpr uint32_t EF_INTAKE_LOST = 0x0100;
inline constexpr uint32_t EF_INTAKE_FOUND = 0x0200;  // also the dynamic phase found
inline constexpr uint32_t EF_INTAKE_TEETH = 0x0400;
inline constexpr uint32_t EF_SYNC_LOST = 0x0800;
inline constexpr uint32_t EF_SYNC_DONE = 0x1000;
inline constexpr uint32_t EF_SYNC_AGAIN = 0x2000;
inline constexpr uint32_t EF_STARTING = 0x4000;
inline constexpr uint32_t EF_STOPPED = 0x8000;

// A change in these bits rewrites the engine lines (ETAT_REGIME): every bit
// that they read, and the high word. Bits 0 and 4 do not touch them.
inline constexpr uint32_t kRegimeRewriteMask = 0xFFFFFFEEu;
// A change in these bits rewrites the usage line (ETAT_MOTEUR).
inline constexpr uint32_t kUsageRewriteMask = 0xFFFF001Eu;

inline constexpr unsigned kRewriteRegime = 0x1;
inline constexpr unsigned kRewriteUsage = 0x2;

// Which texts a new flag value rewrites (kRewrite* bits); the first texts
// after a start are always written, whatever the value.
unsigned TextsToRewrite(uint32_t flags, uint32_t lastFlags, bool first);

// One line: a label and a state (string ids), shown joined by a tab.
struct StateLine {
    uint32_t label;
    uint32_t state;
    bool operator==(const StateLine&) const = default;
};

// The engine lines: engine, synchronisation, then the phase lines when shown.
std::vector<StateLine> EngineLines(uint32_t flags);
// The usage line.
StateLine UsageLine(uint32_t flags);

using TextLoader = std::string (*)(uint32_t id);
// Lines as "label\tstate", separated by a line feed, none after the last.
std::string JoinLines(const std::vector<StateLine>& lines, TextLoader load);

}  // namespace pnldisp
