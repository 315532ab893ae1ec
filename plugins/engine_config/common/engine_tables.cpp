#include "engine_tables.h"

namespace emg {

int CylinderListIndex(uint32_t count) {
    for (size_t i = 0; i < kCylinderList.size(); ++i) {
        if (kCylinderList[i] == count) return static_cast<int>(i);
    }
    return -1;
}

uint32_t CylinderBit(uint32_t count) {
    const int i = CylinderListIndex(count);
    return i < 0 ? 0u : (1u << i);
}

std::optional<EngineConfigIds> ReadEngineConfigTable(std::span<const uint32_t> words) {
    if (!IsSelfSizedDwordTable(words, kEngineConfigWords * 4)) return std::nullopt;
    EngineConfigIds ids;
    ids.commandTable = words[1];
    ids.capabilityA = words[2];
    ids.capabilityB = words[3];
    for (size_t i = 0; i < ids.tables.size(); ++i) ids.tables[i] = words[4 + i];
    return ids;
}

bool IsSelfSizedDwordTable(std::span<const uint32_t> words, size_t bytes) {
    const size_t count = bytes / 4;
    return words.size() == count && count > 0 && (words[0] >> 2) == count;
}

std::optional<uint16_t> ReadCapabilityA(std::span<const uint32_t> words) {
    if (!IsSelfSizedDwordTable(words, kCapabilityBytes)) return std::nullopt;
    if ((words[1] & ~kCapabilityAAllowed) != 0) return std::nullopt;
    return static_cast<uint16_t>(words[1] & 0xFFFFu);
}

std::optional<PhaseCapability> ReadCapabilityB(std::span<const uint32_t> words) {
    if (!IsSelfSizedDwordTable(words, kCapabilityBytes)) return std::nullopt;
    if ((words[1] & kCapabilityBRefused) != 0) return std::nullopt;
    return PhaseCapability{static_cast<uint16_t>(words[1] & 0xFFFFu),
                           static_cast<uint16_t>(words[1] >> 16)};
}

bool IsSelfSizedWordTable(std::span<const uint16_t> words, size_t bytes) {
    const size_t count = bytes / 2;
    return words.size() == count && count > 0 && static_cast<size_t>(words[0] >> 1) == count;
}

bool IsEngineTableSized(std::span<const uint16_t> t1) {
    return IsSelfSizedWordTable(t1, kEngineTableBytes);
}

bool IsFlywheelTableSized(std::span<const uint16_t> table) {
    return table.size() >= 2 && static_cast<size_t>(table[0] >> 1) == table.size();
}

bool HasReceivedStatus(uint32_t flags) {
    const uint32_t cls = flags & kStatusClassMask;
    return cls == 0x40000000u || cls == 0x80000000u || cls == 0x88000000u;
}

}  // namespace emg
