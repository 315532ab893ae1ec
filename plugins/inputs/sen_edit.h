// The pure part of the three edits of a measurement setting: which begin is
// refused with which text, the names an INV or MOD begin looks for, and what
// the speed-inversion and average-map dialogs start from, offer and write.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sen_tables.h"

namespace sen {

// The refusal text of a SET begin for a settings state (17016 for -2, 17017
// for -1), none for 0 and 1.
std::optional<uint32_t> SetBeginRefusal(int settingsState);
// The same for an INV begin, which also refuses state 0 (17018) and a
// measurement whose channel class has no bit of 0xC8 (17019).
std::optional<uint32_t> InvBeginRefusal(int settingsState, uint32_t channelClass);

// The text after the first "_" of an action name ("" without one): the map
// an INV or MOD begin takes when no related name is given.
std::string NameAfterFirstUnderscore(const std::string& name);

// The label text of a measurement's description after a TIT: 18402 for a
// calculation channel, 18401 for a network channel (c = r8 AND the channel
// class AND 0xFF00), none otherwise.
std::optional<uint32_t> TitleLabelId(uint32_t allowedClasses, uint32_t channelClass);

// ---- the speed-inversion and average-map dialogs --------------------------------------

struct ChoiceMasks {
    int32_t sel = 0;  // VALUSER_LSTSEL: what may be chosen
    int32_t pid = 0;  // VALUSER_LSTPID, VALUSER_LSTPIL, VALUSER_LSTSXC: barred for an
    int32_t pil = 0;  //   access answer above 4
    int32_t sxc = 0;
};

// A variable offered in the list: kind 0, attributes B and A non-zero, a
// category read that meets LSTSEL and, when restricted (access answer above
// 4), none of the barred masks.
bool IsScaleCandidate(int32_t kind, int32_t attrB, int32_t attrA, std::optional<int32_t> category, bool restricted,
                      const ChoiceMasks& masks);
// The list is locked to the current variable (attribute B non-zero) when
// restricted and its category is unreadable or meets a barred mask.
bool IsChoiceLocked(int32_t attrB, bool restricted, std::optional<int32_t> category, const ChoiceMasks& masks);

// An id written into two words of a table, low word first; -1 as (0, 0xFFFF).
// Words past the end of the table are not written.
void WriteIdWords(std::vector<uint16_t>& table, size_t low, int32_t id);

// Where the average-map dialog starts: the kept configuration when its check
// state is 1 (Cancel allowed), else the default {10, 1, 2, 0, 0xFFFF} with no
// variable (Cancel disabled).
struct AverageEditStart {
    std::vector<uint16_t> table;
    int32_t varId = -1;
    bool cancelAllowed = false;
};
AverageEditStart AverageEditStartFor(int averageState, const std::vector<uint16_t>& kept);

}  // namespace sen
