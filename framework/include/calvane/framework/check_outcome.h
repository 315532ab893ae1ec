// The outcome of a homogeneity check as data: the check state and the
// string ids of its messages. A plug-in's check computes it (a pure
// function of its tables wherever it needs no host answer), and the
// setting's check road (CSettingInstance::RunCheck) turns it into the
// check state, the error mark of the table and the report text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace calvane {

// Check state of a setting or item.
inline constexpr int CHECK_NOT_RECEIVED = -2;
inline constexpr int CHECK_FORMAT_WRONG = -1;
inline constexpr int CHECK_FAULTY = 0;
inline constexpr int CHECK_GOOD = 1;

struct CheckOutcome {
    int state = CHECK_GOOD;
    std::vector<uint32_t> messages;  // string ids of the report, in order

    CheckOutcome() = default;
    CheckOutcome(int checkState, std::vector<uint32_t> ids) : state(checkState), messages(std::move(ids)) {}

    // A fault of that state with its message.
    void Fail(int checkState, uint32_t message) {
        state = checkState;
        messages.push_back(message);
    }
    bool Good() const { return state == CHECK_GOOD; }
};

// The texts of the string ids, one a line ("" for none).
std::wstring JoinMessages(const std::vector<uint32_t>& ids);

}  // namespace calvane
