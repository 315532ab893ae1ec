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
// The calls whose blocks are still tracked or named by a problem.
std::vector<int> Calls();
// Ends tracking (the plug-in is unloaded): frees every tracked block.
void Reset();
// Watching new[]: while on, every block of operator new[] is remembered with
// its size until it is deleted. LiveArray tells whether p is such a block,
// still live (the size), so that a text handed back by an export is freed
// only when it really is a new[] block of the plug-in.
void WatchArrays(bool on);
bool LiveArray(const void* p, size_t* size);
// Quarantine of freed answers (double-free detection); off frees them at once.
void SetQuarantine(bool on);

}  // namespace calbench::track
