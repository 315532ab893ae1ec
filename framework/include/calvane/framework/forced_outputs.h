// What a setting has forced on the machine (an output held at a test value,
// a fixed phase, a test mode) and how each goes back to its safe state.
//
// A plug-in registers an output when it forces it, with the release that
// writes and transmits its safe value. The framework releases it on every
// way out of the editor that forced it (OK, Cancel, RST, CLS, the window
// destroyed, unload); a release the host refuses (its write, its
// transmission, or a read the send depends on) stays pending and is tried
// again at the next reset export of any of the setting's actions, at its
// CLS and RUN, and at unload at the latest, until it lands. A release ends
// no action: the editor's way out ends its action once, after the release.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace calvane {

class CEditAction;

class CForcedOutputs {
public:
    // Writes and transmits the safe state; true when both landed (or there
    // is no machine to transmit to).
    using Release = std::function<bool()>;

    // The output `key` is forced now by the editor of `owner` (null: by the
    // setting itself, released only when asked or at unload).
    void Force(const std::string& key, const CEditAction* owner, Release release);
    // The plug-in has put the output back itself (written and transmitted).
    void Settle(const std::string& key);

    // Releases the output now; a refused release stays pending. True when it
    // is in its safe state (or was never forced).
    bool ReleaseOutput(const std::string& key);
    // Releases every output forced by the editor of `owner`.
    void ReleaseOwnedBy(const CEditAction& owner);
    // Tries again every release that was refused (not the outputs still
    // forced by a running editor).
    void RetryPending();
    // Releases everything: forced and pending (the setting goes).
    void ReleaseAll();

    bool IsForced(const std::string& key) const { return Find(key) != nullptr; }
    bool IsPending(const std::string& key) const;
    bool Empty() const { return m_entries.empty(); }

private:
    struct Entry {
        std::string key;
        const CEditAction* owner;
        Release release;
        bool pending;
    };
    const Entry* Find(const std::string& key) const;
    // Runs the release of the entry at i; removes it when it landed.
    bool Run(size_t i);

    std::vector<Entry> m_entries;
    bool m_bReleasing = false;  // a release's own host calls re-entering the plug-in
};

}  // namespace calvane
