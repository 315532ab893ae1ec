// Any bytes as the host's answer to the read of a command-table variable.
// The first byte picks the reader's options and whether the text is closed
// by a NUL; the host answers name tests from a hash of the name.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"

namespace {

using namespace calvane::framework;

uint32_t Hash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

class HashHost : public CommandTextHost {
public:
    bool GetHostConstant(const std::string& name, int32_t& value) override {
        if (Hash(name) % 3 != 0) return false;
        value = static_cast<int32_t>(Hash(name));
        return true;
    }
    bool VariableExists(const std::string& name) override { return Hash(name) % 5 < 3; }
    bool ReadVariableId(const std::string& name, int32_t& id) override {
        if (Hash(name) % 7 == 0) return false;
        id = static_cast<int32_t>(Hash(name) >> 8);
        return true;
    }
    int32_t SendRecordReadInt(int32_t code, const std::string& name) override {
        return static_cast<int32_t>((Hash(name) ^ static_cast<uint32_t>(code)) % 2);
    }
    bool ReadVariableAttrB(const std::string& name, int32_t& value, bool) override {
        value = static_cast<int32_t>(Hash(name) % 4);
        return Hash(name) % 11 != 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;

    CommandKeywordSet keywords = StandardCommandKeywords();
    if (mode & 1) keywords.expression.equals = ValueExpressionOptions::Equals::CurrentToken;
    if (mode & 2) keywords.expression.require_following_token = false;
    if (mode & 4) {
        keywords.new_rule_value = 0;
        keywords.AddValue("CN1", 1).AddName("DLG", 3, AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD_C));
    }
    const bool closed = (mode & 8) != 0;

    // The answer as the framework copies it out of the host's record.
    calvane::Reply answer;
    answer.count = static_cast<int32_t>(size + (closed ? 1 : 0));
    answer.hadBuffer = answer.count > 0 || (mode & 16) != 0;
    answer.bytes.assign(data, data + size);
    if (closed) answer.bytes.push_back(0);

    HashHost host;
    std::vector<CCommandRule> rules(1);
    const bool ok = ParseCommandTable(answer, host, keywords, rules);
    if (!ok && !rules.empty()) __builtin_trap();
    for (const CCommandRule& rule : rules) {
        if (rule.values.size() != keywords.value_count || rule.names.size() != keywords.list_count)
            __builtin_trap();
    }

    // Token reads in and out of order over the same bytes.
    CommandTextReader reader(reinterpret_cast<const char*>(data), size);
    std::string token;
    for (size_t i = 0; i < size && i < 64; ++i) {
        const int k = static_cast<int>(data[i] % 32) - 2;
        const bool found = ReadNextToken(reader, k, token);
        if (!found && !token.empty()) __builtin_trap();
        if (found && (reader.token_index() != k || reader.next_position() > size)) __builtin_trap();
    }
    return 0;
}
