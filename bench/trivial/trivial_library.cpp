// The smallest library a host can load: the baselines of the benchmarks.
#include <cstdint>
#include <cstring>

// A handshake that does nothing but answer.
extern "C" __attribute__((visibility("default"))) int32_t TRIVIAL100(int32_t value) { return value + 1; }

// The floor of a formatter export: allocates and returns an eight-blank text.
extern "C" __attribute__((visibility("default"))) char* FLOORTEXT(int32_t, int32_t) {
    char* text = new char[9];
    std::memcpy(text, "        ", 9);
    return text;
}
