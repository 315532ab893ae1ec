// The engine configuration tables that both generations of the engine
// configuration plug-in read: the configuration table of variable ids, the
// two capability tables, the engine table (T1) and the four flywheel
// description tables (T3 to T6), with their size rules. The crank and phase
// table (T2) has one layout per generation; its size is a parameter here.
//
// Pure logic: every function works on the words the host returned and
// makes no host call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace emg {

// Fixed variable names of T1 and T2: other plug-ins read them by name.
inline constexpr const char* kEngineTableName = "TAB_CNFCYL";      // T1
inline constexpr const char* kCrankPhaseTableName = "TAB_CNFVLM";  // T2

// The cylinder counts an ECU can run, in the order of the bits of every
// cylinder mask (capability table, command rules).
inline constexpr std::array<uint16_t, 9> kCylinderList = {1, 2, 3, 4, 5, 6, 8, 10, 12};

// Position of count in the cylinder list, -1 when it is not there.
int CylinderListIndex(uint32_t count);
// 1 << CylinderListIndex(count), 0 when the count is not in the list.
uint32_t CylinderBit(uint32_t count);

// The tables of one engine configuration as the setting keeps them.
struct EngineTables {
    std::vector<uint16_t> t1;  // EngineTable: size, cylinder count, specific angle
    std::vector<uint16_t> t2;  // CrankPhaseTable (layout of the generation)
    std::vector<uint16_t> t3;  // FlywheelWindowTable
    std::vector<uint16_t> t4;  // ToothAngleTable
    std::vector<uint16_t> t5;  // PositionSlotTable
    std::vector<uint16_t> t6;  // PreviousToothTable
};

// EngineConfigTable: ten 32-bit words, the size (40) and nine variable ids.
inline constexpr size_t kEngineConfigWords = 10;
struct EngineConfigIds {
    uint32_t commandTable = 0;  // EngineCommandTable; may name no variable
    uint32_t capabilityA = 0;   // EngineCapabilityA
    uint32_t capabilityB = 0;   // EngineCapabilityB
    std::array<uint32_t, 6> tables{};  // T1 to T6
};
// The ids of a configuration table, or nothing when it is not exactly ten
// words with word 0 >> 2 = 10.
std::optional<EngineConfigIds> ReadEngineConfigTable(std::span<const uint32_t> words);

// True when a table of 32-bit words holds exactly bytes / 4 words and its
// word 0 >> 2 equals that count.
bool IsSelfSizedDwordTable(std::span<const uint32_t> words, size_t bytes);

inline constexpr size_t kCapabilityBytes = 8;
// Bits of EngineCapabilityA word 1: bits 0 to 8 one per cylinder count of
// the list, bit 15 specific angles between cylinders allowed.
inline constexpr uint32_t kCapabilityAAllowed = 0x81FFu;
inline constexpr uint16_t kSpecificAngleAllowed = 0x8000u;
// Bits 6 to 15 of both halves of EngineCapabilityB word 1 must be clear.
inline constexpr uint32_t kCapabilityBRefused = 0xFFC0FFC0u;

// The cylinder-and-angle mask (low 16 bits of word 1), or nothing when the
// table is not 8 self-sized bytes or sets a bit outside 0x81FF.
std::optional<uint16_t> ReadCapabilityA(std::span<const uint32_t> words);

struct PhaseCapability {
    uint16_t first = 0;   // 16-bit half 2: allowed phase types, bit t - 1 = type t
    uint16_t second = 0;  // 16-bit half 3: the second six-bit mask
};
// The two phase masks, or nothing when the table is not 8 self-sized bytes
// or sets a bit of 0xFFC0FFC0 in word 1.
std::optional<PhaseCapability> ReadCapabilityB(std::span<const uint32_t> words);

// A capability mask as the setting hands it on: {4, mask}.
using CapabilityMask = std::array<uint16_t, 2>;
constexpr CapabilityMask MakeCapabilityMask(uint16_t mask) { return {4, mask}; }

// Size rules of the 16-bit tables.
inline constexpr size_t kEngineTableBytes = 6;
// A word table of exactly bytes / 2 words whose word 0 >> 1 is that count.
bool IsSelfSizedWordTable(std::span<const uint16_t> words, size_t bytes);
// T1: 6 bytes, word 0 >> 1 = 3.
bool IsEngineTableSized(std::span<const uint16_t> t1);
// T3 to T6: at least two words, and as many words as word 0 >> 1 says.
bool IsFlywheelTableSized(std::span<const uint16_t> table);

// Status classes of a variable's attribute word (bits 0xE8000000); a read
// that fails counts as kStatusUnreadable.
inline constexpr uint32_t kStatusClassMask = 0xE8000000u;
inline constexpr uint32_t kStatusUnreadable = 0x20000000u;
// True for the classes that hold data: 0x40000000, 0x80000000, 0x88000000.
bool HasReceivedStatus(uint32_t flags);

// The report text of a check: the texts of the messages in order, one a
// line (each message preceded by a line break, the first one removed).
template <typename LoadText>
std::wstring ComposeReportText(std::span<const uint32_t> messages, LoadText&& loadText) {
    std::wstring text;
    for (uint32_t id : messages) {
        text += L'\n';
        text += loadText(id);
    }
    if (!text.empty()) text.erase(0, 1);
    return text;
}

// A 32-bit value stored as two words of a table, low word first.
inline void StoreDword(std::vector<uint16_t>& table, size_t at, uint32_t value) {
    table[at] = static_cast<uint16_t>(value & 0xFFFFu);
    table[at + 1] = static_cast<uint16_t>(value >> 16);
}

}  // namespace emg
