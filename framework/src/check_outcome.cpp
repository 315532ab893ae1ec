#include "calvane/framework/check_outcome.h"

#include "calvane/framework/strings.h"

namespace calvane {

std::wstring JoinMessages(const std::vector<uint32_t>& ids) {
    std::wstring text;
    for (const uint32_t id : ids) {
        if (!text.empty()) text += L"\n";
        text += LoadResString(id);
    }
    return text;
}

}  // namespace calvane
