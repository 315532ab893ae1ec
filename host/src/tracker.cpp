// The ownership tracker and the program's global operator new/delete.
//
// Every form of operator new/delete forwards to malloc/free (so that
// AddressSanitizer still sees every block). Deleting a tracked block goes
// through the tracker: a freed answer stays allocated (quarantined) so that a
// second delete is reported instead of corrupting the heap; a host block
// deleted by the plug-in is reported and left alone.
//
// The tracker's containers allocate with malloc, never with operator new, so
// operator delete may consult them without recursion.
#include "tracker.h"

#include "calbench/measure.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

#define CALBENCH_EXPORT __attribute__((visibility("default")))

namespace calbench::track {
namespace {

template <class T>
struct MallocAlloc {
    using value_type = T;
    MallocAlloc() = default;
    template <class U>
    MallocAlloc(const MallocAlloc<U>&) {}
    T* allocate(size_t n) {
        void* p = std::malloc(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { std::free(p); }
    template <class U>
    bool operator==(const MallocAlloc<U>&) const { return true; }
};

struct Block {
    Role role;
    bool freed;
    int call;
};

struct Tracker {
    std::mutex mu;
    std::unordered_map<void*, Block, std::hash<void*>, std::equal_to<void*>,
                       MallocAlloc<std::pair<void* const, Block>>>
        blocks;
    std::vector<Report, MallocAlloc<Report>> reports;
    bool quarantine = true;
};

std::atomic<size_t> g_count{0};
std::atomic<bool> g_watch{false};

struct Arrays {
    std::mutex mu;
    std::unordered_map<const void*, size_t, std::hash<const void*>, std::equal_to<const void*>,
                       MallocAlloc<std::pair<const void* const, size_t>>>
        live;
};

Arrays& A() {
    static Arrays* a = new (std::malloc(sizeof(Arrays))) Arrays;
    return *a;
}

void* Remember(void* p, size_t n) {
    if (g_watch.load(std::memory_order_relaxed) && p) {
        Arrays& a = A();
        std::lock_guard<std::mutex> lock(a.mu);
        a.live[p] = n;
    }
    return p;
}

void Forget(void* p) {
    if (!g_watch.load(std::memory_order_relaxed) || !p) return;
    Arrays& a = A();
    std::lock_guard<std::mutex> lock(a.mu);
    a.live.erase(p);
}

Tracker& T() {
    // Never destroyed: operator delete may run after static destruction.
    static Tracker* t = new (std::malloc(sizeof(Tracker))) Tracker;
    return *t;
}

// True when the block must stay allocated.
bool OnDelete(void* p) {
    Tracker& t = T();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.blocks.find(p);
    if (it == t.blocks.end()) return false;
    Block& b = it->second;
    switch (b.role) {
        case Role::Answer:
            if (b.freed) {
                t.reports.push_back({Problem::DoubleFree, b.role, b.call});
                return true;
            }
            if (!t.quarantine) {
                t.blocks.erase(it);
                g_count.fetch_sub(1);
                return false;
            }
            b.freed = true;
            return true;
        case Role::Returned:
            t.blocks.erase(it);
            g_count.fetch_sub(1);
            return false;
        case Role::Taken:
        case Role::HostOwned:
            t.reports.push_back({Problem::FreedHostBlock, b.role, b.call});
            return true;
    }
    return false;
}

}  // namespace

void Add(void* p, Role role, int call) {
    if (!p) return;
    Tracker& t = T();
    std::lock_guard<std::mutex> lock(t.mu);
    auto [it, fresh] = t.blocks.insert_or_assign(p, Block{role, false, call});
    (void)it;
    if (fresh) g_count.fetch_add(1);
}

void HostFree(void* p) {
    if (!p) return;
    {
        Tracker& t = T();
        std::lock_guard<std::mutex> lock(t.mu);
        auto it = t.blocks.find(p);
        if (it != t.blocks.end()) {
            t.blocks.erase(it);
            g_count.fetch_sub(1);
        }
    }
    std::free(p);
}

State Snapshot() {
    Tracker& t = T();
    // Gathered with malloc under the lock: operator delete takes it too, so
    // a vector growing there must not free through it.
    std::vector<std::pair<Role, int>, MallocAlloc<std::pair<Role, int>>> live;
    std::vector<Report, MallocAlloc<Report>> reports;
    {
        std::lock_guard<std::mutex> lock(t.mu);
        for (const auto& [p, b] : t.blocks)
            if ((b.role == Role::Answer && !b.freed) || b.role == Role::Returned) live.emplace_back(b.role, b.call);
        reports = t.reports;
    }
    State s;
    s.live.assign(live.begin(), live.end());
    s.reports.assign(reports.begin(), reports.end());
    return s;
}

std::vector<int> Calls() {
    Tracker& t = T();
    // Gathered with malloc under the lock: operator delete takes it too.
    std::vector<int, MallocAlloc<int>> calls;
    {
        std::lock_guard<std::mutex> lock(t.mu);
        for (const auto& [p, b] : t.blocks) calls.push_back(b.call);
        for (const auto& r : t.reports) calls.push_back(r.call);
    }
    return std::vector<int>(calls.begin(), calls.end());
}

void Reset() {
    Tracker& t = T();
    std::vector<void*, MallocAlloc<void*>> toFree;
    {
        std::lock_guard<std::mutex> lock(t.mu);
        // The plug-in is unloaded by now: what it leaked (already reported by
        // the audit) is reclaimed with the rest.
        for (const auto& [p, b] : t.blocks) toFree.push_back(p);
        t.blocks.clear();
        t.reports.clear();
        g_count.store(0);
    }
    for (void* p : toFree) std::free(p);
}

void Collect() {
    Tracker& t = T();
    std::vector<void*, MallocAlloc<void*>> toFree;
    {
        std::lock_guard<std::mutex> lock(t.mu);
        for (auto it = t.blocks.begin(); it != t.blocks.end();) {
            const Block& b = it->second;
            if ((b.role == Role::Answer && b.freed) || b.role == Role::Taken) {
                toFree.push_back(it->first);
                it = t.blocks.erase(it);
                g_count.fetch_sub(1);
            } else {
                ++it;
            }
        }
    }
    for (void* p : toFree) std::free(p);
}

void WatchArrays(bool on) {
    Arrays& a = A();
    std::lock_guard<std::mutex> lock(a.mu);
    g_watch.store(on);
    if (!on) a.live.clear();
}

bool LiveArray(const void* p, size_t* size) {
    Arrays& a = A();
    std::lock_guard<std::mutex> lock(a.mu);
    auto it = a.live.find(p);
    if (it == a.live.end()) return false;
    if (size) *size = it->second;
    return true;
}

void SetQuarantine(bool on) {
    Tracker& t = T();
    std::lock_guard<std::mutex> lock(t.mu);
    t.quarantine = on;
}

void Release(void* p) noexcept {
    if (!p) return;
    Forget(p);
    if (g_count.load(std::memory_order_relaxed) != 0 && OnDelete(p)) return;
    std::free(p);
}

// Blocks handed out by operator new (AllocationCount).
std::atomic<uint64_t> g_allocations{0};

void* Allocate(size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (n == 0) n = 1;
    for (;;) {
        if (void* p = std::malloc(n)) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        h();
    }
}

void* AllocateAligned(size_t n, size_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (n == 0) n = 1;
    if (align < sizeof(void*)) align = sizeof(void*);
    for (;;) {
        void* p = nullptr;
        if (posix_memalign(&p, align, n) == 0) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        h();
    }
}

}  // namespace calbench::track

uint64_t calbench::AllocationCount() { return track::g_allocations.load(std::memory_order_relaxed); }

using calbench::track::Allocate;
using calbench::track::AllocateAligned;
using calbench::track::Release;
using calbench::track::Remember;

CALBENCH_EXPORT void* operator new(size_t n) { return Allocate(n); }
CALBENCH_EXPORT void* operator new[](size_t n) { return Remember(Allocate(n), n); }
CALBENCH_EXPORT void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
CALBENCH_EXPORT void* operator new[](size_t n, const std::nothrow_t&) noexcept {
    try {
        return Remember(Allocate(n), n);
    } catch (...) {
        return nullptr;
    }
}
CALBENCH_EXPORT void* operator new(size_t n, std::align_val_t a) { return AllocateAligned(n, static_cast<size_t>(a)); }
CALBENCH_EXPORT void* operator new[](size_t n, std::align_val_t a) { return AllocateAligned(n, static_cast<size_t>(a)); }
CALBENCH_EXPORT void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(n, static_cast<size_t>(a));
    } catch (...) {
        return nullptr;
    }
}
CALBENCH_EXPORT void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(n, static_cast<size_t>(a));
    } catch (...) {
        return nullptr;
    }
}
CALBENCH_EXPORT void operator delete(void* p) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete[](void* p) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete(void* p, size_t) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete[](void* p, size_t) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
CALBENCH_EXPORT void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
