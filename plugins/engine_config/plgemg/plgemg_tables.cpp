#include "plgemg_tables.h"

#include "../common/engine_tables.h"
#include "../common/flywheel.h"

namespace plgemg {

bool BuildFlywheelTables(std::vector<uint16_t>& t2, std::span<const uint16_t> t1, std::vector<uint16_t>& t3,
                         std::vector<uint16_t>& t4, std::vector<uint16_t>& t5, std::vector<uint16_t>& t6) {
    t3.clear();
    t4.clear();
    t5.clear();
    t6.clear();
    if (t2.size() <= kT2WindowPeriod + 1 || t1.size() < 3) return false;
    const int teeth = t2[kT2Teeth];
    const int kind = teeth - static_cast<int>(t2[kT2Positions]);
    if (!IsLegacyFlywheelKind(kind)) return false;
    const emg::FlywheelGeometry geometry{teeth, 1, kind};
    // A regular angle shares the window between the cylinders, a specific
    // one between the pairs of cylinders.
    const int cylinders = t1[1];
    const int divisor = t1[2] == 0 ? cylinders : cylinders / 2;
    emg::FlywheelDescription d;
    if (!emg::BuildFlywheelDescription(geometry, emg::WindowTeeth(geometry.positions(), divisor), d)) return false;
    const emg::FlywheelTimings timing = emg::ComputeFlywheelTimings(geometry, d.windowRatio);
    t2[kT2LastTooth] = static_cast<uint16_t>(teeth - 1);
    t2[kT2SecondLastTooth] = static_cast<uint16_t>(teeth - 2);
    t2[kT2GapRatio] = static_cast<uint16_t>(timing.gapRatio);
    t2[kT2ToothAngle] = static_cast<uint16_t>(timing.toothAngle);
    t2[kT2ReferenceAngle] = static_cast<uint16_t>(timing.referenceAngle);
    emg::StoreDword(t2, kT2ReferencePeriod, timing.referencePeriod);
    emg::StoreDword(t2, kT2WindowPeriod, timing.windowPeriod);
    t3 = std::move(d.window);
    t4 = std::move(d.toothAngle);
    t5 = std::move(d.positionSlot);
    t6 = std::move(d.previousTooth);
    return true;
}

}  // namespace plgemg
