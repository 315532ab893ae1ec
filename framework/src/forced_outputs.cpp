// The outputs a setting forced and their releases.
#include "calvane/framework/forced_outputs.h"

#include <algorithm>

namespace calvane {

void CForcedOutputs::Force(const std::string& key, const CEditAction* owner, Release release) {
    for (auto& e : m_entries) {
        if (e.key != key) continue;
        e.owner = owner;
        e.release = std::move(release);
        e.pending = false;
        return;
    }
    m_entries.push_back({key, owner, std::move(release), false});
}

void CForcedOutputs::Settle(const std::string& key) {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; }),
                    m_entries.end());
}

const CForcedOutputs::Entry* CForcedOutputs::Find(const std::string& key) const {
    for (const auto& e : m_entries)
        if (e.key == key) return &e;
    return nullptr;
}

bool CForcedOutputs::IsPending(const std::string& key) const {
    const Entry* e = Find(key);
    return e != nullptr && e->pending;
}

bool CForcedOutputs::Run(size_t i) {
    const std::string key = m_entries[i].key;
    const Release release = m_entries[i].release;
    m_bReleasing = true;
    bool landed = false;
    try {
        landed = !release || release();
    } catch (...) {
        m_bReleasing = false;
        // Still owed: tried again at the next occasion.
        for (auto& e : m_entries)
            if (e.key == key) e.pending = true;
        throw;
    }
    m_bReleasing = false;
    // The release may have changed the list (a host call that re-entered).
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (m_entries[k].key != key) continue;
        if (landed) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            m_entries[k].pending = true;
            m_entries[k].owner = nullptr;
        }
        break;
    }
    return landed;
}

bool CForcedOutputs::ReleaseOutput(const std::string& key) {
    if (m_bReleasing) return false;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].key == key) return Run(i);
    return true;
}

void CForcedOutputs::ReleaseOwnedBy(const CEditAction& owner) {
    if (m_bReleasing) return;
    std::vector<std::string> keys;
    for (const auto& e : m_entries)
        if (!e.pending && e.owner == &owner) keys.push_back(e.key);
    for (const auto& key : keys) ReleaseOutput(key);
}

void CForcedOutputs::RetryPending() {
    if (m_bReleasing) return;
    std::vector<std::string> keys;
    for (const auto& e : m_entries)
        if (e.pending) keys.push_back(e.key);
    for (const auto& key : keys) ReleaseOutput(key);
}

void CForcedOutputs::ReleaseAll() {
    if (m_bReleasing) return;
    std::vector<std::string> keys;
    for (const auto& e : m_entries) keys.push_back(e.key);
    for (const auto& key : keys) ReleaseOutput(key);
}

}  // namespace calvane
