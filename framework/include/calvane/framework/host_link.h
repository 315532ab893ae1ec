// The one place where host result records and their buffers are handled.
//
// Callers describe what a service call sends and which answer shape they
// take; they get values back (integers, texts, lists, tables), never raw
// buffers. Every block crossing ACTIONDLL is allocated with
// ::operator new(size) and freed with ::operator delete(p).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/protocol.h"

namespace calvane {

// What a service call sends in the record.
struct Sent {
    enum class Kind { Nothing, Integer, Block };
    Kind kind = Kind::Nothing;
    int32_t value = 0;
    std::vector<uint8_t> bytes;

    static Sent None() { return {}; }
    static Sent Int(int32_t v) { return {Kind::Integer, v, {}}; }
    static Sent Data(std::vector<uint8_t> b) { return {Kind::Block, 0, std::move(b)}; }
    static Sent Words(const std::vector<uint16_t>& words);
    static Sent Ints(const std::vector<int32_t>& ints);
    static Sent Text(const std::string& text);                 // with its NUL
    static Sent Lines(const std::vector<std::string>& lines);  // each line followed by a NUL
};

// The shape a caller takes from the answer.
enum class Shape {
    Nothing,     // no answer read; an answer block, if any, is freed unread
    Integer,     // count -1
    Pair,        // count 8
    Text,        // count > 0, last byte NUL
    NameList,    // count > 0, last byte NUL
    WordTable,   // count > 0, even, equal to the first 16-bit word
    DwordTable,  // count > 0, multiple of 4, equal to the first 32-bit word
    IntList,     // count > 0, multiple of 4
    Presence,    // a buffer came back; its content is not read
    Raw,         // whatever came back, copied for the caller to check
    Record,      // the same, also when no buffer came back
};

// An answer, copied out of the host's buffer (which is freed by then).
struct Reply {
    int32_t count = 0;
    bool hadBuffer = false;
    std::vector<uint8_t> bytes;  // the count bytes (4 for an integer answer)

    int32_t Int() const;
    int32_t IntAt(size_t index) const;
    std::string Text() const;                 // without the final NUL
    std::vector<std::string> Names() const;   // entries of a name list
    std::vector<uint16_t> Words() const;
    std::vector<uint32_t> Dwords() const;
    std::vector<int32_t> Ints() const;
};

// Whether a record's count and bytes fit a shape.
bool FitsShape(Shape shape, int32_t count, const uint8_t* bytes, bool hasBuffer);

// Makes one service call. Returns 0 when the call returned 0 and the answer
// fitted the shape (reply filled), the host's code when it refused, and -1
// for an answer of the wrong shape or when there is no service function.
// A sent block is freed here when the host refuses it and left to the host
// when it accepts it; an answer block is always freed here.
int32_t CallHost(ActionDllProc proc, int32_t handle, int32_t code, const char* name, const Sent& sent,
                 Shape shape, Reply* reply);

// How many HOST_ACTION_DONE calls this library has made so far: an export
// that fails midway tells from it whether its action was ended already.
uint64_t ActionsDoneCount();

}  // namespace calvane
