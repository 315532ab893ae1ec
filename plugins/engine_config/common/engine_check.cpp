#include "engine_check.h"

namespace emg {

bool CheckCylinders(std::span<const uint16_t> t1, uint16_t cylinderMask, uint32_t minimumAngle,
                    Messages& messages) {
    const size_t before = messages.size();
    const uint32_t count = t1.size() > 1 ? t1[1] : 0;
    const uint32_t angle = t1.size() > 2 ? t1[2] : 0;
    const bool allowed = (CylinderBit(count) & cylinderMask) != 0;
    if (!allowed) messages.push_back(kMsgCylindersNotAllowed);
    if (angle != 0) {
        const bool anglesAllowed = (cylinderMask & kSpecificAngleAllowed) != 0;
        if (!anglesAllowed) messages.push_back(kMsgSpecificAngleNotAllowed);
        if (!allowed || (count & 1) != 0) {
            messages.push_back(kMsgAngleNeedsEvenCylinders);
        } else if (anglesAllowed && (angle >= 65536u / count || angle < minimumAngle)) {
            messages.push_back(kMsgAngleOutOfRange);
        }
    }
    return messages.size() == before;
}

FlywheelTablesVerdict CompareFlywheelTables(const EngineTables& current, const EngineTables& rebuilt,
                                            bool built, int settingIndex, Messages& messages) {
    FlywheelTablesVerdict v;
    if (!built) {
        v.differences = kTableT2 | kTableT3 | kTableT4 | kTableT5 | kTableT6;
        messages.push_back(kMsgFlywheelTablesDiffer);
        return v;
    }
    if (current.t2 != rebuilt.t2) v.differences |= kTableT2;
    if (current.t3 != rebuilt.t3) v.differences |= kTableT3;
    if (current.t4 != rebuilt.t4) v.differences |= kTableT4;
    if (current.t5 != rebuilt.t5) v.differences |= kTableT5;
    if (current.t6 != rebuilt.t6) v.differences |= kTableT6;
    if (v.differences == 0) {
        v.good = true;
    } else if (settingIndex >= kFirstLiveSetting) {
        messages.push_back(kMsgFlywheelTablesDiffer);
    } else {
        v.good = true;
        v.rewrite = true;
    }
    return v;
}

}  // namespace emg
