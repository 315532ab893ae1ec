// Block tracking of the ownership audit (bench-internal).
#pragma once

#include <string>
#include <vector>

namespace calbench::track {

enum class Role : unsigned char {
    Answer,     // handed to the plug-in; the plug-in frees it once
    Taken,      // sent by the plug-in, the host's since the call succeeded
    Returned,   // sent by the plug-in, given back by a failed call; the plug-in frees it
    HostOwned,  // the host's own block lent to the plug-in (handshake context)
};

enum class Problem : unsigned char { DoubleFree, FreedHostBlock };

struct Report {
    Problem problem;
    Role role;
    int call;
};

// Starts tracking p (replaces an earlier role of p).
void Add(void* p, Role role, int call);
// The host frees a block of its own (tracked or not).
void HostFree(void* p);
// Live answers / returned blocks (leaks so far) and problems reported.
struct State {
    std::vector<std::pair<Role, int>> live;  // Answer not freed, Returned not freed
    std::vector<Report> reports;
};
State Snapshot();
// Frees the freed answers (quarantine) and the host's taken blocks now; keeps
// live answers, returned blocks and the problems reported.
void Collect();
// Ends tracking (the plug-in is unloaded): frees every tracked block.
void Reset();
// Quarantine of freed answers (double-free detection); off frees them at once.
void SetQuarantine(bool on);

}  // namespace calbench::track
