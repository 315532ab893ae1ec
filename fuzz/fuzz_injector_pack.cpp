// Any bytes as an injector pack file; an accepted pack must be two
// well-formed structures, rebuild into a table and survive a round trip.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calvane/framework/map_table.h"
#include "cni_pack.h"

using namespace plgcni;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PackKey key = PackKeyFromText("Tarnished Plover");
    const int32_t maxWait = size > 0 ? static_cast<int32_t>(data[0]) * 4 : 0;
    PackContents pack;
    const PackReadError error = ReadPackImage(std::vector<uint8_t>(data, data + size), key, maxWait, pack);
    if (error != PackReadError::None) {
        if (!pack.injection.empty() || !pack.wait.empty()) __builtin_trap();
        return 0;
    }
    if (!calvane::framework::CheckTableHeader(pack.injection) || !calvane::framework::CheckTableHeader(pack.wait) ||
        static_cast<int64_t>(pack.wait.size()) > maxWait)
        __builtin_trap();
    (void)BuildInjectorTable(pack, "PACK");
    std::vector<uint8_t> image;
    if (BuildPackImage("PACK", pack.injection, pack.wait, maxWait, key, image) != PackBuildError::None)
        __builtin_trap();
    PackContents again;
    if (ReadPackImage(image, key, maxWait, again) != PackReadError::None || again.injection != pack.injection ||
        again.wait != pack.wait)
        __builtin_trap();
    return 0;
}
