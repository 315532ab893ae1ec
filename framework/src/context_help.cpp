#include "calvane/framework/context_help.h"

#include "calvane/framework/strings.h"

namespace calvane {

uint32_t FindHelpText(std::span<const HelpRange> table, int controlId) {
    for (const auto& h : table)
        if (controlId >= h.first && controlId <= h.last) return h.text;
    return 0;
}

platform::BOOL ShowContextHelp(uint32_t textId, const platform::HELPINFO& info) {
    if (textId == 0) return platform::FALSE;
    platform::HtmlHelpTextPopup(LoadResString(textId), info.MousePos.x, info.MousePos.y);
    return platform::TRUE;
}

}  // namespace calvane
