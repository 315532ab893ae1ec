#include "sen_values.h"

#include <cinttypes>
#include <cstdio>

#include "calvane/protocol.h"
#include "sen_ids.h"

namespace sen {

std::string FormatUnsigned(int32_t raw) {
    char text[16];
    std::snprintf(text, sizeof text, "%8u", static_cast<unsigned>(raw));
    return text;
}

std::string FormatSigned(int32_t raw) {
    char text[24];
    std::snprintf(text, sizeof text, "%+8" PRId64, int64_t{raw} - 0x8000);
    return text;
}

std::string FormatFixedPoint(int32_t raw, int32_t delta) { return delta == 0 ? FormatUnsigned(raw) : FormatSigned(raw); }

std::string FormatSignedFixedPoint(int32_t raw) { return FormatSigned(raw); }

std::string FormatFixedPointOrUnused(int32_t raw, int32_t delta, const std::string& notUsed) {
    return raw == 0 ? notUsed : FormatFixedPoint(raw, delta);
}

uint32_t OnOffTextId(int32_t raw, int32_t delta, bool anyNonZeroIsOn) {
    if (delta == 0) {
        if (raw == 0) return IDS_OFF;
        if (raw == 1 || anyNonZeroIsOn) return IDS_ON;
        return IDS_UNKNOWN;
    }
    if (raw < 0x8000) return IDS_TO_OFF;
    if (raw == 0x8000) return IDS_STABLE;
    return IDS_TO_ON;
}

std::string AuxMapValueText(int mapState, bool onOffMap, int32_t raw, int32_t delta, const TextLoader& load) {
    if (mapState != 0 && mapState != 1) return kBlankValue;
    return onOffMap ? load(OnOffTextId(raw, delta, false)) : FormatSigned(raw);
}

std::string AuxValueText(bool goodOnOffMap, bool direct, int32_t raw, int32_t delta, const TextLoader& load) {
    return goodOnOffMap ? load(OnOffTextId(raw, delta, direct)) : FormatSigned(raw);
}

bool AdcUsesCalculationText(int settingsState, bool channelKnown, uint32_t channelClass, uint32_t allowedClasses) {
    return settingsState >= 0 && channelKnown && (channelClass & allowedClasses) != 0 &&
           (channelClass & kClassCalculation) != 0;
}

MapLink MapLinkOf(uint16_t w0, uint16_t w1) {
    if (w1 == 0xFFFF && w0 != 0xFFFF) return MapLink::First;
    if (w0 == 0xFFFF && w1 != 0xFFFF) return MapLink::Second;
    return MapLink::None;
}

int32_t MapLinkCode(MapLink link, bool edited) {
    switch (link) {
        case MapLink::First: return edited ? calvane::HOST_READ_LINK_D : calvane::HOST_READ_LINK_A;
        case MapLink::Second: return edited ? calvane::HOST_READ_LINK_E : calvane::HOST_READ_LINK_B;
        case MapLink::None: break;
    }
    return 0;
}

}  // namespace sen
