// The command-table reader: a tokenizer over a command text, the value
// expressions that select a rule, the rule record and the statement loop
// that turns a text into rules.
//
// A command text is a list of statements such as
//     CN0 = 0x10|ENGINE_TYPE  FNC = F_START  SUP = "Reset all"  DAT = VSYS_X
// Each plug-in passes its own keyword set: which words are value keywords
// (each writing one value of the current rule) and which are name keywords
// (each adding an accepted name to one list of the last rule), and the host
// test that accepts a name.
#pragma once

#include "calvane/framework/host_link.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calvane/protocol.h"

namespace calvane::framework {

// The host calls the reader makes to evaluate value terms and to test names.
// The setting object implements it with its host-call wrappers.
class CommandTextHost {
public:
    virtual ~CommandTextHost() = default;
    // HOST_GET_CONSTANT, silent: true only with an integer answer.
    virtual bool GetHostConstant(const std::string& name, int32_t& value) = 0;
    // HOST_VAR_EXISTS, silent: true when the variable exists.
    virtual bool VariableExists(const std::string& name) = 0;
    // HOST_VAR_EXISTS read as an integer (the variable's id); shows the host
    // error box when it fails.
    virtual bool ReadVariableId(const std::string& name, int32_t& id) = 0;
    // Silent read of one integer (HOST_QUERY_RECORD, HOST_QUERY_RECORD_B,
    // HOST_QUERY_RECORD_C): the integer answered, 0 on any failure.
    virtual int32_t SendRecordReadInt(int32_t code, const std::string& name) = 0;
    // HOST_READ_VAR_ATTR_B; shows the host error box on failure unless
    // silent.
    virtual bool ReadVariableAttrB(const std::string& name, int32_t& value, bool silent) = 0;
};

// The reader over one text (single-byte characters, closed by a NUL that
// length counts). Tokens are counted from 0.
class CommandTextReader {
public:
    // The reader does not own the text; it must outlive the reader.
    CommandTextReader(const char* buffer, size_t length);
    ~CommandTextReader();
    CommandTextReader(const CommandTextReader&) = delete;
    CommandTextReader& operator=(const CommandTextReader&) = delete;

    size_t length() const { return length_; }
    const char* buffer() const { return buffer_; }
    size_t token_start() const { return token_start_; }  // offset of the token read last
    int token_index() const { return token_index_; }
    size_t next_position() const { return next_position_; }  // offset after the token read last
    int next_index() const { return next_index_; }

private:
    friend bool ReadNextToken(CommandTextReader& reader, int k, std::string& token);
    friend void FreeTokenBuffer(CommandTextReader& reader);

    size_t length_;
    const char* buffer_;
    size_t token_start_ = 0;
    int token_index_ = 0;
    size_t next_position_ = 0;
    int next_index_ = 0;
};

// Token k of the text into token (empty when there is none); true when it
// exists. Tokens: a double-quoted string (its bytes without the quotes, no
// escapes; an unclosed one runs to the end of the text), one of ( ) [ ] { } , =,
// or a run of ASCII letters, digits, '&', '_' and '|'. Every other byte
// separates tokens. A k at or after the next index continues from the
// position after the last token; an earlier k rescans from the start.
bool ReadNextToken(CommandTextReader& reader, int k, std::string& token);
// The same reading over a configuration text's own reader.
inline bool ReadNextConfigToken(CommandTextReader& reader, int k, std::string& token) {
    return ReadNextToken(reader, k, token);
}
// The token after the last one read.
inline bool ReadFollowingToken(CommandTextReader& reader, std::string& token) {
    return ReadNextToken(reader, reader.next_index(), token);
}

// Frees the buffer when the reader owns it; the reader is then empty.
void FreeTokenBuffer(CommandTextReader& reader);

// 0 when the token is exactly "=", else 1.
int IsEqualsToken(const std::string& token);

// One term: an integer (decimal, or hexadecimal after "0x", read as the
// platform's StrToIntExW with hex support reads it: the leading number, the
// rest ignored), else a host constant of that name, else the id of the
// variable of that name. False (value 0) when it is none of these.
bool EvalValueTerm(CommandTextHost& host, const std::string& term, int32_t& value);

// Terms joined by '|', OR-ed into value (starting at 0). A trailing '|' adds
// nothing; an empty term fails. A failing term gives false with value 0.
bool EvalValueTerms(CommandTextHost& host, const std::string& expression, int32_t& value);

struct ValueExpressionOptions {
    enum class Equals {
        NextToken,     // the current token is the keyword; "=" is read next
        CurrentToken,  // the current token (text on entry) is already the "="
    };
    Equals equals = Equals::NextToken;
    // True: the statement is complete only when a token follows the
    // expression, so a value statement that ends the text fails. False: the
    // end of the text after the expression is accepted (text out empty).
    bool require_following_token = true;
};

// The tail of a value statement: "=" and an expression; text receives the
// token after the expression.
bool EvalValueExpression(std::string& text, CommandTextReader& reader, CommandTextHost& host,
                         int32_t& value, const ValueExpressionOptions& options = {});

// The name lists of the usual keyword set.
inline constexpr size_t RULE_LIST_FNC = 0;
inline constexpr size_t RULE_LIST_SUP = 1;
inline constexpr size_t RULE_LIST_DAT = 2;

// One rule of a command table: its values (one per value keyword of the set;
// values[0] is the CN0 value) and its name lists (FNC, SUP, DAT in the usual
// set).
class CCommandRule {
public:
    explicit CCommandRule(size_t value_count = 1, size_t list_count = 3, int32_t initial_value = -1)
        : values(value_count ? value_count : 1, initial_value), names(list_count) {}

    int32_t value() const { return values[0]; }
    const std::vector<std::string>& fnc() const { return names.at(RULE_LIST_FNC); }
    const std::vector<std::string>& sup() const { return names.at(RULE_LIST_SUP); }
    const std::vector<std::string>& dat() const { return names.at(RULE_LIST_DAT); }

    std::vector<int32_t> values;
    std::vector<std::vector<std::string>> names;
};

// Whether a name of a name statement joins its list.
using CommandNameTest = std::function<bool(CommandTextHost& host, const std::string& name)>;

// Taken when the silent integer read of code answers non-zero
// (HOST_QUERY_RECORD_B for FNC, HOST_QUERY_RECORD for SUP, ...).
CommandNameTest AcceptWhenRecordNonZero(int32_t code);
// Taken when the variable exists and its attribute B reads non-zero; a
// failed attribute read drops the name, with the host error box unless
// silent.
CommandNameTest AcceptWhenVariableAttrB(bool silent = true);

struct CommandKeyword {
    enum class Kind { Value, Name };
    std::string word;
    Kind kind = Kind::Value;
    size_t slot = 0;         // index into CCommandRule::values or ::names
    CommandNameTest accept;  // name keywords; none takes every name
};

struct CommandKeywordSet {
    std::vector<CommandKeyword> keywords;
    size_t value_count = 1;       // values of a new rule
    size_t list_count = 3;        // name lists of a new rule
    int32_t new_rule_value = -1;  // what every value of a new rule starts as
    ValueExpressionOptions expression;

    CommandKeywordSet& AddValue(std::string word, size_t slot);
    CommandKeywordSet& AddName(std::string word, size_t slot, CommandNameTest accept);
    const CommandKeyword* Find(const std::string& word) const;
};

// "CN0" and the FNC, SUP, DAT names with the usual host tests: FNC taken when
// HOST_QUERY_RECORD_B answers non-zero, SUP when HOST_QUERY_RECORD does, DAT
// when the variable exists and its attribute B is non-zero; all silent.
CommandKeywordSet StandardCommandKeywords();

// The statement loop over the host's answer to the read of a command-table
// variable (ReadVariableArrayRaw). The rules are replaced: true with the rules of the text
// (none for no text or an empty one), false with no rules when the text is
// malformed (no closing NUL, an unknown keyword, a name statement before any
// value statement, a missing "=" or name, a failing value).
bool ParseCommandTable(const Reply& answer, CommandTextHost& host, const CommandKeywordSet& keywords,
                       std::vector<CCommandRule>& rules);

}  // namespace calvane::framework
