#include "calvane/framework/selectable.h"

namespace calvane::framework {

bool IsSelectableCategory(int32_t category, const SelectableMasks& masks) {
    if ((category & masks.select) == 0) return false;
    return masks.fullAccess || (category & masks.restricted) == 0;
}

bool IsSelectableVariable(SelectableHost& host, const std::string& name, const SelectableMasks& masks) {
    int32_t kind = 0;
    if (!host.ReadKind(name, kind) || kind != 0) return false;
    int32_t attr = 0;
    if (!host.ReadAttrB(name, attr) || attr == 0) return false;
    attr = 0;
    if (!host.ReadAttrA(name, attr) || attr == 0) return false;
    int32_t category = 0;
    if (!host.ReadCategory(name, category)) return false;
    return IsSelectableCategory(category, masks);
}

std::vector<std::string> SelectableVariables(SelectableHost& host, const std::vector<std::string>& names,
                                             const SelectableMasks& masks) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (IsSelectableVariable(host, name, masks)) kept.push_back(name);
    }
    return kept;
}

bool IsLockedInput(SelectableHost& host, const std::string& name, const SelectableMasks& masks) {
    if (name.empty()) return false;
    int32_t attr = 0;
    if (!host.ReadAttrB(name, attr) || attr == 0) return false;
    if (masks.fullAccess) return false;
    int32_t category = 0;
    if (!host.ReadCategory(name, category)) return true;
    return (category & masks.restricted) != 0;
}

}  // namespace calvane::framework
