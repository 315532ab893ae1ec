// What the pages of both engine configuration dialogs share: the numbers
// the tuner types, the angle in degrees and its refusal beyond the angle
// word, the drop-down lists of values, and child pages that must all exist.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calvane/platform/windows.h"

namespace emg {

// ---- texts -----------------------------------------------------------------

// A whole number typed by the tuner: decimal, or hexadecimal after "0x",
// blanks around it allowed. Nothing when the whole text is not such a
// number or lies above 65535 (negative numbers included).
std::optional<unsigned> ParseWordText(const std::wstring& text);

// Which of the units that display as the typed angle an angle text gives.
enum class AngleUnits {
    Middle,     // the middle one, so that showing it again gives the same text
    FirstShown, // the first whose display reaches the typed value
};

// An angle typed in degrees with up to two decimals ("72", "45.5") as
// 720/65536 degree units; more decimals are cut. 0 for an empty text or one
// that does not start with a digit. The result may lie beyond the angle
// word (720 degrees or more): see AngleFitsWord.
int64_t ParseAngleText(const std::wstring& text, AngleUnits units);

// An angle in 720/65536 degree units as the pages show it: "72.00".
std::wstring FormatAngle(uint32_t units);

// The angle edit of an engine page. The text a page shows is rounded to a
// tenth of a degree, so reading it back need not give the units it came
// from: while the edit still holds the text the page put there, the units
// it showed stand; a text the tuner changed is read with ParseAngleText.
class ShownAngle {
public:
    // The text that shows `units` (FormatAngle), noted as the page's own.
    std::wstring Show(uint32_t units);
    // The page emptied the edit: no angle of its own is shown.
    void Clear() { m_shown.reset(); }
    // The units that the edit's text stands for.
    int64_t Read(const std::wstring& text, AngleUnits units) const;

private:
    struct Shown {
        std::wstring text;
        uint32_t units;
    };
    std::optional<Shown> m_shown;
};

// An angle is a 16-bit word of 720/65536 degree units: 720 degrees or more
// cannot be written (it is never wrapped).
inline constexpr int64_t kAngleWordUnits = 65536;
constexpr bool AngleFitsWord(int64_t units) { return units >= 0 && units < kAngleWordUnits; }

// Shows the refusal text `textId` (stop icon, no machine name) when the
// angle does not fit its word; true when it was refused.
bool RefuseAngleBeyondWord(int64_t units, uint32_t textId);

// The cylinder counts whose bit (0 to 8) is set in a cylinder-and-angle
// mask, in the order of the cylinder list.
std::vector<int> AllowedCylinderCounts(uint16_t mask);

// ---- drop-down lists ---------------------------------------------------------

// "%.2u" of a value: "08".
std::wstring TwoDigits(int value);

calvane::platform::CComboBox* Combo(calvane::platform::CWnd* dlg, int id);
void Enable(calvane::platform::CWnd* dlg, int id, bool enable);

// Refills a combo with the texts and selects the entry of `wanted` (entry 0
// when absent); the value of the selected entry, or `none` without entries.
int FillCombo(calvane::platform::CWnd* dlg, int id, const std::vector<int>& values,
              const std::vector<std::wstring>& texts, int wanted, int none);
// The same with each value shown as TwoDigits.
int FillTwoDigitCombo(calvane::platform::CWnd* dlg, int id, const std::vector<int>& values, int wanted, int none);
// Selects the entry of `value` again (nothing when it is not listed).
void SelectValue(calvane::platform::CWnd* dlg, int id, const std::vector<int>& values, int value);
// The value behind the selected entry of a combo (`fallback` without one).
int SelectedValue(calvane::platform::CWnd* dlg, int id, const std::vector<int>& values, int fallback);

// ---- child pages -------------------------------------------------------------

// Creates each page from its template as a child of `owner` and moves it
// onto the rectangle of the owner's control `placementId`. When any page
// cannot be created, the ones made are destroyed, the text `refusalText` is
// shown (stop icon, no machine name) and the result is false.
bool CreateChildPages(calvane::platform::CDialog& owner,
                      const std::vector<std::pair<calvane::platform::CDialog*, int>>& pages, int placementId,
                      uint32_t refusalText);

}  // namespace emg
