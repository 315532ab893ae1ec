// String resources and message boxes of a plug-in.
#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Texts of the edit road, the same ids in every plug-in (each plug-in's
// string table words them).
inline constexpr uint32_t TEXT_ACTION_BUSY = 17010;      // a begin while an action is open
inline constexpr uint32_t TEXT_TRANSMIT_ERROR = 17012;   // ERR, first line
inline constexpr uint32_t TEXT_ACTION_ABORTED = 17013;   // ERR, last line
// The first line of the box of an export that failed (its last line is
// TEXT_ACTION_ABORTED).
inline constexpr uint32_t TEXT_EXPORT_FAULT = 17007;

// The string of that id from the plug-in's current resource module (its own
// resources or the French library); empty when the id is absent.
std::wstring LoadResString(uint32_t id);
// With id2 = 0 the string id; otherwise the string id with its "%1"
// replaced by the string id2.
std::wstring LoadResStringFormat(uint32_t id, uint32_t id2);
// LoadResString converted to the ANSI code page.
std::string LoadResStringA(uint32_t id);
// LoadResStringA(id) in a new block for the host (freed with delete[]).
const char* NewResValueText(uint32_t id);

// Message boxes: error box (stop icon, OK), question (yes/no, question
// icon), notice (information icon, OK). Return IDOK, IDYES or IDNO.
int ShowErrorBox(const std::wstring& text);
int ShowQuestionBox(const std::wstring& text);
int ShowNoticeBox(const std::wstring& text);

// The text id that the error box shows for a service return code, counted
// from the plug-in's base of action errors (17000; 30000 in the state
// formatter plug-in): 1..5 -> base+2..base+6, -1 -> base+1, other -> base.
uint32_t HostErrorTextId(int32_t code, uint32_t base);

}  // namespace calvane
