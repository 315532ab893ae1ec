// The arithmetic of the measurement value texts: eight characters, left
// padded with blanks. A raw value is the ECU word as an int; signed
// quantities carry an offset of 0x8000 (0x8000 is zero). A raw value of 16
// bits always gives eight characters; a wider one is printed whole.
#pragma once

#include <cstdint>
#include <string>

#include "sen_tables.h"

namespace sen {

inline constexpr const char* kBlankValue = "        ";

// "%8u" of raw.
std::string FormatUnsigned(int32_t raw);
// "%+8d" of raw - 0x8000 (computed without overflow).
std::string FormatSigned(int32_t raw);

// VALMPCUNS: delta 0 "%8u" of raw, else "%+8d" of raw - 0x8000.
std::string FormatFixedPoint(int32_t raw, int32_t delta);
// VALMPCSIG: "%+8d" of raw - 0x8000.
std::string FormatSignedFixedPoint(int32_t raw);
// VALMPCREF: raw 0 gives the "not used" text (17400), else as VALMPCUNS.
std::string FormatFixedPointOrUnused(int32_t raw, int32_t delta, const std::string& notUsed);

// The on-off text id of a value (17100 to 17105): delta 0: 0 OFF, 1 ON, any
// other ON when anyNonZeroIsOn else UNKNOWN; a delta: below 0x8000 ->OFF,
// 0x8000 ->STABLE, above ->ON.
uint32_t OnOffTextId(int32_t raw, int32_t delta, bool anyNonZeroIsOn);

// MAPAUXSEN for a measurement whose conversion map has check state 0 or 1:
// the on-off texts of an on-off map (2 and more " UNKNOWN"), else "%+8d";
// any other state eight blanks.
std::string AuxMapValueText(int mapState, bool onOffMap, int32_t raw, int32_t delta, const TextLoader& load);
// VALAUXSEN for a measurement found: the on-off texts when its map is good
// (state 1) and on-off, else "%+8d". Found by its own id (direct), any
// non-zero value reads ON; found through a map link, as MAPAUXSEN.
std::string AuxValueText(bool goodOnOffMap, bool direct, int32_t raw, int32_t delta, const TextLoader& load);
// VALADCSEN asks Calvane to format the value of a measurement on a
// calculation channel: settings state 0 or more, its channel in the list and
// of a class that its allowed classes share and that has 0x2000.
bool AdcUsesCalculationText(int settingsState, bool channelKnown, uint32_t channelClass, uint32_t allowedClasses);

// Which host call gives the map link of a variable, from its link pair
// (HOST_READ_VAR_LINK, words w0 and w1).
enum class MapLink {
    None,
    First,   // w1 = 0xFFFF, w0 other: HOST_READ_LINK_D while edited (HOST_READ_LINK_C), else HOST_READ_LINK_A
    Second,  // w0 = 0xFFFF, w1 other: HOST_READ_LINK_E while edited, else HOST_READ_LINK_B
};
MapLink MapLinkOf(uint16_t w0, uint16_t w1);
// The service code that reads the linked id.
int32_t MapLinkCode(MapLink link, bool edited);

}  // namespace sen
