// The host's side of every service code.
#include <calbench/bench.h>

#include "internal.h"
#include "tracker.h"

#include <algorithm>
#include <cstring>

using namespace calvane;

namespace calbench {

using detail::Kind;
using detail::SplitList;
using detail::Summary;

struct Bench::Reply {
    int32_t ret = 0;
    bool keep = false;  // the record is left as sent
    Kind kind = Kind::None;
    int32_t count = 0;
    bool buffer = false;
    std::vector<uint8_t> bytes;
};

namespace {

void PutLE(std::vector<uint8_t>& b, uint32_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

int32_t ReadI32(const void* p, size_t off = 0) {
    int32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(p) + off, 4);
    return v;
}

bool Printable(const uint8_t* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0 && b[i] < 0x20 && b[i] != '\n' && b[i] != '\r' && b[i] != '\t') return false;
    return true;
}

// The kind of the block a plug-in sends with a code, for its summary.
Kind SentKind(int32_t code, const Variable* v) {
    switch (code) {
        case HOST_WRITE_VAR_LABEL: return Kind::Text;
        case HOST_WRITE_VAR_TITLES:
        case HOST_WRITE_VAR_HELP:
        case HOST_WRITE_VAR_TEXTS:
        case HOST_WRITE_VAR_TEXTS2: return Kind::List;
        case HOST_ADD_DLG_LINK: return Kind::Pair;
        case HOST_FORMAT_VALUE: return Kind::Ints;
        case HOST_WRITE_VAR_DATA:
            if (!v) return Kind::None;
            switch (v->value.type) {
                case ValueType::Text: return Kind::Text;
                case ValueType::List: return Kind::List;
                case ValueType::Words: return Kind::Words;
                case ValueType::Dwords: return Kind::Dwords;
                default: return Kind::None;
            }
        default: return Kind::None;
    }
}

// Makes a fitting answer unfit: integer or pair with count 4, a block with
// one byte more ('X': no final NUL, odd size, size word disagreeing).
void Break(Kind kind, Shape shape, int32_t& count, bool& buffer, std::vector<uint8_t>& bytes) {
    if (shape == Shape::NoBuffer) {
        buffer = false;
        bytes.clear();
        return;
    }
    if (kind == Kind::Int || kind == Kind::Pair) {
        bytes.resize(4);
        count = 4;
        return;
    }
    if (shape == Shape::MissingNul && !bytes.empty() && bytes.back() == 0) {
        bytes.pop_back();
        if (bytes.empty()) bytes.push_back('X');
    } else {
        bytes.push_back('X');
    }
    count = static_cast<int32_t>(bytes.size());
}

}  // namespace

int32_t Bench::Service(int32_t handle, int32_t code, const char* cname, ActionResult* rec) {
    const std::string name = cname ? cname : "";
    if (!haveBefore_) {
        before_ = calpack_.Values();
        haveBefore_ = true;
    }
    ServiceCall call;
    call.index = ++callCount_;
    call.handle = handle;
    call.code = code;
    call.name = name;
    if (!rec) {
        call.ret = HOST_ERR_INTERNAL;
        call.sent = call.answer = "null";
        if (keep_) {
            calls_.push_back(call);
        } else {
            ++callCounts_[{code, name}];
            if (recentCalls_.empty()) recentBase_ = call.index;
            recentCalls_.emplace_back(code, name);
        }
        Line("call " + std::to_string(handle) + " " + CodeName(code) + " " + Quote(name) + " null -> -1 null");
        return HOST_ERR_INTERNAL;
    }
    const ActionResult sent = *rec;
    Variable* var = calpack_.Find(name);
    // With a trace the line is written now; otherwise, when records are
    // kept, from a copy of the records when it is first read.
    const bool now = trace_ != nullptr, later = keep_ && !now;
    const Kind sentKind = now || later ? SentKind(code, var) : Kind::None;
    if (now) call.sent = Summary(sent.count, sent.buffer, sentKind);
    Unwritten u;
    if (later) {
        u.sentCount = sent.count;
        u.sentBuffer = sent.buffer != nullptr;
        u.sentKind = static_cast<unsigned char>(sentKind);
        if (const size_t n = sent.count == -1 ? 4 : sent.count > 0 ? static_cast<size_t>(sent.count) : 0; n && sent.buffer)
            u.bytes.assign(static_cast<const char*>(sent.buffer), n);
        u.sentSize = u.bytes.size();
    }

    // The end of an action counts whatever the host answers: the plug-in has sent it.
    if (code == HOST_ACTION_DONE) {
        actionsDone_.emplace_back(handle, name);
        // During a reset export that ended an action of that handle and name,
        // the plug-in's first end of it is that same end. Otherwise the first
        // open action of that handle and name ends; without one the latest of
        // them ends once more (or one never started is recorded).
        auto& mine = actionsByKey_[{handle, name}];
        size_t* open = nullptr;
        for (size_t& i : mine)
            if (!actions_[i].verb.empty() && actions_[i].ends == 0) {
                open = &i;
                break;
            }
        auto inReset = std::find_if(resetting_.rbegin(), resetting_.rend(), [&](size_t i) {
            const ActionRecord& a = actions_[i];
            return a.index == handle && a.name == name && !a.doneInReset;
        });
        if (inReset != resetting_.rend()) {
            actions_[*inReset].doneInReset = true;
        } else if (open) {
            ++actions_[*open].ends;
            actions_[*open].endedBy = ActionRecord::End::Plugin;
        } else if (!mine.empty()) {
            ++actions_[mine.back()].ends;
        } else {
            mine.push_back(actions_.size());
            ActionRecord a;
            a.index = handle;
            a.name = name;
            a.ends = 1;
            a.endedBy = ActionRecord::End::Plugin;
            actions_.push_back(std::move(a));
        }
    }

    Fault* fired = nullptr;
    for (auto& f : faults_) {
        if ((f.code == kAnyCode || f.code == code) && (f.name.empty() || f.name == name)) {
            ++f.seen;
            if (!fired && (f.nth == 0 || f.seen == f.nth)) fired = &f;
        }
    }
    const Answer* over = nullptr;
    if (var)
        if (auto it = var->answers.find(code); it != var->answers.end()) over = &it->second;
    if (!over)
        if (auto it = calpack_.answers.find(code); it != calpack_.answers.end()) over = &it->second;
    const Answer* forced = fired && fired->answer ? &*fired->answer : over;
    const bool forcedIsFault = fired && fired->answer;

    auto useAnswer = [](Reply& r, const Answer& a) {
        r.ret = a.ret;
        r.keep = !a.replace;
        r.count = a.count;
        r.buffer = a.buffer;
        r.bytes = a.bytes;
    };

    Reply r;
    if (fired && fired->ret != 0) {
        r.ret = fired->ret;
        r.keep = true;
        call.fault = true;
    } else if (forced && forced->ret != 0) {
        useAnswer(r, *forced);
        call.fault = forcedIsFault;
    } else {
        Reply_(handle, code, name, var, sent, r);
        call.answered = r.ret == 0 && r.buffer;
        // An override answers whatever the model would have said.
        if (forced) {
            Kind k = r.kind;
            useAnswer(r, *forced);
            r.kind = k;
            call.fault = forcedIsFault;
        } else if (r.ret == 0 && fired && fired->shape != Shape::None && r.buffer) {
            Break(r.kind, fired->shape, r.count, r.buffer, r.bytes);
            call.fault = true;
        }
    }

    if (r.keep) {
        if (r.ret != 0 && sent.buffer) track::Add(sent.buffer, track::Role::Returned, call.index);
    } else {
        if (sent.buffer) track::Add(sent.buffer, track::Role::Taken, call.index);
        void* buf = nullptr;
        if (r.buffer) {
            // A count beyond the bytes (an answer made unfit on purpose) still
            // gets a block of that size, zero-filled: the plug-in may trust it.
            const size_t size = std::max<size_t>({r.bytes.size(), r.count > 0 ? static_cast<size_t>(r.count) : 0,
                                                  r.count == -1 ? size_t{4} : 0, 1});
            buf = ::operator new(size);
            std::memset(buf, 0, size);
            if (!r.bytes.empty()) std::memcpy(buf, r.bytes.data(), r.bytes.size());
            track::Add(buf, track::Role::Answer, call.index);
        }
        rec->count = r.count;
        rec->buffer = buf;
    }
    call.ret = r.ret;
    if (now) {
        call.answer = Summary(rec->count, rec->buffer, r.kind);
        Line("call " + std::to_string(handle) + " " + CodeName(code) + " " + Quote(name) + " " + call.sent + " -> " +
             std::to_string(r.ret) + " " + call.answer + (call.fault ? " fault" : ""));
    } else if (later) {
        u.answerCount = rec->count;
        u.answerBuffer = rec->buffer != nullptr;
        u.answerKind = static_cast<unsigned char>(r.kind);
        if (const size_t n = rec->count == -1 ? 4 : rec->count > 0 ? static_cast<size_t>(rec->count) : 0; n && rec->buffer)
            u.bytes.append(static_cast<const char*>(rec->buffer), n);
        u.line = transcript_.size();
        u.call = calls_.size();
        transcript_.emplace_back();
        unwritten_.push_back(std::move(u));
    }
    const bool fault = call.fault;
    const int index = call.index;
    if (keep_) {
        calls_.push_back(std::move(call));
    } else {
        ++callCounts_[{code, name}];
        if (recentCalls_.empty()) recentBase_ = index;
        recentCalls_.emplace_back(code, name);
    }

    if (code == HOST_WRITE_VAR_DATA && r.ret == 0 && !fault && echo_ != Echo::Off && lib_) {
        if (echo_ == Echo::Inside) {
            const std::string ex = EchoExport(name);
            const std::string shown = ex == "VAL" + info_.middle ? std::string("VAL") : ex;
            Line("echo " + shown + " " + std::to_string(handle) + " " + Quote(name));
            if (!Invoke(ex, static_cast<uint32_t>(handle), name)) ScriptError("echo: no export " + ex);
            Line("echo end " + shown + " " + std::to_string(handle) + " " + Quote(name));
        } else {
            pendingEchoes_.emplace_back(depth_, handle, name);
        }
    }
    return r.ret;
}

void Bench::Format() const {
    for (const Unwritten& u : unwritten_) {
        ServiceCall& c = calls_[u.call];
        const char* b = u.bytes.data();  // never null, also for a buffer of no bytes
        c.sent = Summary(u.sentCount, u.sentBuffer ? b : nullptr, static_cast<Kind>(u.sentKind));
        c.answer = Summary(u.answerCount, u.answerBuffer ? b + u.sentSize : nullptr, static_cast<Kind>(u.answerKind));
        transcript_[u.line] = "call " + std::to_string(c.handle) + " " + CodeName(c.code) + " " + Quote(c.name) + " " +
                              c.sent + " -> " + std::to_string(c.ret) + " " + c.answer + (c.fault ? " fault" : "");
    }
    unwritten_.clear();
}

uint32_t Bench::Intern(const std::string& s) {
    auto [it, fresh] = pooled_.try_emplace(s, static_cast<uint32_t>(pool_.size()));
    if (fresh) pool_.push_back(s);
    return it->second;
}

void Bench::Wrote(int32_t handle, int32_t code, const std::string& name, const std::string& what) {
    if (keep_) writes_.push_back({handle, code, name, what});
    else compactWrites_.push_back({handle, code, Intern(name), Intern(what)});
}

void Bench::ForEachWrite(const std::function<void(const WriteRecord&)>& fn) const {
    if (keep_) {
        for (const auto& w : writes_) fn(w);
        return;
    }
    WriteRecord w;
    for (const auto& c : compactWrites_) {
        w.handle = c.handle;
        w.code = c.code;
        w.name = pool_[c.name];
        w.what = pool_[c.what];
        fn(w);
    }
}

void Bench::Reply_(int32_t handle, int32_t code, const std::string& name, Variable* v, const ActionResult& sent,
                   Reply& r) {
    Machine& m = calpack_.machine;
    auto fail = [&](int32_t c) {
        r = Reply{};
        r.ret = c;
        r.keep = true;
    };
    auto none = [&] {
        r.kind = Kind::None;
        r.count = 0;
        r.buffer = false;
    };
    auto integer = [&](int32_t v) {
        r.kind = Kind::Int;
        r.count = -1;
        r.buffer = true;
        r.bytes.clear();
        PutLE(r.bytes, static_cast<uint32_t>(v), 4);
    };
    auto ints = [&](const std::vector<int32_t>& v, Kind k) {
        if (v.empty()) return fail(HOST_ERR_ACTION);
        r.kind = k;
        r.bytes.clear();
        for (int32_t x : v) PutLE(r.bytes, static_cast<uint32_t>(x), 4);
        r.count = static_cast<int32_t>(r.bytes.size());
        r.buffer = true;
    };
    auto text = [&](const std::string& s) {
        r.kind = Kind::Text;
        r.bytes.assign(s.begin(), s.end());
        r.bytes.push_back(0);
        r.count = static_cast<int32_t>(r.bytes.size());
        r.buffer = true;
    };
    auto list = [&](const std::vector<std::string>& l) {
        r.kind = Kind::List;
        r.bytes.clear();
        for (const auto& s : l) {
            r.bytes.insert(r.bytes.end(), s.begin(), s.end());
            r.bytes.push_back(0);
        }
        if (r.bytes.empty()) r.bytes.push_back(0);
        r.count = static_cast<int32_t>(r.bytes.size());
        r.buffer = true;
    };
    auto words = [&](const std::vector<uint16_t>& w) {
        if (w.empty()) return fail(HOST_ERR_ACTION);
        r.kind = Kind::Words;
        r.bytes.clear();
        for (uint16_t x : w) PutLE(r.bytes, x, 2);
        r.count = static_cast<int32_t>(r.bytes.size());
        r.buffer = true;
    };
    auto sentInt = [&](int32_t& v) {
        if (sent.count != -1 || !sent.buffer) {
            fail(HOST_ERR_DATA);
            return false;
        }
        v = ReadI32(sent.buffer);
        return true;
    };
    auto sentLines = [&](std::vector<std::string>& out) {
        const auto* b = static_cast<const uint8_t*>(sent.buffer);
        if (sent.count <= 0 || !b || b[sent.count - 1] != 0) {
            fail(HOST_ERR_DATA);
            return false;
        }
        out = SplitList(b, static_cast<size_t>(sent.count));
        return true;
    };
    auto wrote = [&](const std::string& what) { Wrote(handle, code, name, what); };
    auto needVar = [&] {
        if (!v) fail(HOST_ERR_ACTION);
        return v != nullptr;
    };
    int32_t x = 0;

    switch (code) {
        case HOST_GET_VERSION: return integer(m.hostVersion);
        case HOST_GET_LANGUAGE: return integer(m.language);
        case HOST_READ_HANDLE_STATE: {
            auto it = m.handleStates.find(handle);
            return integer(it != m.handleStates.end() ? it->second : m.handleState);
        }
        case HOST_QUERY_MODE: return integer(m.accessLevel);
        case HOST_READ_PACK_NAME: return text(m.packName);
        case HOST_READ_TEXT_1: return text(m.packFolder);
        case HOST_READ_CONNECTION: return integer(m.connected ? 1 : -1);
        case HOST_GET_MACHINE_NAME: return text(m.name);
        case HOST_READ_CLOCK:
            integer(m.clock);
            m.clock += m.clockStep;
            return;
        case HOST_REGISTER_PLUGIN:
            registered_.push_back(name);
            return none();
        case HOST_REFUSE_SAVE:
            ++refusedSaves_;
            return none();
        case HOST_READ_TEXT_20035: return integer(m.value20035);
        case HOST_READ_TEXT_20036: return ints(m.list20036, Kind::Ints);
        case HOST_LIST_VARIABLES: {
            std::vector<std::string> names;
            for (const auto& [n, var] : calpack_.variables) names.push_back(n);
            if (names.empty()) return fail(HOST_ERR_ACTION);
            return list(names);
        }
        case HOST_GET_CONSTANT: {
            auto it = calpack_.constants.find(name);
            if (it == calpack_.constants.end()) return fail(HOST_ERR_ACTION);
            return integer(it->second);
        }
        case HOST_READ_ACCESS_RIGHT: {
            auto it = calpack_.accessRights.find(name);
            if (it == calpack_.accessRights.end()) return fail(HOST_ERR_ACTION);
            return integer(it->second);
        }
        case HOST_QUERY_RECORD:
        case HOST_QUERY_RECORD_B: {
            auto& store = code == HOST_QUERY_RECORD ? calpack_.entries : calpack_.functions;
            auto it = store.find(name);
            if (it == store.end()) return fail(HOST_ERR_ACTION);
            return integer(it->second.known);
        }
        case HOST_SET_ENTRY_ATTR:
        case HOST_SET_ENTRY_ATTR_B: {
            auto& store = code == HOST_SET_ENTRY_ATTR ? calpack_.entries : calpack_.functions;
            auto it = store.find(name);
            if (it == store.end()) return fail(HOST_ERR_ACTION);
            if (!sentInt(x)) return;
            it->second.attribute = x;
            wrote("attribute " + std::to_string(x));
            return none();
        }
        case HOST_ACTION_DONE: return integer(0);
        case HOST_READ_VAR_TITLE_UPPER:
            if (!needVar()) return;
            return text(v->title ? *v->title : v->label);
        case HOST_READ_RELATED_NAME:
            if (!needVar()) return;
            if (v->related.empty()) return fail(HOST_ERR_ACTION);
            return text(v->related);
        case HOST_QUERY_RECORD_C: {
            auto it = calpack_.records.find(name);
            if (it == calpack_.records.end()) return fail(HOST_ERR_ACTION);
            return integer(it->second);
        }
        case HOST_QUERY_DLG_LINK: {
            // 0: the variable is linked to the dialog entry; -1: it is not.
            if (!sentInt(x)) return;
            auto s = calpack_.dlgLinks.find(name);
            const bool linked = s != calpack_.dlgLinks.end() && s->second.count(x) != 0;
            return integer(linked ? 0 : -1);
        }
        case HOST_ADD_DLG_LINK: {
            if (sent.count != 8 || !sent.buffer) return fail(HOST_ERR_DATA);
            int32_t id = ReadI32(sent.buffer, 0), value = ReadI32(sent.buffer, 4);
            calpack_.dlgLinks[name][id] = value;
            wrote("link " + std::to_string(id) + " = " + std::to_string(value));
            return none();
        }
        case HOST_REMOVE_DLG_LINK: {
            if (!sentInt(x)) return;
            auto s = calpack_.dlgLinks.find(name);
            if (s == calpack_.dlgLinks.end() || !s->second.erase(x)) return fail(HOST_ERR_ACTION);
            wrote("link " + std::to_string(x) + " removed");
            return none();
        }
        case HOST_GET_VAR_NAME: {
            if (!sentInt(x)) return;
            Variable* byId = calpack_.FindId(x);
            if (!byId) return fail(HOST_ERR_ACTION);
            return text(byId->name);
        }
        default: break;
    }

    // Variable services: the name is a variable of the Calpack.
    switch (code) {
        case HOST_VAR_EXISTS:
        case HOST_READ_VAR_KIND:
        case HOST_READ_VAR_FLAGS:
        case HOST_WRITE_VAR_INT:
        case HOST_READ_VAR_ATTR_A:
        case HOST_READ_VAR_ATTR_B:
        case HOST_READ_VAR_STATE:
        case HOST_SET_VAR_STATE:
        case HOST_READ_VAR_VALID:
        case HOST_READ_VAR_SYNC_A:
        case HOST_READ_VAR_SYNC_B:
        case HOST_READ_VAR_RANGE:
        case HOST_READ_VAR_27:
        case HOST_READ_VAR_28:
        case HOST_READ_VAR_ARRAY:
        case HOST_READ_VAR_31:
        case HOST_WRITE_VAR_DATA:
        case HOST_READ_VAR_ERROR_TEXT:
        case HOST_READ_VAR_ERROR_CODE:
        case HOST_WRITE_VAR_STATE:
        case HOST_FORMAT_VALUE:
        case HOST_READ_VAR_ATTR_39:
        case HOST_READ_VAR_ATTR_3A:
        case HOST_READ_VAR_STATE_B:
        case HOST_READ_VAR_LABEL:
        case HOST_READ_VAR_COMMENT:
        case HOST_WRITE_VAR_LABEL:
        case HOST_READ_VAR_LINK:
        case HOST_READ_VAR_CATEGORY:
        case HOST_TRIGGER_VAR:
        case HOST_READ_LINK_A:
        case HOST_SET_SCALE_X:
        case HOST_READ_LINK_B:
        case HOST_SET_SCALE_Y:
        case HOST_READ_LINK_C:
        case HOST_READ_LINK_66:
        case HOST_READ_LINK_D:
        case HOST_READ_LINK_E:
        case HOST_READ_VAR_TITLES:
        case HOST_READ_VAR_HELP:
        case HOST_WRITE_VAR_TITLES:
        case HOST_WRITE_VAR_HELP:
        case HOST_WRITE_VAR_TEXTS:
        case HOST_WRITE_VAR_TEXTS2:
        case HOST_RESET_VAR_TEXTS2:
            if (!needVar()) return;
            break;
        default: return fail(HOST_ERR_INTERNAL);  // unknown code
    }

    switch (code) {
        case HOST_VAR_EXISTS: return integer(v->id);
        case HOST_READ_VAR_KIND: return integer(v->kind);
        case HOST_READ_VAR_FLAGS: return integer(static_cast<int32_t>(v->flags));
        case HOST_WRITE_VAR_INT:
            if (!sentInt(x)) return;
            v->mark = x;
            if (v->value.type == ValueType::Int) v->value.integer = x;
            wrote("mark " + std::to_string(x));
            return none();
        case HOST_READ_VAR_ATTR_A: return integer(v->attrA);
        case HOST_READ_VAR_ATTR_B: return integer(v->attrB);
        case HOST_READ_VAR_STATE: return integer(v->state);
        case HOST_SET_VAR_STATE:
            if (!sentInt(x)) return;
            v->state = x;
            wrote("state " + std::to_string(x));
            return none();
        case HOST_READ_VAR_VALID: return integer(v->valid);
        case HOST_READ_VAR_SYNC_A: return integer(v->syncA);
        case HOST_READ_VAR_SYNC_B: return integer(v->syncB);
        case HOST_READ_VAR_RANGE:
            if (!v->range) return fail(HOST_ERR_ACTION);
            return ints({(*v->range)[0], (*v->range)[1]}, Kind::Pair);
        case HOST_READ_VAR_27: return integer(v->v27);
        case HOST_READ_VAR_28: return integer(v->v28);
        case HOST_READ_VAR_ARRAY:
            switch (v->value.type) {
                case ValueType::Int: return integer(v->value.integer);
                case ValueType::Words: return words(v->value.words);
                case ValueType::Dwords: {
                    std::vector<int32_t> d(v->value.dwords.begin(), v->value.dwords.end());
                    return ints(d, Kind::Dwords);
                }
                case ValueType::Text: return text(v->value.text);
                case ValueType::List: return list(v->value.list);
                case ValueType::None: return fail(HOST_ERR_ACTION);
            }
            return;
        case HOST_READ_VAR_31:
            if (!sentInt(x)) return;
            if (v->text31.empty()) return fail(HOST_ERR_ACTION);
            return text(v->text31);
        case HOST_WRITE_VAR_DATA: {
            Value nv = v->value;
            const auto* b = static_cast<const uint8_t*>(sent.buffer);
            const size_t n = sent.count > 0 ? static_cast<size_t>(sent.count) : 0;
            if (sent.count == -1) {
                if (!b || (v->value.type != ValueType::Int && v->value.type != ValueType::None))
                    return fail(HOST_ERR_DATA);
                nv = Value::Int(ReadI32(b));
            } else if (!b || n == 0) {
                return fail(HOST_ERR_DATA);
            } else {
                ValueType t = v->value.type;
                if (t == ValueType::None) t = b[n - 1] == 0 && Printable(b, n) ? ValueType::Text : ValueType::Words;
                switch (t) {
                    case ValueType::Words: {
                        if (n % 2 || static_cast<size_t>(b[0] | (b[1] << 8)) != n) return fail(HOST_ERR_DATA);
                        std::vector<uint16_t> w(n / 2);
                        for (size_t i = 0; i < w.size(); ++i)
                            w[i] = static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8));
                        nv = Value::Words(std::move(w));
                        break;
                    }
                    case ValueType::Dwords: {
                        if (n % 4 || static_cast<uint32_t>(ReadI32(b)) != n) return fail(HOST_ERR_DATA);
                        std::vector<uint32_t> d(n / 4);
                        for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint32_t>(ReadI32(b, 4 * i));
                        nv = Value::Dwords(std::move(d));
                        break;
                    }
                    case ValueType::Text:
                        if (b[n - 1] != 0) return fail(HOST_ERR_DATA);
                        nv = Value::Text(std::string(reinterpret_cast<const char*>(b)));
                        break;
                    case ValueType::List:
                        if (b[n - 1] != 0) return fail(HOST_ERR_DATA);
                        nv = Value::List(SplitList(b, n));
                        break;
                    case ValueType::Int:
                    case ValueType::None: return fail(HOST_ERR_DATA);
                }
            }
            v->value = std::move(nv);
            wrote(v->value.Summary());
            return none();
        }
        case HOST_READ_VAR_ERROR_TEXT: return text(v->errorText);
        case HOST_READ_VAR_ERROR_CODE: return integer(v->errorCode);
        case HOST_WRITE_VAR_STATE:
            if (!sentInt(x)) return;
            v->writtenState = x;
            wrote("written state " + std::to_string(x));
            return none();
        case HOST_FORMAT_VALUE: {
            if ((sent.count != 8 && sent.count != 12) || !sent.buffer) return fail(HOST_ERR_DATA);
            int32_t value = ReadI32(sent.buffer, 4);
            auto it = v->formats.find(std::to_string(value));
            return text(it != v->formats.end() ? it->second : std::to_string(value));
        }
        case HOST_READ_VAR_ATTR_39:
        case HOST_READ_VAR_ATTR_3A: return integer(0);
        case HOST_READ_VAR_STATE_B: return integer(v->stateB);
        case HOST_READ_VAR_LABEL: return text(v->label);
        case HOST_READ_VAR_COMMENT: return text(v->comment);
        case HOST_WRITE_VAR_LABEL: {
            const auto* b = static_cast<const uint8_t*>(sent.buffer);
            if (sent.count <= 0 || !b || b[sent.count - 1] != 0) return fail(HOST_ERR_DATA);
            v->label = std::string(reinterpret_cast<const char*>(b));
            wrote("label " + Quote(v->label));
            return none();
        }
        case HOST_READ_VAR_LINK: return integer(static_cast<int32_t>(v->link));
        case HOST_READ_VAR_CATEGORY: return integer(v->category);
        case HOST_TRIGGER_VAR:
            if (!sentInt(x)) return;
            triggered_.push_back(name);
            return none();
        case HOST_READ_LINK_A: return integer(v->links[0]);
        case HOST_READ_LINK_B: return integer(v->links[1]);
        case HOST_READ_LINK_C: return integer(v->links[2]);
        case HOST_READ_LINK_D: return integer(v->links[3]);
        case HOST_READ_LINK_E: return integer(v->links[4]);
        case HOST_SET_SCALE_X:
        case HOST_SET_SCALE_Y:
            if (!sentInt(x)) return;
            (code == HOST_SET_SCALE_X ? v->scaleX : v->scaleY) = x;
            wrote(std::string(code == HOST_SET_SCALE_X ? "scale X " : "scale Y ") + std::to_string(x));
            return none();
        case HOST_READ_LINK_66: return words(v->link66);
        case HOST_READ_VAR_TITLES: return list(v->titles);
        case HOST_READ_VAR_HELP: return list(v->help);
        case HOST_WRITE_VAR_TITLES:
        case HOST_WRITE_VAR_HELP:
        case HOST_WRITE_VAR_TEXTS:
        case HOST_WRITE_VAR_TEXTS2: {
            std::vector<std::string> lines;
            if (!sentLines(lines)) return;
            auto& dst = code == HOST_WRITE_VAR_TITLES ? v->titles
                        : code == HOST_WRITE_VAR_HELP ? v->help
                        : code == HOST_WRITE_VAR_TEXTS ? v->texts
                                                       : v->texts2;
            dst = lines;
            wrote(Value::List(lines).Summary());
            return none();
        }
        case HOST_RESET_VAR_TEXTS2:
            v->texts2.clear();
            wrote("texts2 reset");
            return none();
        default: return fail(HOST_ERR_INTERNAL);
    }
}

}  // namespace calbench
