// A tiny plug-in and French resource library pair for the French coverage
// check. Built four times: PlgFrq (English) with PlgFrqFRA, whose French
// texts carry faults, and PlgFrm with PlgFrmFRA, which only lacks texts.
#include <iterator>

#include "calvane/platform/resources.h"

namespace cp = calvane::platform;

namespace {

#if defined(FIXTURE_FRENCH)
constexpr cp::DialogControl kControls[] = {
    {1, L"Button", L"OK", cp::WS_VISIBLE, 0, 0, 50, 14},
#if defined(FIXTURE_FAULTY)
    {10, L"ComboBox", L"", cp::WS_VISIBLE, 0, 20, 50, 12},  // an Edit in English
#else
    {10, L"Edit", L"", cp::WS_VISIBLE, 0, 20, 50, 12},
#endif
    {-1, L"Static", L"libellé", cp::WS_VISIBLE, 0, 40, 50, 8},
};
constexpr cp::StringResource kStrings[] = {
#if defined(FIXTURE_FAULTY)
    {100, L"Valeur %1\nsuivante"},  // %2 lost
    {101, L"  OUVERT "},            // nine characters
    {103, L"%u tours"},             // %.2u changed
    {105, L"une ligne"},            // a line break lost
#else
    {100, L"Valeur %2 sur %1\nsuivante"},
    {101, L"  OUVERT"},
    {103, L"%.2u tours"},
    {105, L"une\nligne"},
#endif
    {102, L"en démarrage"},  // an eight-letter word, not a value text
    // 104 is missing in both.
};
constexpr cp::DialogTemplate kDialogs[] = {{200, L"Dialogue", 0, kControls, std::size(kControls)}};
#else
constexpr cp::DialogControl kControls[] = {
    {1, L"Button", L"OK", cp::WS_VISIBLE, 0, 0, 50, 14},
    {10, L"Edit", L"", cp::WS_VISIBLE, 0, 20, 50, 12},
    {-1, L"Static", L"label", cp::WS_VISIBLE, 0, 40, 50, 8},
};
constexpr cp::StringResource kStrings[] = {
    {100, L"Value %1 of %2\nnext"}, {101, L"    OPEN"}, {102, L"starting"},
    {103, L"%.2u turns"},           {104, L"Only in English"}, {105, L"one\nline"},
};
constexpr cp::DialogTemplate kDialogs[] = {{200, L"Dialog", 0, kControls, std::size(kControls)}};
#endif

constexpr cp::ResourceModule kModule{FIXTURE_NAME, kStrings, std::size(kStrings), kDialogs, 1, nullptr, false};

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)

#if !defined(FIXTURE_FRENCH)
// The handshake's name alone: it tells the plug-in from its resource library.
extern "C" __attribute__((visibility("default"))) void FIXTURE_HANDSHAKE(void*) {}
#endif
