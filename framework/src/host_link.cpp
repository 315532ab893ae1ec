#include "calvane/framework/host_link.h"

#include <cstring>
#include <new>

namespace calvane {

namespace {

uint64_t g_actionsDone = 0;

void* NewBlock(size_t size) { return ::operator new(size == 0 ? 1 : size); }
void FreeBlock(void* p) { ::operator delete(p); }

uint32_t LoadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t LoadU16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

}  // namespace

Sent Sent::Words(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> b(words.size() * 2);
    if (!b.empty()) std::memcpy(b.data(), words.data(), b.size());
    return Data(std::move(b));
}

Sent Sent::Ints(const std::vector<int32_t>& ints) {
    std::vector<uint8_t> b(ints.size() * 4);
    if (!b.empty()) std::memcpy(b.data(), ints.data(), b.size());
    return Data(std::move(b));
}

Sent Sent::Text(const std::string& text) {
    std::vector<uint8_t> b(text.begin(), text.end());
    b.push_back(0);
    return Data(std::move(b));
}

Sent Sent::Lines(const std::vector<std::string>& lines) {
    std::vector<uint8_t> b;
    for (const auto& line : lines) {
        b.insert(b.end(), line.begin(), line.end());
        b.push_back(0);
    }
    return Data(std::move(b));
}

int32_t Reply::Int() const { return IntAt(0); }

int32_t Reply::IntAt(size_t index) const {
    if (bytes.size() < (index + 1) * 4) return 0;
    return static_cast<int32_t>(LoadU32(bytes.data() + index * 4));
}

std::string Reply::Text() const {
    if (bytes.empty()) return {};
    const char* p = reinterpret_cast<const char*>(bytes.data());
    return std::string(p, strnlen(p, bytes.size()));
}

std::vector<std::string> Reply::Names() const {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            out.emplace_back(reinterpret_cast<const char*>(bytes.data()) + start, i - start);
            start = i + 1;
        }
    }
    return out;
}

std::vector<uint16_t> Reply::Words() const {
    std::vector<uint16_t> out(bytes.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = LoadU16(bytes.data() + 2 * i);
    return out;
}

std::vector<uint32_t> Reply::Dwords() const {
    std::vector<uint32_t> out(bytes.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = LoadU32(bytes.data() + 4 * i);
    return out;
}

std::vector<int32_t> Reply::Ints() const {
    std::vector<int32_t> out(bytes.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int32_t>(LoadU32(bytes.data() + 4 * i));
    return out;
}

bool FitsShape(Shape shape, int32_t count, const uint8_t* bytes, bool hasBuffer) {
    switch (shape) {
        case Shape::Nothing:
        case Shape::Record:
            return true;
        case Shape::Presence:
        case Shape::Raw:
            return hasBuffer;
        default:
            break;
    }
    if (!hasBuffer) return false;
    switch (shape) {
        case Shape::Integer:
            return count == -1;
        case Shape::Pair:
            return count == 8;
        case Shape::Text:
        case Shape::NameList:
            return count > 0 && bytes[count - 1] == 0;
        case Shape::WordTable:
            return count > 0 && count % 2 == 0 && LoadU16(bytes) == static_cast<uint32_t>(count);
        case Shape::DwordTable:
            return count > 0 && count % 4 == 0 && LoadU32(bytes) == static_cast<uint32_t>(count);
        case Shape::IntList:
            return count > 0 && count % 4 == 0;
        default:
            return false;
    }
}

uint64_t ActionsDoneCount() { return g_actionsDone; }

int32_t CallHost(ActionDllProc proc, int32_t handle, int32_t code, const char* name, const Sent& sent,
                 Shape shape, Reply* reply) {
    if (proc == nullptr) return HOST_ERR_INTERNAL;

    ActionResult record{0, nullptr};
    void* sentBlock = nullptr;
    switch (sent.kind) {
        case Sent::Kind::Nothing:
            break;
        case Sent::Kind::Integer:
            sentBlock = NewBlock(4);
            std::memcpy(sentBlock, &sent.value, 4);
            record = {-1, sentBlock};
            break;
        case Sent::Kind::Block:
            sentBlock = NewBlock(sent.bytes.size());
            if (!sent.bytes.empty()) std::memcpy(sentBlock, sent.bytes.data(), sent.bytes.size());
            record = {static_cast<int32_t>(sent.bytes.size()), sentBlock};
            break;
    }

    if (code == HOST_ACTION_DONE) ++g_actionsDone;
    const int32_t r = proc(handle, code, name != nullptr ? name : "", &record);
    if (r != 0) {
        // A refused block stays ours; after a refusal nothing else in the
        // record is read or freed.
        if (sentBlock != nullptr) FreeBlock(sentBlock);
        return r;
    }

    // The sent block is the host's now. When the service answers, whatever
    // buffer the record holds is the answer and ours to free; when it does
    // not, only a buffer other than the sent block is an answer.
    void* answer = record.buffer;
    if (shape == Shape::Nothing && answer == sentBlock) answer = nullptr;
    const bool hasBuffer = answer != nullptr;
    const auto* bytes = static_cast<const uint8_t*>(answer);
    const bool fits = FitsShape(shape, record.count, bytes, hasBuffer);
    if (fits && reply != nullptr && shape != Shape::Nothing) {
        reply->count = record.count;
        reply->hadBuffer = hasBuffer;
        reply->bytes.clear();
        if (hasBuffer && shape != Shape::Presence) {
            const size_t n = record.count == -1 ? 4 : (record.count > 0 ? static_cast<size_t>(record.count) : 0);
            reply->bytes.assign(bytes, bytes + n);
        }
    }
    if (hasBuffer) FreeBlock(answer);
    return fits ? 0 : HOST_ERR_INTERNAL;
}

}  // namespace calvane
