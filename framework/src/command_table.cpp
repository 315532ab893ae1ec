#include "calvane/framework/command_table.h"

#include <new>
#include <utility>

#include "calvane/platform/text.h"

namespace calvane::framework {

namespace {

bool IsWordByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '&' ||
           c == '_' || c == '|';
}

bool IsPunctuation(unsigned char c) {
    switch (c) {
        case '(': case ')': case '[': case ']': case '{': case '}': case ',': case '=':
            return true;
        default:
            return false;
    }
}

}  // namespace

CommandTextReader::CommandTextReader(const char* buffer, size_t length)
    : length_(buffer ? length : 0), buffer_(buffer) {}

CommandTextReader::~CommandTextReader() { FreeTokenBuffer(*this); }

void FreeTokenBuffer(CommandTextReader& reader) {
    reader.buffer_ = nullptr;
    reader.length_ = 0;
    reader.token_start_ = reader.next_position_ = 0;
    reader.token_index_ = reader.next_index_ = 0;
}

bool ReadNextToken(CommandTextReader& reader, int k, std::string& token) {
    size_t pos = reader.next_position_;
    int index = reader.next_index_;
    if (k < reader.next_index_) {
        pos = 0;
        index = 0;
    }
    token.clear();
    const auto* text = reinterpret_cast<const unsigned char*>(reader.buffer_);
    // The closing NUL is not part of the text, so that an unclosed string
    // stops before it.
    size_t end = reader.length_;
    if (end > 0 && text[end - 1] == 0) --end;

    while (pos < end) {
        const size_t start = pos;
        size_t first = pos, last = pos;  // the token's own bytes
        const unsigned char c = text[pos];
        if (c == '"') {
            first = ++pos;
            while (pos < end && text[pos] != '"') ++pos;
            last = pos;
            if (pos < end) ++pos;  // the closing quote
        } else if (IsPunctuation(c)) {
            last = ++pos;
        } else if (IsWordByte(c)) {
            while (pos < end && IsWordByte(text[pos])) ++pos;
            last = pos;
        } else {
            ++pos;  // a separator
            continue;
        }
        if (index == k) {
            token.assign(reinterpret_cast<const char*>(text) + first, last - first);
            reader.token_start_ = start;
            reader.token_index_ = k;
            reader.next_position_ = pos;
            reader.next_index_ = k + 1;
            return true;
        }
        ++index;
    }
    return false;
}

int IsEqualsToken(const std::string& token) { return token == "=" ? 0 : 1; }

bool EvalValueTerm(CommandTextHost& host, const std::string& term, int32_t& value) {
    // The conversion reads a wide text; the bytes are widened one to one,
    // which keeps every digit, sign and blank it looks at.
    std::wstring wide;
    wide.reserve(term.size());
    for (unsigned char c : term) wide.push_back(static_cast<wchar_t>(c));
    int number = 0;
    if (platform::StrToIntExW(wide.c_str(), platform::STIF_SUPPORT_HEX, &number)) {
        value = number;
        return true;
    }
    int32_t constant = 0;
    if (host.GetHostConstant(term, constant)) {
        value = constant;
        return true;
    }
    if (host.VariableExists(term)) {
        int32_t id = 0;
        if (host.ReadVariableId(term, id)) {
            value = id;
            return true;
        }
    }
    value = 0;
    return false;
}

bool EvalValueTerms(CommandTextHost& host, const std::string& expression, int32_t& value) {
    value = 0;
    size_t pos = 0;
    while (pos < expression.size()) {
        const size_t bar = expression.find('|', pos);
        const size_t stop = bar == std::string::npos ? expression.size() : bar;
        int32_t term_value = 0;
        if (!EvalValueTerm(host, expression.substr(pos, stop - pos), term_value)) {
            value = 0;
            return false;
        }
        value |= term_value;
        pos = bar == std::string::npos ? expression.size() : bar + 1;
    }
    return true;
}

bool EvalValueExpression(std::string& text, CommandTextReader& reader, CommandTextHost& host,
                         int32_t& value, const ValueExpressionOptions& options) {
    if (options.equals == ValueExpressionOptions::Equals::NextToken) {
        if (!ReadFollowingToken(reader, text)) return false;
    }
    if (IsEqualsToken(text) != 0) return false;
    std::string expression;
    if (!ReadFollowingToken(reader, expression)) return false;
    if (!EvalValueTerms(host, expression, value)) return false;
    const bool follows = ReadFollowingToken(reader, text);
    return follows || !options.require_following_token;
}

CommandNameTest AcceptWhenRecordNonZero(int32_t code) {
    return [code](CommandTextHost& host, const std::string& name) {
        return host.SendRecordReadInt(code, name) != 0;
    };
}

CommandNameTest AcceptWhenVariableAttrB(bool silent) {
    return [silent](CommandTextHost& host, const std::string& name) {
        if (!host.VariableExists(name)) return false;
        int32_t attr = 0;
        return host.ReadVariableAttrB(name, attr, silent) && attr != 0;
    };
}

CommandKeywordSet& CommandKeywordSet::AddValue(std::string word, size_t slot) {
    keywords.push_back({std::move(word), CommandKeyword::Kind::Value, slot, nullptr});
    if (slot >= value_count) value_count = slot + 1;
    return *this;
}

CommandKeywordSet& CommandKeywordSet::AddName(std::string word, size_t slot, CommandNameTest accept) {
    keywords.push_back({std::move(word), CommandKeyword::Kind::Name, slot, std::move(accept)});
    if (slot >= list_count) list_count = slot + 1;
    return *this;
}

const CommandKeyword* CommandKeywordSet::Find(const std::string& word) const {
    for (const CommandKeyword& keyword : keywords) {
        if (keyword.word == word) return &keyword;
    }
    return nullptr;
}

CommandKeywordSet StandardCommandKeywords() {
    CommandKeywordSet set;
    set.AddValue("CN0", 0)
        .AddName("FNC", RULE_LIST_FNC, AcceptWhenRecordNonZero(HOST_QUERY_RECORD_B))
        .AddName("SUP", RULE_LIST_SUP, AcceptWhenRecordNonZero(HOST_QUERY_RECORD))
        .AddName("DAT", RULE_LIST_DAT, AcceptWhenVariableAttrB(true));
    return set;
}

namespace {

bool ParseStatements(CommandTextReader& reader, CommandTextHost& host, const CommandKeywordSet& keywords,
                     std::vector<CCommandRule>& rules) {
    std::string token;
    if (!ReadNextToken(reader, 0, token)) return true;
    bool rule_open = false;  // the statement before was a value statement
    for (;;) {
        if (token.empty()) return true;
        const CommandKeyword* keyword = keywords.Find(token);
        if (!keyword) return false;
        if (keyword->kind == CommandKeyword::Kind::Value) {
            if (!rule_open || rules.empty()) {
                rules.emplace_back(keywords.value_count, keywords.list_count, keywords.new_rule_value);
                rule_open = true;
            }
            if (keywords.expression.equals == ValueExpressionOptions::Equals::CurrentToken &&
                !ReadFollowingToken(reader, token))
                return false;
            CCommandRule& rule = rules.back();
            if (keyword->slot >= rule.values.size()) return false;
            if (!EvalValueExpression(token, reader, host, rule.values[keyword->slot], keywords.expression))
                return false;
        } else {
            if (rules.empty()) return false;
            if (!ReadFollowingToken(reader, token) || IsEqualsToken(token) != 0) return false;
            std::string name;
            if (!ReadFollowingToken(reader, name)) return false;
            rule_open = false;
            CCommandRule& rule = rules.back();
            if (keyword->slot >= rule.names.size()) return false;
            if (!keyword->accept || keyword->accept(host, name)) rule.names[keyword->slot].push_back(name);
            ReadFollowingToken(reader, token);  // none: token empty, the end of the text
        }
    }
}

}  // namespace

bool ParseCommandTable(const Reply& answer, CommandTextHost& host, const CommandKeywordSet& keywords,
                       std::vector<CCommandRule>& rules) {
    rules.clear();
    if (!answer.hadBuffer) return true;
    if (answer.count < 1 || answer.bytes.size() != static_cast<size_t>(answer.count) || answer.bytes.back() != 0)
        return false;
    CommandTextReader reader(reinterpret_cast<const char*>(answer.bytes.data()), answer.bytes.size());
    const bool ok = ParseStatements(reader, host, keywords, rules);
    FreeTokenBuffer(reader);
    if (!ok) rules.clear();
    return ok;
}

}  // namespace calvane::framework
