// The application object of PlgPil and the pilot clipboard it holds for
// every setting of the library, so that a module copied in one machine's
// setting can be pasted in another's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/exports.h"
#include "pil_setting.h"

namespace pil {

struct CPilotClipboard {
    bool hasData = false;
    std::vector<uint16_t> configTable, mapTable;
    std::string verticalInput, horizontalInput;  // names; empty for none
    std::vector<std::string> pilotTitles, pilotHelp, mapTitles, mapHelp;
};

class CPlgPilApp : public calvane::CPluginAppOf<CPilInstance> {
public:
    // Replaces the clipboard's content with the record.
    void StoreClipboard(CPilotClipboard record) {
        m_clipboard = std::move(record);
        m_clipboard.hasData = true;
    }
    const CPilotClipboard& Clipboard() const { return m_clipboard; }

private:
    CPilotClipboard m_clipboard;
};

}  // namespace pil
