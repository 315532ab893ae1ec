// Loads a plug-in in a process without ACTIONDLL, calls its handshake and
// prints the answer: "count version language".
#include <dlfcn.h>

#include <cstdio>
#include <new>

#include <calvane/protocol.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto handshake = reinterpret_cast<void (*)(ActionResult*)>(dlsym(lib, argv[2]));
    if (handshake == nullptr) return 1;
    ActionResult record{0, nullptr};
    handshake(&record);
    const auto* answer = static_cast<const int32_t*>(record.buffer);
    if (record.count == 8 && answer != nullptr)
        std::printf("%d %d %d\n", record.count, answer[0], answer[1]);
    else
        std::printf("%d\n", record.count);
    ::operator delete(record.buffer);
    dlclose(lib);
    return 0;
}
