#include "disp_engine_state.h"
#include "disp_ids.h"

namespace pnldisp {

namespace {

bool Has(uint32_t flags, uint32_t bit) { return (flags & bit) != 0; }

}  // namespace

unsigned TextsToRewrite(uint32_t flags, uint32_t lastFlags, bool first) {
    if (first) return kRewriteRegime | kRewriteUsage;
    const uint32_t changed = flags ^ lastFlags;
    unsigned texts = 0;
    if (changed & kRegimeRewriteMask) texts |= kRewriteRegime;
    if (changed & kUsageRewriteMask) texts |= kRewriteUsage;
    return texts;
}

std::vector<StateLine> EngineLines(uint32_t flags) {
    const bool stopped = Has(flags, EF_STOPPED);
    std::vector<StateLine> lines;
    lines.push_back({IDS_ENGINE, stopped                   ? IDS_STOPPED
                                 : Has(flags, EF_STARTING) ? IDS_STARTING
                                                           : IDS_RUNNING});
    if (Has(flags, EF_SYNC_LOST))
        lines.push_back({IDS_SYNCHRONISATION, IDS_SYNC_LOST});
    else if (Has(flags, EF_SYNC_DONE))
        lines.push_back({IDS_SYNCHRONISATION, IDS_SYNC_COMPLETED});
    else if (Has(flags, EF_SYNC_AGAIN))
        lines.push_back({IDS_SYNCHRONISATION, IDS_SYNC_SEARCH_AGAIN});
    else
        lines.push_back({IDS_FLYWHEEL_TEETH, stopped ? IDS_TEETH_NOT_SEEN : IDS_TEETH_SEEN});
    if (!Has(flags, EF_PHASE_LINES)) return lines;

    if (!Has(flags, EF_INTAKE_USED)) {
        lines.push_back({IDS_DYNAMIC_PHASE, stopped                        ? IDS_PHASE_NOT_FETCHED
                                            : !Has(flags, EF_INTAKE_FOUND) ? IDS_PHASE_NOT_FOUND
                                                                           : IDS_PHASE_FOUND});
        return lines;
    }
    if (Has(flags, EF_INTAKE_LOST))
        lines.push_back({IDS_INTAKE_MARK, IDS_SENSOR_LOST});
    else if (stopped)
        lines.push_back({IDS_INTAKE_TEETH, IDS_SENSOR_NOT_FETCHED});
    else if (!Has(flags, EF_INTAKE_TEETH))
        lines.push_back({IDS_INTAKE_TEETH, IDS_SENSOR_NOT_SEEN});
    else
        lines.push_back({IDS_INTAKE_MARK, Has(flags, EF_INTAKE_FOUND) ? IDS_SENSOR_FOUND : IDS_SENSOR_NOT_FOUND});

    if (!Has(flags, EF_EXHAUST_USED))
        lines.push_back({IDS_EXHAUST_MARK, IDS_SENSOR_NOT_USED});
    else if (Has(flags, EF_EXHAUST_LOST))
        lines.push_back({IDS_EXHAUST_MARK, IDS_SENSOR_LOST});
    else if (stopped)
        lines.push_back({IDS_EXHAUST_TEETH, IDS_SENSOR_NOT_FETCHED});
    else if (!Has(flags, EF_EXHAUST_TEETH))
        lines.push_back({IDS_EXHAUST_TEETH, IDS_SENSOR_NOT_SEEN});
    else
        lines.push_back({IDS_EXHAUST_MARK, Has(flags, EF_EXHAUST_FOUND) ? IDS_SENSOR_FOUND : IDS_SENSOR_NOT_FOUND});
    return lines;
}

StateLine UsageLine(uint32_t flags) {
    if (!Has(flags, EF_USAGE_READY)) return {IDS_ENGINE, IDS_USAGE_NOT_READY};
    return {IDS_ENGINE, Has(flags, EF_PHASE_LINES) ? IDS_PHASED : IDS_NOT_PHASED};
}

std::string JoinLines(const std::vector<StateLine>& lines, TextLoader load) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += load(lines[i].label);
        text += '\t';
        text += load(lines[i].state);
    }
    return text;
}

}  // namespace pnldisp
