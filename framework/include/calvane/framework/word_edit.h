// Data exchange of an edit that holds a 16-bit word of an ECU table.
#pragma once

#include "calvane/platform/windows.h"

namespace calvane {

// An edit of an unsigned 16-bit word: on save, an integer from 0 to 65535,
// anything else refused with a stop box naming the range (the dialog stays
// open), so a value is never cut to its low 16 bits.
void DDX_Word(platform::CDataExchange* dx, int id, int& value);

}  // namespace calvane
