// The Calpack model and its JSON form; JSON forms of answers, faults and acts.
#include <calbench/bench.h>

#include <atomic>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace calbench {

extern const char* const kDefaultCalpackJson;  // generated from samples/default.calpack.json

namespace {

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

int64_t Num(const json& j, const std::string& where) {
    if (j.is_number_integer()) return j.get<int64_t>();
    if (j.is_number_unsigned()) return static_cast<int64_t>(j.get<uint64_t>());
    if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        try {
            size_t used = 0;
            long long v = std::stoll(s, &used, 0);
            if (used == s.size()) return v;
        } catch (...) {
        }
        Bad(where, "not a number: \"" + s + "\"");
    }
    Bad(where, "a number is expected");
}

int32_t I32(const json& j, const std::string& where) {
    int64_t v = Num(j, where);
    if (v < INT32_MIN || v > UINT32_MAX) Bad(where, "out of the 32-bit range");
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

uint16_t U16(const json& j, const std::string& where) {
    int64_t v = Num(j, where);
    if (v < -32768 || v > 0xFFFF) Bad(where, "out of the 16-bit range");
    return static_cast<uint16_t>(v);
}

std::string Str(const json& j, const std::string& where) {
    if (!j.is_string()) Bad(where, "a text is expected");
    return j.get<std::string>();
}

// A text of the model: the plug-ins' 8-bit bytes (cp1252), UTF-8 in JSON.
std::string Ansi(const json& j, const std::string& where) {
    std::string s = Utf8ToAnsi(Str(j, where), where);
    if (static_cast<int64_t>(s.size()) >= kMaxBlockBytes) Bad(where, "a text of more than 16 MiB");
    return s;
}

std::vector<std::string> Strs(const json& j, const std::string& where) {
    if (!j.is_array()) Bad(where, "a list of texts is expected");
    if (j.size() > kMaxListItems) Bad(where, "more than " + std::to_string(kMaxListItems) + " entries");
    std::vector<std::string> out;
    for (const auto& e : j) out.push_back(Ansi(e, where));
    return out;
}

std::vector<std::string> Utf8s(const std::vector<std::string>& v) {
    std::vector<std::string> out;
    for (const auto& s : v) out.push_back(AnsiToUtf8(s));
    return out;
}

void Keys(const json& j, const std::string& where, std::initializer_list<const char*> known) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok |= it.key() == k;
        if (!ok) Bad(where, "unknown field \"" + it.key() + "\"");
    }
}

template <class T, class F>
std::vector<T> Arr(const json& j, const std::string& where, F conv) {
    if (!j.is_array()) Bad(where, "a list is expected");
    if (j.size() > kMaxListItems) Bad(where, "more than " + std::to_string(kMaxListItems) + " entries");
    std::vector<T> out;
    for (const auto& e : j) out.push_back(conv(e, where));
    return out;
}

void PutLE(std::vector<uint8_t>& b, uint32_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> Hex(const std::string& s, const std::string& where) {
    std::string h;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) h += c;
    if (h.size() % 2) Bad(where, "odd number of hex digits");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < h.size(); i += 2) {
        char* end = nullptr;
        std::string two = h.substr(i, 2);
        long v = std::strtol(two.c_str(), &end, 16);
        if (*end) Bad(where, "not hex: " + two);
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

std::string ToHex(const std::vector<uint8_t>& b) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (uint8_t c : b) {
        s += d[c >> 4];
        s += d[c & 15];
    }
    return s;
}

std::map<std::string, int32_t>& CodesByName() {
    static std::map<std::string, int32_t> m = [] {
        std::map<std::string, int32_t> r;
        for (int32_t c = 0; c < 0x80000; ++c)
            if (const char* n = calvane::HostCodeName(c)) r[n] = c;
        r["HOST_READ_PACK_FOLDER"] = calvane::HOST_READ_PACK_FOLDER;
        r["HOST_READ_ECU_32003"] = calvane::HOST_READ_ECU_32003;
        r["HOST_READ_ECU_32004"] = calvane::HOST_READ_ECU_32004;
        r["HOST_READ_ECU_32005"] = calvane::HOST_READ_ECU_32005;
        return r;
    }();
    return m;
}

std::map<int32_t, Answer> AnswersFromJson(const json& j, const std::string& where) {
    std::map<int32_t, Answer> out;
    if (!j.is_object()) Bad(where, "an object of service codes is expected");
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto code = ParseCode(it.key());
        if (!code) Bad(where, "unknown service code \"" + it.key() + "\"");
        out[*code] = Answer::FromJson(it.value());
    }
    return out;
}

json AnswersToJson(const std::map<int32_t, Answer>& m) {
    json j = json::object();
    for (const auto& [c, a] : m) j[CodeName(c)] = a.ToJson();
    return j;
}

Entry EntryFromJson(const json& j, const std::string& where) {
    Entry e;
    if (j.is_object()) {
        if (j.contains("known")) e.known = I32(j["known"], where + ".known");
        if (j.contains("attribute")) e.attribute = I32(j["attribute"], where + ".attribute");
    } else {
        e.known = I32(j, where);
    }
    return e;
}

}  // namespace

// ---------------------------------------------------------------------------

std::optional<int32_t> ParseCode(const std::string& s) {
    auto& m = CodesByName();
    if (auto it = m.find(s); it != m.end()) return it->second;
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used, 0);
        if (used == s.size() && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    } catch (...) {
    }
    return std::nullopt;
}

std::string CodeName(int32_t code) {
    if (code == calvane::HOST_READ_PACK_FOLDER) return "HOST_READ_PACK_FOLDER";  // the protocol's name of code 1
    if (const char* n = calvane::HostCodeName(code)) return n;
    std::ostringstream o;
    o << "0x" << std::hex << std::uppercase << static_cast<uint32_t>(code);
    return o.str();
}

// ---------------------------------------------------------------------------
// Text helpers

std::string Quote(const std::string& s) {
    std::string o = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '\n': o += "\\n"; break;
            case '\r': o += "\\r"; break;
            case '\t': o += "\\t"; break;
            case '"': o += "\\\""; break;
            case '\\': o += "\\\\"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\x%02X", c);
                    o += b;
                } else {
                    o += static_cast<char>(c);
                }
        }
    }
    return o + "\"";
}

std::string Narrow(const std::wstring& s) {
    std::string o;
    for (wchar_t wc : s) {
        uint32_t c = static_cast<uint32_t>(wc);
        if (c < 0x80) {
            o += static_cast<char>(c);
        } else if (c < 0x800) {
            o += static_cast<char>(0xC0 | (c >> 6));
            o += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            o += static_cast<char>(0xE0 | (c >> 12));
            o += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            o += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            o += static_cast<char>(0xF0 | (c >> 18));
            o += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            o += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            o += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return o;
}

std::wstring Widen(const std::string& s) {
    std::wstring o;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        int extra = 0;
        if (c >= 0xF0) cp = c & 0x07, extra = 3;
        else if (c >= 0xE0) cp = c & 0x0F, extra = 2;
        else if (c >= 0xC0) cp = c & 0x1F, extra = 1;
        if (extra && i + extra >= s.size()) {  // truncated sequence: take the byte
            o += static_cast<wchar_t>(c);
            ++i;
            continue;
        }
        bool okSeq = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) okSeq = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!okSeq) {
            o += static_cast<wchar_t>(c);
            ++i;
            continue;
        }
        o += static_cast<wchar_t>(cp);
        i += 1 + extra;
    }
    return o;
}

// Wide texts (windows, boxes) are shown in UTF-8; only controls are escaped.
std::string Quote(const std::wstring& s) {
    std::string o = "\"";
    for (wchar_t wc : s) {
        switch (wc) {
            case L'\n': o += "\\n"; break;
            case L'\r': o += "\\r"; break;
            case L'\t': o += "\\t"; break;
            case L'"': o += "\\\""; break;
            case L'\\': o += "\\\\"; break;
            default:
                if (wc < 0x20 || wc == 0x7F) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\x%02X", static_cast<unsigned>(wc));
                    o += b;
                } else {
                    o += Narrow(std::wstring(1, wc));
                }
        }
    }
    return o + "\"";
}

// ---------------------------------------------------------------------------
// The ANSI code page (cp1252). 0x80..0x9F: the Windows characters; the five
// bytes it leaves undefined map to U+0081 ... as Windows maps them, so that
// every byte reads back as itself.

namespace {
const uint16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

std::string AnsiToUtf8(const std::string& bytes) {
    std::wstring w;
    w.reserve(bytes.size());
    for (unsigned char c : bytes) w += static_cast<wchar_t>(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
    return Narrow(w);
}

std::string Utf8ToAnsi(const std::string& utf8, const std::string& where) {
    bool plain = true;
    for (unsigned char c : utf8) plain &= c < 0x80;
    if (plain) return utf8;
    std::string out;
    for (wchar_t wc : Widen(utf8)) {
        const uint32_t c = static_cast<uint32_t>(wc);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32 && found < 0; ++i)
            if (kCp1252High[i] == c) found = i;
        if (found < 0) {
            char b[16];
            std::snprintf(b, sizeof b, "U+%04X", c);
            Bad(where, std::string("the character ") + b + " is not in the ANSI code page (cp1252)");
        }
        out += static_cast<char>(0x80 + found);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Answer

Answer Answer::Int(int32_t v) {
    Answer a;
    a.count = -1;
    a.buffer = true;
    PutLE(a.bytes, static_cast<uint32_t>(v), 4);
    return a;
}

Answer Answer::Text(const std::string& s) {
    Answer a;
    a.bytes.assign(s.begin(), s.end());
    a.bytes.push_back(0);
    a.count = static_cast<int32_t>(a.bytes.size());
    a.buffer = true;
    return a;
}

Answer Answer::Fail(int32_t ret) {
    Answer a;
    a.ret = ret;
    a.replace = false;
    return a;
}

Answer Answer::FromJson(const json& j) {
    const std::string w = "answer";
    if (!j.is_object()) Bad(w, "an object is expected");
    Keys(j, w, {"return", "int", "pair", "ints", "text", "list", "words", "dwords", "bytes", "none", "count",
                "buffer"});
    Answer a;
    if (j.contains("return")) a.ret = I32(j["return"], w + ".return");
    bool shaped = false;
    auto set = [&](std::vector<uint8_t> b, int32_t count) {
        a.bytes = std::move(b);
        a.count = count;
        a.buffer = true;
        shaped = true;
    };
    if (j.contains("int")) {
        std::vector<uint8_t> b;
        PutLE(b, static_cast<uint32_t>(I32(j["int"], w + ".int")), 4);
        set(b, -1);
    } else if (j.contains("pair") || j.contains("ints")) {
        const json& v = j.contains("pair") ? j["pair"] : j["ints"];
        std::vector<uint8_t> b;
        for (int32_t x : Arr<int32_t>(v, w, I32)) PutLE(b, static_cast<uint32_t>(x), 4);
        set(b, static_cast<int32_t>(b.size()));
    } else if (j.contains("text")) {
        std::string s = Ansi(j["text"], w + ".text");
        std::vector<uint8_t> b(s.begin(), s.end());
        b.push_back(0);
        set(b, static_cast<int32_t>(b.size()));
    } else if (j.contains("list")) {
        std::vector<uint8_t> b;
        for (const auto& s : Strs(j["list"], w + ".list")) {
            b.insert(b.end(), s.begin(), s.end());
            b.push_back(0);
        }
        set(b, static_cast<int32_t>(b.size()));
    } else if (j.contains("words")) {
        std::vector<uint8_t> b;
        for (uint16_t x : Arr<uint16_t>(j["words"], w, U16)) PutLE(b, x, 2);
        set(b, static_cast<int32_t>(b.size()));
    } else if (j.contains("dwords")) {
        std::vector<uint8_t> b;
        for (int32_t x : Arr<int32_t>(j["dwords"], w, I32)) PutLE(b, static_cast<uint32_t>(x), 4);
        set(b, static_cast<int32_t>(b.size()));
    } else if (j.contains("bytes")) {
        auto b = Hex(Str(j["bytes"], w + ".bytes"), w + ".bytes");
        int32_t n = static_cast<int32_t>(b.size());
        set(std::move(b), n);
    } else if (j.value("none", false)) {
        a.count = 0;
        a.buffer = false;
        shaped = true;
    }
    if (j.contains("count")) {
        a.count = I32(j["count"], w + ".count");
        if (a.count > kMaxBlockBytes || a.count < -1)
            Bad(w + ".count", std::to_string(a.count) + " is out of -1.." + std::to_string(kMaxBlockBytes));
        shaped = true;
        if (!j.contains("bytes") && !a.buffer && a.count != 0) {
            // a count alone: a zero block of that size (4 bytes for -1)
            a.bytes.assign(a.count == -1 ? 4 : static_cast<size_t>(std::max(a.count, 0)), 0);
            a.buffer = !a.bytes.empty();
        }
    }
    if (j.contains("buffer") && !j["buffer"].is_boolean()) Bad(w + ".buffer", "true or false is expected");
    if (static_cast<int64_t>(a.bytes.size()) > kMaxBlockBytes) Bad(w, "a block of more than 16 MiB");
    if (j.contains("buffer") && !j["buffer"].get<bool>()) {
        a.buffer = false;
        a.bytes.clear();
    }
    a.replace = shaped || a.ret == 0;
    return a;
}

json Answer::ToJson() const {
    json j = json::object();
    if (ret) j["return"] = ret;
    if (!replace) return j;
    if (!buffer) {
        if (count) j["count"] = count;
        else j["none"] = true;
        j["buffer"] = false;
        return j;
    }
    j["bytes"] = ToHex(bytes);
    j["count"] = count;
    return j;
}

// ---------------------------------------------------------------------------
// Value

Value Value::Int(int32_t v) {
    Value x;
    x.type = ValueType::Int;
    x.integer = v;
    return x;
}
Value Value::Words(std::vector<uint16_t> w) {
    Value x;
    x.type = ValueType::Words;
    x.words = std::move(w);
    return x;
}
Value Value::Dwords(std::vector<uint32_t> d) {
    Value x;
    x.type = ValueType::Dwords;
    x.dwords = std::move(d);
    return x;
}
Value Value::Text(std::string s) {
    Value x;
    x.type = ValueType::Text;
    x.text = std::move(s);
    return x;
}
Value Value::List(std::vector<std::string> l) {
    Value x;
    x.type = ValueType::List;
    x.list = std::move(l);
    return x;
}
Value Value::Table(const std::vector<uint16_t>& payload) {
    if (payload.size() > 32766) throw std::runtime_error("a table of " + std::to_string(payload.size()) +
                                                         " words: its size word would not fit 16 bits");
    std::vector<uint16_t> w;
    w.push_back(static_cast<uint16_t>(2 * (payload.size() + 1)));
    w.insert(w.end(), payload.begin(), payload.end());
    return Words(std::move(w));
}

// Built by appending (no stream): every write of a plug-in has one.
std::string Value::Summary() const {
    std::string o;
    auto number = [&o](unsigned long long v) {
        char b[24];
        o += ' ';
        o.append(b, std::to_chars(b, b + sizeof b, v).ptr);
    };
    switch (type) {
        case ValueType::None: return "none";
        case ValueType::Int: return "int " + std::to_string(integer);
        case ValueType::Text: return "text " + Quote(text);
        case ValueType::Words:
            o.reserve(6 + 6 * words.size());
            o = "words";
            for (auto w : words) number(w);
            return o;
        case ValueType::Dwords:
            o.reserve(7 + 11 * dwords.size());
            o = "dwords";
            for (auto w : dwords) number(w);
            return o;
        case ValueType::List:
            o = "list";
            for (const auto& s : list) o += ' ', o += Quote(s);
            return o;
    }
    return "";
}

namespace {

Value ValueFromJson(const json& j, const std::string& w) {
    int found = 0;
    Value v;
    if (j.contains("int")) v = Value::Int(I32(j["int"], w + ".int")), ++found;
    if (j.contains("words")) v = Value::Words(Arr<uint16_t>(j["words"], w + ".words", U16)), ++found;
    if (j.contains("table")) v = Value::Table(Arr<uint16_t>(j["table"], w + ".table", U16)), ++found;
    if (j.contains("dwords")) {
        auto d = Arr<int32_t>(j["dwords"], w + ".dwords", I32);
        v = Value::Dwords(std::vector<uint32_t>(d.begin(), d.end()));
        ++found;
    }
    if (j.contains("text")) v = Value::Text(Ansi(j["text"], w + ".text")), ++found;
    if (j.contains("list")) v = Value::List(Strs(j["list"], w + ".list")), ++found;
    if (found > 1) Bad(w, "more than one value (int, words, table, dwords, text, list)");
    return v;
}

void ValueToJson(const Value& v, json& j) {
    switch (v.type) {
        case ValueType::None: break;
        case ValueType::Int: j["int"] = v.integer; break;
        case ValueType::Words: j["words"] = v.words; break;
        case ValueType::Dwords: j["dwords"] = v.dwords; break;
        case ValueType::Text: j["text"] = AnsiToUtf8(v.text); break;
        case ValueType::List: j["list"] = Utf8s(v.list); break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Variable

Variable Variable::FromJson(const std::string& name, const json& j) {
    const std::string w = "variable " + name;
    if (!j.is_object()) Bad(w, "an object is expected");
    static const char* known[] = {"id", "kind", "int", "words", "table", "dwords", "text", "list", "flags",
                                  "valid", "label", "comment", "title", "category", "range", "attrA",
                                  "attrB", "state", "stateB", "syncA", "syncB", "v27", "v28", "titles",
                                  "help", "texts", "texts2", "link", "links", "link66", "related",
                                  "errorCode", "errorText", "mark", "writtenState", "scaleX", "scaleY",
                                  "text31", "formats", "answers"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok |= it.key() == k;
        if (!ok) Bad(w, "unknown field \"" + it.key() + "\"");
    }
    Variable v;
    v.name = name;
    auto i32 = [&](const char* k, int32_t& dst) {
        if (j.contains(k)) dst = I32(j[k], w + "." + k);
    };
    auto str = [&](const char* k, std::string& dst) {
        if (j.contains(k)) dst = Ansi(j[k], w + "." + k);
    };
    auto strs = [&](const char* k, std::vector<std::string>& dst) {
        if (j.contains(k)) dst = Strs(j[k], w + "." + k);
    };
    i32("id", v.id);
    i32("kind", v.kind);
    v.value = ValueFromJson(j, w);
    if (j.contains("flags")) v.flags = static_cast<uint32_t>(I32(j["flags"], w + ".flags"));
    i32("valid", v.valid);
    str("label", v.label);
    str("comment", v.comment);
    if (j.contains("title")) v.title = Ansi(j["title"], w + ".title");
    i32("category", v.category);
    if (j.contains("range")) {
        auto r = Arr<int32_t>(j["range"], w + ".range", I32);
        if (r.size() != 2) Bad(w + ".range", "two numbers are expected");
        v.range = std::array<int32_t, 2>{r[0], r[1]};
    }
    i32("attrA", v.attrA);
    i32("attrB", v.attrB);
    i32("state", v.state);
    i32("stateB", v.stateB);
    i32("syncA", v.syncA);
    i32("syncB", v.syncB);
    i32("v27", v.v27);
    i32("v28", v.v28);
    strs("titles", v.titles);
    strs("help", v.help);
    strs("texts", v.texts);
    strs("texts2", v.texts2);
    if (j.contains("link")) v.link = static_cast<uint32_t>(I32(j["link"], w + ".link"));
    if (j.contains("links")) {
        auto l = Arr<int32_t>(j["links"], w + ".links", I32);
        if (l.size() > 5) Bad(w + ".links", "at most five ids");
        for (size_t i = 0; i < l.size(); ++i) v.links[i] = l[i];
    }
    if (j.contains("link66")) v.link66 = Arr<uint16_t>(j["link66"], w + ".link66", U16);
    str("related", v.related);
    i32("errorCode", v.errorCode);
    str("errorText", v.errorText);
    if (j.contains("mark")) v.mark = I32(j["mark"], w + ".mark");
    if (j.contains("writtenState")) v.writtenState = I32(j["writtenState"], w + ".writtenState");
    i32("scaleX", v.scaleX);
    i32("scaleY", v.scaleY);
    str("text31", v.text31);
    if (j.contains("formats")) {
        if (!j["formats"].is_object()) Bad(w + ".formats", "an object is expected");
        for (auto it = j["formats"].begin(); it != j["formats"].end(); ++it)
            v.formats[it.key()] = Ansi(it.value(), w + ".formats");
    }
    if (j.contains("answers")) v.answers = AnswersFromJson(j["answers"], w + ".answers");
    return v;
}

json Variable::ToJson() const {
    const Variable d;
    json j = json::object();
    j["id"] = id;
    if (kind != d.kind) j["kind"] = kind;
    ValueToJson(value, j);
    if (flags != d.flags) j["flags"] = flags;
    if (valid != d.valid) j["valid"] = valid;
    if (!label.empty()) j["label"] = AnsiToUtf8(label);
    if (!comment.empty()) j["comment"] = AnsiToUtf8(comment);
    if (title) j["title"] = AnsiToUtf8(*title);
    if (category) j["category"] = category;
    if (range) j["range"] = {(*range)[0], (*range)[1]};
    if (attrA != d.attrA) j["attrA"] = attrA;
    if (attrB != d.attrB) j["attrB"] = attrB;
    if (state != d.state) j["state"] = state;
    if (stateB != d.stateB) j["stateB"] = stateB;
    if (syncA != d.syncA) j["syncA"] = syncA;
    if (syncB != d.syncB) j["syncB"] = syncB;
    if (v27) j["v27"] = v27;
    if (v28) j["v28"] = v28;
    if (!titles.empty()) j["titles"] = Utf8s(titles);
    if (!help.empty()) j["help"] = Utf8s(help);
    if (!texts.empty()) j["texts"] = Utf8s(texts);
    if (!texts2.empty()) j["texts2"] = Utf8s(texts2);
    if (link != d.link) j["link"] = link;
    if (links != d.links) j["links"] = links;
    if (!link66.empty()) j["link66"] = link66;
    if (!related.empty()) j["related"] = AnsiToUtf8(related);
    if (errorCode) j["errorCode"] = errorCode;
    if (!errorText.empty()) j["errorText"] = AnsiToUtf8(errorText);
    if (mark) j["mark"] = *mark;
    if (writtenState) j["writtenState"] = *writtenState;
    if (scaleX != -1) j["scaleX"] = scaleX;
    if (scaleY != -1) j["scaleY"] = scaleY;
    if (!text31.empty()) j["text31"] = AnsiToUtf8(text31);
    if (!formats.empty()) {
        json o = json::object();
        for (const auto& [k, t] : formats) o[k] = AnsiToUtf8(t);
        j["formats"] = o;
    }
    if (!answers.empty()) j["answers"] = AnswersToJson(answers);
    return j;
}

// ---------------------------------------------------------------------------
// Calpack

Calpack Calpack::FromJson(const json& j) {
    if (!j.is_object()) Bad("calpack", "a JSON object is expected");
    Calpack c;
    static const char* known[] = {"machine", "constants", "entries", "functions", "records",
                                  "accessRights", "dlgLinks", "variables", "answers", "plugins", "comment"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok |= it.key() == k;
        if (!ok) Bad("calpack", "unknown field \"" + it.key() + "\"");
    }
    if (j.contains("machine")) {
        const json& m = j["machine"];
        const std::string w = "machine";
        if (!m.is_object()) Bad(w, "an object is expected");
        Machine& x = c.machine;
        Keys(m, w, {"name", "connected", "hostVersion", "language", "accessLevel", "clock", "clockStep",
                    "handleState", "handleStates", "packName", "packFolder", "value20035", "list20036"});
        if (m.contains("name")) x.name = Ansi(m["name"], w + ".name");
        if (m.contains("connected")) x.connected = Num(m["connected"], w + ".connected") != 0;
        if (m.contains("hostVersion")) x.hostVersion = I32(m["hostVersion"], w + ".hostVersion");
        if (m.contains("language")) x.language = I32(m["language"], w + ".language");
        if (m.contains("accessLevel")) x.accessLevel = I32(m["accessLevel"], w + ".accessLevel");
        if (m.contains("clock")) x.clock = I32(m["clock"], w + ".clock");
        if (m.contains("clockStep")) x.clockStep = I32(m["clockStep"], w + ".clockStep");
        if (m.contains("handleState")) x.handleState = I32(m["handleState"], w + ".handleState");
        if (m.contains("handleStates")) {
            if (!m["handleStates"].is_object()) Bad(w + ".handleStates", "an object is expected");
            for (auto it = m["handleStates"].begin(); it != m["handleStates"].end(); ++it)
                x.handleStates[I32(json(it.key()), w + ".handleStates")] = I32(it.value(), w + ".handleStates");
        }
        if (m.contains("packName")) x.packName = Ansi(m["packName"], w + ".packName");
        if (m.contains("packFolder")) x.packFolder = Ansi(m["packFolder"], w + ".packFolder");
        if (m.contains("value20035")) x.value20035 = I32(m["value20035"], w + ".value20035");
        if (m.contains("list20036")) x.list20036 = Arr<int32_t>(m["list20036"], w + ".list20036", I32);
    }
    auto ints = [&](const char* k, std::map<std::string, int32_t>& dst) {
        if (!j.contains(k)) return;
        if (!j[k].is_object()) Bad(k, "an object is expected");
        for (auto it = j[k].begin(); it != j[k].end(); ++it) dst[it.key()] = I32(it.value(), std::string(k) + "." + it.key());
    };
    ints("constants", c.constants);
    ints("records", c.records);
    ints("accessRights", c.accessRights);
    auto entries = [&](const char* k, std::map<std::string, Entry>& dst) {
        if (!j.contains(k)) return;
        if (!j[k].is_object()) Bad(k, "an object is expected");
        for (auto it = j[k].begin(); it != j[k].end(); ++it)
            dst[it.key()] = EntryFromJson(it.value(), std::string(k) + "." + it.key());
    };
    entries("entries", c.entries);
    entries("functions", c.functions);
    if (j.contains("dlgLinks")) {
        if (!j["dlgLinks"].is_object()) Bad("dlgLinks", "an object is expected");
        for (auto it = j["dlgLinks"].begin(); it != j["dlgLinks"].end(); ++it) {
            auto& store = c.dlgLinks[it.key()];
            if (!it.value().is_object()) Bad("dlgLinks." + it.key(), "an object is expected");
            for (auto l = it.value().begin(); l != it.value().end(); ++l)
                store[I32(json(l.key()), "dlgLinks." + it.key())] = I32(l.value(), "dlgLinks." + it.key());
        }
    }
    if (j.contains("variables")) {
        if (!j["variables"].is_object()) Bad("variables", "an object is expected");
        for (auto it = j["variables"].begin(); it != j["variables"].end(); ++it)
            c.variables[it.key()] = Variable::FromJson(it.key(), it.value());
        // Variables without an id get the next free ones, in name order.
        int32_t next = 1000;
        for (const auto& [n, v] : c.variables) next = std::max(next, v.id + 1);
        std::map<int32_t, std::string> seen;
        for (auto& [n, v] : c.variables) {
            if (v.id == 0) v.id = next++;
            if (auto s = seen.find(v.id); s != seen.end())
                Bad("variable " + n, "id " + std::to_string(v.id) + " is also the id of " + s->second);
            seen[v.id] = n;
        }
    }
    if (j.contains("answers")) c.answers = AnswersFromJson(j["answers"], "answers");
    if (j.contains("plugins")) {
        if (!j["plugins"].is_object()) Bad("plugins", "an object is expected");
        for (auto it = j["plugins"].begin(); it != j["plugins"].end(); ++it) {
            const std::string w = "plugins." + it.key();
            PluginSetting p;
            const json& v = it.value();
            if (!v.is_object()) Bad(w, "an object is expected");
            if (v.contains("index")) p.index = I32(v["index"], w + ".index");
            if (v.contains("name")) p.name = Str(v["name"], w + ".name");
            if (v.contains("area")) p.area = Str(v["area"], w + ".area");
            Keys(v, w, {"index", "name", "area", "outcomes"});
            if (v.contains("outcomes")) {
                const json& o = v["outcomes"];
                if (!o.is_object()) Bad(w + ".outcomes", "an object of variables is expected");
                for (auto e = o.begin(); e != o.end(); ++e) {
                    const std::string wo = w + ".outcomes." + e.key();
                    auto& dst = p.outcomes[e.key()];
                    if (e.value().is_string() && e.value().get<std::string>() == "any") {
                        dst.push_back(Value{});  // type None: any value
                        continue;
                    }
                    if (!e.value().is_array()) Bad(wo, "a list of values or \"any\" is expected");
                    for (const auto& x : e.value()) {
                        if (!x.is_object()) Bad(wo, "a value ({\"table\": [...]}, {\"int\": n} ...) is expected");
                        Keys(x, wo, {"int", "words", "table", "dwords", "text", "list"});
                        Value val = ValueFromJson(x, wo);
                        if (val.type == ValueType::None) Bad(wo, "a value is expected");
                        dst.push_back(val);
                    }
                }
            }
            std::string key = it.key();
            for (auto& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            c.plugins[key] = p;
        }
    }
    return c;
}

Calpack Calpack::FromFile(const std::string& path) {
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot open calpack " + path);
    json j;
    try {
        j = json::parse(f);
    } catch (const json::exception& e) {
        throw std::runtime_error("calpack " + path + ": " + e.what());
    }
    try {
        return FromJson(j);
    } catch (const std::exception& e) {
        throw std::runtime_error("calpack " + path + ": " + e.what());
    }
}

Calpack Calpack::Default() { return FromJson(json::parse(kDefaultCalpackJson)); }

json Calpack::ToJson() const {
    json j = json::object();
    const Machine d;
    json m = json::object();
    m["name"] = AnsiToUtf8(machine.name);
    m["connected"] = machine.connected;
    m["hostVersion"] = machine.hostVersion;
    m["language"] = machine.language;
    m["accessLevel"] = machine.accessLevel;
    m["clock"] = machine.clock;
    if (machine.clockStep) m["clockStep"] = machine.clockStep;
    m["handleState"] = machine.handleState;
    if (!machine.handleStates.empty()) {
        json h = json::object();
        for (auto [i, s] : machine.handleStates) h[std::to_string(i)] = s;
        m["handleStates"] = h;
    }
    if (!machine.packName.empty()) m["packName"] = AnsiToUtf8(machine.packName);
    if (!machine.packFolder.empty()) m["packFolder"] = AnsiToUtf8(machine.packFolder);
    if (machine.value20035) m["value20035"] = machine.value20035;
    if (!machine.list20036.empty()) m["list20036"] = machine.list20036;
    j["machine"] = m;
    if (!constants.empty()) j["constants"] = constants;
    auto ent = [](const std::map<std::string, Entry>& e) {
        json o = json::object();
        for (const auto& [n, x] : e) o[n] = {{"known", x.known}, {"attribute", x.attribute}};
        return o;
    };
    if (!entries.empty()) j["entries"] = ent(entries);
    if (!functions.empty()) j["functions"] = ent(functions);
    if (!records.empty()) j["records"] = records;
    if (!accessRights.empty()) j["accessRights"] = accessRights;
    if (!dlgLinks.empty()) {
        json o = json::object();
        for (const auto& [n, s] : dlgLinks) {
            json l = json::object();
            for (auto [id, v] : s) l[std::to_string(id)] = v;
            o[n] = l;
        }
        j["dlgLinks"] = o;
    }
    json vars = json::object();
    for (const auto& [n, v] : variables) vars[n] = v.ToJson();
    j["variables"] = vars;
    if (!answers.empty()) j["answers"] = AnswersToJson(answers);
    if (!plugins.empty()) {
        json o = json::object();
        for (const auto& [n, p] : plugins) {
            json x = {{"index", p.index}, {"name", p.name}};
            if (!p.area.empty()) x["area"] = p.area;
            if (!p.outcomes.empty()) {
                json oc = json::object();
                for (const auto& [var, vals] : p.outcomes) {
                    json l = json::array();
                    bool any = false;
                    for (const auto& val : vals) {
                        if (val.type == ValueType::None) any = true;
                        json e = json::object();
                        ValueToJson(val, e);
                        l.push_back(e);
                    }
                    if (any) oc[var] = "any";
                    else oc[var] = l;
                }
                x["outcomes"] = oc;
            }
            o[n] = x;
        }
        j["plugins"] = o;
    }
    return j;
}

void Calpack::Save(const std::string& path) const {
    const json j = ToJson();
    // What is written must load again: refuse (nothing written) otherwise.
    try {
        FromJson(j);
    } catch (const std::exception& e) {
        throw std::runtime_error("not saved to " + path + ": the Calpack would not load again: " + e.what());
    }
    const std::string text = j.dump(2) + "\n";
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) throw std::runtime_error("cannot write " + tmp);
        f << text;
        f.flush();
        if (!f) throw std::runtime_error("cannot write " + tmp);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        throw std::runtime_error("cannot replace " + path);
    }
}

uint64_t VariableMap::NextVersion() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

// A look-up by hash: the index is rebuilt once the map's structure changed.
Variable* Calpack::Named(const std::string& name) const {
    const std::hash<std::string_view> hash;
    if (named_ != variables.version()) {
        size_t cap = 16;
        while (cap < 2 * variables.size()) cap *= 2;
        byName_.assign(cap, NameSlot{});
        for (auto& [n, v] : const_cast<VariableMap&>(variables)) {
            const size_t h = hash(n);
            size_t i = h & (cap - 1);
            while (byName_[i].key) i = (i + 1) & (cap - 1);
            byName_[i] = {h, &n, &v};
        }
        named_ = variables.version();
    }
    const size_t h = hash(name), mask = byName_.size() - 1;
    for (size_t i = h & mask; byName_[i].key; i = (i + 1) & mask)
        if (byName_[i].hash == h && *byName_[i].key == name) return byName_[i].v;
    return nullptr;
}

Variable* Calpack::Find(const std::string& name) { return Named(name); }

const Variable* Calpack::Find(const std::string& name) const { return Named(name); }

void Calpack::Reindex() const {
    size_t cap = 16;
    while (cap < 2 * variables.size()) cap *= 2;
    byId_.assign(cap, IdSlot{});
    ids_ = 0;
    for (auto& [n, v] : const_cast<VariableMap&>(variables)) {
        IdSlot* slot = IdAt(v.id);
        if (slot->used) continue;  // the first of equal ids
        *slot = {v.id, true, &v};
        ++ids_;
    }
    indexed_ = variables.version();
}

Calpack::IdSlot* Calpack::IdAt(int32_t id) const {
    const size_t mask = byId_.size() - 1;
    size_t i = (static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull >> 32) & mask;
    while (byId_[i].used && byId_[i].id != id) i = (i + 1) & mask;
    return &byId_[i];
}

Variable* Calpack::FindId(int32_t id) {
    // The index holds the map's own variables until its structure changes.
    if (indexed_ != variables.version()) Reindex();
    const IdSlot* slot = IdAt(id);
    if (!slot->used) return nullptr;
    if (slot->v->id == id) return slot->v;
    // A stale entry (a variable replaced or its id changed in place): once more from scratch.
    Reindex();
    slot = IdAt(id);
    return slot->used && slot->v->id == id ? slot->v : nullptr;
}

Variable& Calpack::Add(Variable v) {
    if (v.id == 0) {
        int32_t next = 1000;
        for (const auto& [n, x] : variables)
            if (n != v.name) next = std::max(next, x.id + 1);
        v.id = next;
    }
    const std::string n = v.name;
    const int32_t id = v.id;
    const bool whole = indexed_ == variables.version();
    Variable& slot = variables[n];
    slot = std::move(v);
    if (whole) {  // the index stays whole
        indexed_ = variables.version();
        IdSlot* at = IdAt(id);
        if (!at->used) ++ids_;
        *at = {id, true, &slot};
        if (2 * ids_ > byId_.size()) Reindex();  // room for as many again
    }
    return slot;
}

Variable& Calpack::Set(const std::string& name, const json& fields) {
    if (!fields.is_object()) throw std::runtime_error("set " + name + ": an object of variable fields is expected");
    json merged = json::object();
    if (const Variable* v = Find(name)) merged = v->ToJson();
    static const char* values[] = {"int", "words", "table", "dwords", "text", "list"};
    bool newValue = false;
    for (const char* k : values) newValue |= fields.contains(k);
    if (newValue)
        for (const char* k : values) merged.erase(k);
    merged.update(fields);
    Variable nv = Variable::FromJson(name, merged);
    // The Calpack must stay loadable: one id, one variable.
    if (nv.id != 0)
        if (Variable* other = FindId(nv.id); other && other->name != name)
            throw std::runtime_error("set " + name + ": id " + std::to_string(nv.id) + " is already the id of " +
                                     other->name);
    return Add(std::move(nv));
}

std::map<std::string, Value> Calpack::Values() const {
    std::map<std::string, Value> m;
    for (const auto& [n, v] : variables) m[n] = v.value;
    return m;
}

// ---------------------------------------------------------------------------
// Faults and acts

Fault Fault::Error(int32_t code, std::string name, int32_t ret, int nth) {
    Fault f;
    f.code = code;
    f.name = std::move(name);
    f.ret = ret;
    f.nth = nth;
    return f;
}

Fault Fault::Ill(int32_t code, std::string name, Shape s, int nth) {
    Fault f;
    f.code = code;
    f.name = std::move(name);
    f.shape = s;
    f.nth = nth;
    return f;
}

Fault Fault::FromJson(const json& j) {
    const std::string w = "fault";
    if (!j.is_object()) Bad(w, "an object is expected");
    Keys(j, w, {"code", "name", "nth", "return", "shape", "answer"});
    Fault f;
    if (j.contains("code")) {
        if (j["code"].is_string() && j["code"].get<std::string>() == "any") {
            f.code = kAnyCode;
        } else {
            auto c = j["code"].is_string() ? ParseCode(j["code"].get<std::string>())
                                           : std::optional<int32_t>(I32(j["code"], w + ".code"));
            if (!c) Bad(w, "unknown service code " + j["code"].dump());
            f.code = *c;
        }
    }
    if (j.contains("name")) f.name = Str(j["name"], w + ".name");
    if (j.contains("nth")) {
        const int64_t n = Num(j["nth"], w + ".nth");
        if (n < 0 || n > INT32_MAX) Bad(w + ".nth", "a count from 0 is expected");
        f.nth = static_cast<int>(n);
    }
    if (j.contains("return")) f.ret = I32(j["return"], w + ".return");
    if (j.contains("shape")) {
        std::string s = Str(j["shape"], w + ".shape");
        if (s == "wrong-count") f.shape = Shape::WrongCount;
        else if (s == "missing-nul") f.shape = Shape::MissingNul;
        else if (s == "odd-table") f.shape = Shape::OddTable;
        else if (s == "no-buffer") f.shape = Shape::NoBuffer;
        else if (s != "none") Bad(w + ".shape", "unknown shape \"" + s + "\"");
    }
    if (j.contains("answer")) f.answer = Answer::FromJson(j["answer"]);
    return f;
}

Act Act::FromJson(const json& j) {
    const std::string w = "act";
    if (!j.is_object() || !j.contains("act")) Bad(w, "an object with \"act\" is expected");
    const std::string k = Str(j["act"], w);
    Act a;
    auto id = [&] { a.control = I32(j.value("id", json(0)), w + ".id"); };
    if (k == "text") {
        a.kind = SetText, id();
        a.text = Widen(Str(j.value("text", json("")), w + ".text"));
    } else if (k == "check") {
        a.kind = Check, id();
        a.value = I32(j.value("state", json(1)), w + ".state");
    } else if (k == "select") {
        a.kind = Select, id();
        a.value = I32(j.value("index", json(0)), w + ".index");
    } else if (k == "pos") {
        a.kind = SetPos, id();
        a.value = I32(j.value("pos", json(0)), w + ".pos");
    } else if (k == "click") {
        a.kind = Click, id();
    } else if (k == "help") {
        a.kind = Help, id();
        a.x = I32(j.value("x", json(0)), w + ".x");
        a.y = I32(j.value("y", json(0)), w + ".y");
    } else if (k == "notify") {
        a.kind = Notify, id();
        a.value = I32(j.value("code", json(0)), w + ".code");
    } else if (k == "scroll") {
        a.kind = Scroll, id();
    } else if (k == "spin") {
        a.kind = Spin, id();
        a.value = I32(j.value("delta", json(-1)), w + ".delta");
        a.count = I32(j.value("count", json(1)), w + ".count");
        if (a.count < 1 || a.count > 100000) Bad(w + ".count", "1 to 100000 presses are expected");
    } else if (k == "focus") {
        a.kind = Focus, id();
    } else if (k == "cell" || k == "dblclick") {
        a.kind = Cell, id();
        a.twice = k == "dblclick";
        a.row = I32(j.value("row", json(0)), w + ".row");
        a.column = I32(j.value("column", json(0)), w + ".column");
        for (const char* key : {"ctrl", "shift"}) {
            if (!j.contains(key)) continue;
            if (!j[key].is_boolean()) Bad(w + "." + key, "true or false is expected");
            if (j[key].get<bool>()) a.keys |= std::string(key) == "ctrl" ? calvane::ui::kKeyControl : calvane::ui::kKeyShift;
        }
    } else if (k == "size") {
        a.kind = Size;
        a.x = I32(j.value("width", json(0)), w + ".width");
        a.y = I32(j.value("height", json(0)), w + ".height");
    } else if (k == "vscroll") {
        a.kind = ScrollBar;
        static const std::pair<const char*, int> codes[] = {
            {"lineup", 0}, {"linedown", 1}, {"pageup", 2}, {"pagedown", 3}, {"thumbposition", 4}, {"thumbtrack", 5}};
        const std::string code = Str(j.value("code", json("linedown")), w + ".code");
        a.value = -1;
        for (const auto& [name, value] : codes)
            if (code == name) a.value = value;
        if (a.value < 0) Bad(w + ".code", "unknown scroll code \"" + code + "\"");
        a.x = I32(j.value("pos", json(0)), w + ".pos");
    } else if (k == "drag") {
        a.kind = Drag, id();
        a.row = I32(j.value("row", json(0)), w + ".row");
        a.toRow = I32(j.value("to", json(0)), w + ".to");
        if (j.contains("escape")) {
            if (!j["escape"].is_boolean()) Bad(w + ".escape", "true or false is expected");
            a.escape = j["escape"].get<bool>();
        }
    } else if (k == "call" || k == "export") {
        a.kind = k == "call" ? Call : Export;
        if (k == "call") a.verb = Str(j.value("verb", json("")), w + ".verb");
        else a.exportName = Str(j.value("export", json("")), w + ".export");
        if (j.contains("index")) a.index = static_cast<uint32_t>(I32(j["index"], w + ".index"));
        a.name = Str(j.value("name", json("")), w + ".name");
    } else if (k == "clock") {
        a.kind = Clock;
        a.value = I32(j.value("ms", json(0)), w + ".ms");
    } else if (k == "set") {
        a.kind = SetVar;
        a.name = Str(j.value("var", json("")), w + ".var");
        if (a.name.empty()) Bad(w + ".var", "the variable's name is expected");
        if (j.contains("index")) a.index = static_cast<uint32_t>(I32(j["index"], w + ".index"));
        if (j.contains("notice")) {
            const json& n = j["notice"];
            if (n.is_boolean()) a.notice = n.get<bool>();
            else if (n.is_string() && !n.get<std::string>().empty()) a.notice = true, a.noticeExport = n.get<std::string>();
            else Bad(w + ".notice", "true, false or an export name is expected");
        }
        a.fields = j;
        for (const char* key : {"act", "var", "index", "notice"}) a.fields.erase(key);
        (void)Variable::FromJson(a.name, a.fields);  // its fields are checked now, not when played
    } else {
        Bad(w, "unknown act \"" + k + "\"");
    }
    return a;
}

DialogScript DialogScript::FromJson(const json& j) {
    if (!j.is_object()) Bad("dialog", "an object is expected");
    DialogScript d;
    if (j.contains("template")) d.templateId = I32(j["template"], "dialog.template");
    if (j.contains("acts")) {
        if (!j["acts"].is_array()) Bad("dialog.acts", "a list is expected");
        for (const auto& a : j["acts"]) d.acts.push_back(Act::FromJson(a));
    }
    return d;
}

}  // namespace calbench
