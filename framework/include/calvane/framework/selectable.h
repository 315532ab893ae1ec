// Which variables a tuner may choose as map inputs (or as any other
// variable a dialog offers), and when a current choice is locked.
//
// A variable is selectable when, tested in this order:
//   1. its kind (HOST_READ_VAR_KIND) reads 0, a tunable variable;
//   2. its attribute B and then its attribute A read non-zero;
//   3. its category (HOST_READ_VAR_CATEGORY) reads and shares a bit with
//      the select mask (VALUSER_LSTSEL, in some plug-ins with more lists);
//   4. the user has full access (access level at most 4), or the category
//      shares no bit with the restricted mask (VALUSER_LSTSXC, VALUSER_LSTPIL
//      and VALUSER_LSTPID, in some plug-ins with more lists).
// A read that fails drops the variable; the host side shows its own box.
//
// Each plug-in passes its own masks; the rule is written once, here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/protocol.h"

namespace calvane::framework {

struct SelectableMasks {
    int32_t select = 0;      // a category must share a bit with it
    int32_t restricted = 0;  // without full access, a category must share none
    bool fullAccess = false;

    // The usual masks: VALUSER_LSTSEL selects; VALUSER_LSTSXC, VALUSER_LSTPIL
    // and VALUSER_LSTPID are kept for full access.
    static SelectableMasks Standard(int32_t sel, int32_t sxc, int32_t pil, int32_t pid, bool fullAccess) {
        return SelectableMasks{sel, sxc | pil | pid, fullAccess};
    }
};

// HOST_QUERY_MODE's answer (taken unsigned) of at most 4 gives full access.
inline bool IsFullAccessLevel(int32_t level) { return static_cast<uint32_t>(level) <= 4u; }

// The host's answers about one variable. Each read gives false when the
// call failed or its answer had the wrong shape (after the implementer's
// own error box, where it shows one).
class SelectableHost {
public:
    virtual ~SelectableHost() = default;
    virtual bool ReadKind(const std::string& name, int32_t& kind) = 0;          // HOST_READ_VAR_KIND
    virtual bool ReadAttrB(const std::string& name, int32_t& value) = 0;        // HOST_READ_VAR_ATTR_B
    virtual bool ReadAttrA(const std::string& name, int32_t& value) = 0;        // HOST_READ_VAR_ATTR_A
    virtual bool ReadCategory(const std::string& name, int32_t& category) = 0;  // HOST_READ_VAR_CATEGORY
};

// Rules 3 and 4 over a category that was read.
bool IsSelectableCategory(int32_t category, const SelectableMasks& masks);

// The whole rule for one variable; the reads stop at the first test that
// fails.
bool IsSelectableVariable(SelectableHost& host, const std::string& name, const SelectableMasks& masks);

// The selectable variables among names, in their order.
std::vector<std::string> SelectableVariables(SelectableHost& host, const std::vector<std::string>& names,
                                             const SelectableMasks& masks);

// Whether the current input of a list is locked (shown alone, not to be
// changed): it is named, its attribute B reads non-zero, the user has no
// full access, and its category cannot be read or shares a bit with the
// restricted mask. The category is read only without full access.
bool IsLockedInput(SelectableHost& host, const std::string& name, const SelectableMasks& masks);

// The usual SelectableHost: the setting object's one-int reads (which show
// the host error box when a call fails). Setting is the framework's setting
// class or one derived from it.
template <class Setting>
class SettingSelectableHost final : public SelectableHost {
public:
    explicit SettingSelectableHost(Setting& setting) : setting_(setting) {}
    bool ReadKind(const std::string& name, int32_t& kind) override {
        return setting_.ReadInt(HOST_READ_VAR_KIND, name, kind);
    }
    bool ReadAttrB(const std::string& name, int32_t& value) override {
        return setting_.ReadVariableAttrB(name, value);
    }
    bool ReadAttrA(const std::string& name, int32_t& value) override {
        return setting_.ReadVariableAttrA(name, value);
    }
    bool ReadCategory(const std::string& name, int32_t& category) override {
        return setting_.ReadVariableCategory(name, category);
    }

private:
    Setting& setting_;
};

// The usual masks of a setting object (its m_lstSel, m_lstSxc, m_lstPil,
// m_lstPid and m_bFullAccess).
template <class Setting>
SelectableMasks StandardMasksOf(const Setting& setting) {
    return SelectableMasks::Standard(setting.m_lstSel, setting.m_lstSxc, setting.m_lstPil, setting.m_lstPid,
                                     setting.m_bFullAccess);
}

}  // namespace calvane::framework
