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
#include <cstdint>
#include <cstring>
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

// The tracked blocks by address: open addressing with linear probing and
// deletion by backward shift, in one malloc'd array (a look-up is a probe or
// two in one cache line, with no node to follow).
class BlockTable {
public:
    Block* Find(void* p) {
        if (!cap_) return nullptr;
        for (size_t i = Home(p);; i = (i + 1) & (cap_ - 1)) {
            if (slots_[i].key == p) return &slots_[i].block;
            if (!slots_[i].key) return nullptr;
        }
    }
    // True when p was not tracked before.
    bool Put(void* p, Block b) {
        if (2 * (size_ + 1) > cap_) Grow();
        size_t i = Home(p);
        for (; slots_[i].key; i = (i + 1) & (cap_ - 1))
            if (slots_[i].key == p) {
                slots_[i].block = b;
                return false;
            }
        slots_[i] = {p, b};
        ++size_;
        return true;
    }
    bool Erase(void* p) {
        if (!cap_) return false;
        size_t i = Home(p);
        for (; slots_[i].key != p; i = (i + 1) & (cap_ - 1))
            if (!slots_[i].key) return false;
        // Moves back each later entry of the run that may sit in the hole.
        for (size_t j = (i + 1) & (cap_ - 1); slots_[j].key; j = (j + 1) & (cap_ - 1)) {
            const size_t home = Home(slots_[j].key);
            const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i].key = nullptr;
        --size_;
        return true;
    }
    template <class F>
    void ForEach(F f) const {
        for (size_t i = 0; i < cap_; ++i)
            if (slots_[i].key) f(slots_[i].key, slots_[i].block);
    }
    // After many blocks went: a smaller array, so that walking it costs
    // what the blocks left do.
    void Fit() {
        if (cap_ <= (size_t{1} << 12) || 8 * size_ >= cap_) return;
        if (size_ == 0) {  // nothing to carry over
            std::free(slots_);
            slots_ = nullptr;
            cap_ = 0;
            return;
        }
        Slot* old = slots_;
        const size_t oldCap = cap_;
        cap_ = size_t{1} << 12;
        while (cap_ < 4 * size_) cap_ *= 2;
        slots_ = static_cast<Slot*>(std::calloc(cap_, sizeof(Slot)));
        if (!slots_) std::abort();
        size_ = 0;
        for (size_t i = 0; i < oldCap; ++i)
            if (old[i].key) Put(old[i].key, old[i].block);
        std::free(old);
    }
    // Empties the table and keeps its array: the next bench's blocks find it
    // mapped already.
    void Clear() {
        if (slots_) std::memset(static_cast<void*>(slots_), 0, cap_ * sizeof(Slot));
        size_ = 0;
    }

private:
    struct Slot {
        void* key;
        Block block;
    };
    // Blocks of the same 16 KiB of memory (the answers of a run of calls,
    // allocated one after the other) sit side by side in the table, in a
    // group of 1024 slots; the groups are spread by a hash, so that no run
    // of taken slots grows long.
    size_t Home(const void* p) const {
        const uintptr_t a = reinterpret_cast<uintptr_t>(p) >> 4;
        const uint64_t group = (static_cast<uint64_t>(a >> 10) * 0x9E3779B97F4A7C15ull) >> 20;
        return static_cast<size_t>((group << 10) | (a & 1023)) & (cap_ - 1);
    }
    void Grow() {
        Slot* old = slots_;
        const size_t oldCap = cap_;
        cap_ = cap_ ? 2 * cap_ : size_t{1} << 12;
        slots_ = static_cast<Slot*>(std::calloc(cap_, sizeof(Slot)));
        if (!slots_) std::abort();  // the tracker cannot lose blocks
        size_ = 0;
        for (size_t i = 0; i < oldCap; ++i)
            if (old[i].key) Put(old[i].key, old[i].block);
        std::free(old);
    }
    Slot* slots_ = nullptr;
    size_t cap_ = 0, size_ = 0;
};

struct Tracker {
    std::mutex mu;
    BlockTable blocks;
    std::vector<Report, MallocAlloc<Report>> reports;
    bool quarantine = true;
};

std::atomic<size_t> g_count{0};

// The addresses tracked since the filter was last rebuilt, as bits: a delete
// of a block whose bit is clear (most of them: the host's own strings, the
// plug-in's own blocks) skips the lock and the look-up. Bits are set under
// the lock and cleared only when every tracked block is gone or by a
// rebuild from the blocks still tracked (the exports run on one thread).
constexpr size_t kFilterBits = size_t{1} << 20;
std::atomic<uint64_t> g_filter[kFilterBits / 64];

size_t FilterSlot(const void* p) {
    uint64_t x = reinterpret_cast<uintptr_t>(p) >> 4;
    x *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(x >> 44) & (kFilterBits - 1);
}
void FilterMark(const void* p) {  // under the tracker's lock: no other writer
    const size_t s = FilterSlot(p);
    std::atomic<uint64_t>& w = g_filter[s / 64];
    const uint64_t bit = uint64_t{1} << (s % 64), now = w.load(std::memory_order_relaxed);
    if (!(now & bit)) w.store(now | bit, std::memory_order_relaxed);
}
bool FilterMaybe(const void* p) {
    const size_t s = FilterSlot(p);
    return (g_filter[s / 64].load(std::memory_order_relaxed) >> (s % 64)) & 1;
}
void FilterClear() {
    for (auto& w : g_filter) w.store(0, std::memory_order_relaxed);
}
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
    Block* found = t.blocks.Find(p);
    if (!found) return false;
    Block& b = *found;
    switch (b.role) {
        case Role::Answer:
            if (b.freed) {
                t.reports.push_back({Problem::DoubleFree, b.role, b.call});
                return true;
            }
            if (!t.quarantine) {
                t.blocks.Erase(p);
                g_count.fetch_sub(1);
                return false;
            }
            b.freed = true;
            return true;
        case Role::Returned:
            t.blocks.Erase(p);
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
    FilterMark(p);
    if (t.blocks.Put(p, Block{role, false, call})) g_count.fetch_add(1);
}

void HostFree(void* p) {
    if (!p) return;
    {
        Tracker& t = T();
        std::lock_guard<std::mutex> lock(t.mu);
        if (t.blocks.Erase(p)) g_count.fetch_sub(1);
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
        t.blocks.ForEach([&](void*, const Block& b) {
            if ((b.role == Role::Answer && !b.freed) || b.role == Role::Returned) live.emplace_back(b.role, b.call);
        });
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
        t.blocks.ForEach([&](void*, const Block& b) { calls.push_back(b.call); });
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
        t.blocks.ForEach([&](void* p, const Block&) { toFree.push_back(p); });
        t.blocks.Clear();
        t.reports.clear();
        g_count.store(0);
        FilterClear();
    }
    for (void* p : toFree) std::free(p);
}

void Collect() {
    Tracker& t = T();
    std::vector<void*, MallocAlloc<void*>> toFree;
    {
        std::lock_guard<std::mutex> lock(t.mu);
        // The blocks left are put into the table afresh (cheaper than
        // removing the others one by one).
        std::vector<std::pair<void*, Block>, MallocAlloc<std::pair<void*, Block>>> kept;
        t.blocks.ForEach([&](void* p, const Block& b) {
            if ((b.role == Role::Answer && b.freed) || b.role == Role::Taken) toFree.push_back(p);
            else kept.emplace_back(p, b);
        });
        g_count.fetch_sub(toFree.size());
        t.blocks.Clear();
        t.blocks.Fit();
        for (const auto& [p, b] : kept) t.blocks.Put(p, b);
        FilterClear();
        t.blocks.ForEach([](void* p, const Block&) { FilterMark(p); });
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
    if (g_count.load(std::memory_order_relaxed) != 0 && FilterMaybe(p) && OnDelete(p)) return;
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
