// Child-process runs, the fault sweep and the conformance checks.
#include <calbench/bench.h>

#include "calvane/platform/resources.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <cwchar>
#include <filesystem>
#include <thread>

namespace calbench {

namespace {

// The child's side of a run: fn's result ("R" + text, or "E" + the
// exception's text) written to fd, then a quiet exit.
[[noreturn]] void RunInThisChild(const std::function<std::string()>& fn, int timeoutSeconds, int fd) {
    if (timeoutSeconds > 0) alarm(static_cast<unsigned>(timeoutSeconds));
    std::string out;
    try {
        out = "R" + fn();
    } catch (const std::exception& e) {
        out = std::string("E") + e.what();
    } catch (...) {
        out = "Eunknown exception";
    }
    const char* p = out.data();
    size_t left = out.size();
    while (left) {
        ssize_t n = write(fd, p, left);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    close(fd);
    std::fflush(nullptr);
    _exit(0);
}

// What a child's exit status and output say: its result, or the failure.
std::optional<std::string> ChildOutcome(int status, const std::string& data, std::string* error) {
    std::string err;
    if (WIFSIGNALED(status)) {
        int sig = WTERMSIG(status);
        err = sig == SIGALRM ? "timed out" : "crashed: signal " + std::to_string(sig) + " (" + strsignal(sig) + ")";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        err = "exited with status " + std::to_string(WEXITSTATUS(status));
    } else if (data.empty()) {
        err = "no result";
    } else if (data[0] == 'E') {
        err = "exception: " + data.substr(1);
    }
    if (!err.empty()) {
        if (error) *error = err;
        return std::nullopt;
    }
    return data.substr(1);
}

// How many sweep runs go at once: CALBENCH_SWEEP_JOBS, else a few of the
// machine's cores (each run is a child process of its own).
size_t SweepJobs() {
    if (const char* v = std::getenv("CALBENCH_SWEEP_JOBS")) {
        const long n = std::strtol(v, nullptr, 10);
        if (n >= 1) return static_cast<size_t>(n);
    }
    const unsigned hw = std::thread::hardware_concurrency();
    return std::clamp<size_t>(hw / 2, 1, 4);
}

// Runs each fn in a child process, up to `jobs` at once; the outcomes in
// the order of fns (a failure's text in errors[i]).
std::vector<std::optional<std::string>> InChildren(const std::vector<std::function<std::string()>>& fns,
                                                   int timeoutSeconds, size_t jobs, std::vector<std::string>& errors) {
    std::vector<std::optional<std::string>> results(fns.size());
    errors.assign(fns.size(), std::string());
    struct Running {
        pid_t pid;
        int fd;
        size_t job;
        std::string data;
    };
    std::vector<Running> running;
    size_t next = 0;
    const auto finish = [&](Running& r) {
        close(r.fd);
        int status = 0;
        while (waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
        }
        results[r.job] = ChildOutcome(status, r.data, &errors[r.job]);
    };
    while (next < fns.size() || !running.empty()) {
        while (next < fns.size() && running.size() < std::max<size_t>(jobs, 1)) {
            const size_t job = next++;
            int fds[2];
            if (pipe(fds) != 0) {
                errors[job] = std::string("pipe: ") + std::strerror(errno);
                continue;
            }
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid < 0) {
                close(fds[0]);
                close(fds[1]);
                errors[job] = std::string("fork: ") + std::strerror(errno);
                continue;
            }
            if (pid == 0) {
                close(fds[0]);
                // The other runs' pipes are not this child's.
                for (const auto& r : running) close(r.fd);
                RunInThisChild(fns[job], timeoutSeconds, fds[1]);
            }
            close(fds[1]);
            running.push_back({pid, fds[0], job, {}});
        }
        if (running.empty()) continue;
        std::vector<pollfd> polls;
        for (const auto& r : running) polls.push_back({r.fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            // Cannot wait on the pipes: finish the runs one by one.
            polls.clear();
            for (const auto& r : running) polls.push_back({r.fd, POLLIN, POLLIN});
        }
        std::vector<Running> still;
        for (size_t i = 0; i < running.size(); ++i) {
            Running& r = running[i];
            if ((polls[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                still.push_back(std::move(r));
                continue;
            }
            char buf[4096];
            ssize_t n = read(r.fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) {
                still.push_back(std::move(r));
                continue;
            }
            if (n > 0) {
                r.data.append(buf, static_cast<size_t>(n));
                still.push_back(std::move(r));
                continue;
            }
            finish(r);
        }
        running = std::move(still);
    }
    return results;
}

}  // namespace

std::optional<std::string> InChild(const std::function<std::string()>& fn, int timeoutSeconds, std::string* error) {
    int fds[2];
    if (pipe(fds) != 0) {
        if (error) *error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        if (error) *error = std::string("fork: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (pid == 0) {
        close(fds[0]);
        RunInThisChild(fn, timeoutSeconds, fds[1]);
    }
    close(fds[1]);
    std::string data;
    char buf[4096];
    for (;;) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return ChildOutcome(status, data, error);
}

namespace {

std::map<std::string, std::string> Summaries(const std::map<std::string, Value>& values) {
    std::map<std::string, std::string> out;
    for (const auto& [n, v] : values) out[n] = v.Summary();
    return out;
}

// Questions whose refusal (or unfit answer) is an answer the plug-in must act on (the variable
// is absent, has no data, the entry is unknown ...), not a failure of the
// host: a plug-in that then rewrites a variable whole takes another path on
// purpose. Such a run's rewrites are prescribed, not half-written.
bool IsStatusQuestion(const std::string& what) {
    static const char* const codes[] = {
        "HOST_VAR_EXISTS",       "HOST_READ_VAR_FLAGS",  "HOST_READ_VAR_VALID",   "HOST_READ_VAR_STATE",
        "HOST_READ_VAR_STATE_B", "HOST_READ_VAR_ATTR_A", "HOST_READ_VAR_ATTR_B",  "HOST_READ_VAR_SYNC_A",
        "HOST_READ_VAR_SYNC_B",  "HOST_QUERY_RECORD",    "HOST_QUERY_RECORD_B",   "HOST_QUERY_RECORD_C",
        "HOST_QUERY_DLG_LINK",   "HOST_GET_CONSTANT",    "HOST_READ_ACCESS_RIGHT", "HOST_READ_CONNECTION",
        "HOST_READ_HANDLE_STATE"};
    const std::string code = what.substr(0, what.find(' '));
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

std::vector<std::string> CheckRun(const Bench& b, const SweepOptions& o,
                                  const std::map<std::string, std::string>* intended, bool prescribed = false,
                                  std::vector<std::string>* rewrites = nullptr) {
    std::vector<std::string> out = b.audit();
    for (auto& p : b.ActionProblems(o.mayStayOpen)) out.push_back(p);
    if (intended) {
        auto before = Summaries(b.before());
        for (const auto& [n, v] : b.calpack().variables) {
            const std::string now = v.value.Summary();
            auto bi = before.find(n);
            auto ii = intended->find(n);
            bool asBefore = bi == before.end() || bi->second == now;
            bool asIntended = ii != intended->end() && ii->second == now;
            bool declared = false;
            if (auto e = o.expected.find(n); e != o.expected.end())
                for (const auto& x : e->second) declared |= x == "any" || x == now;
            if (asBefore || asIntended || declared) continue;
            if (prescribed && rewrites) rewrites->push_back("variable " + n + " rewritten: " + now);
            else out.push_back("variable " + n + " left half-written: " + now);
        }
    }
    return out;
}

}  // namespace

std::string SweepResult::Text() const {
    std::string s = "fault sweep: " + std::to_string(calls) + " calls, " + std::to_string(runs) + " runs, " +
                    std::to_string(failures.size()) + " failures\n";
    for (const auto& f : failures) s += "  " + f + "\n";
    for (const auto& p : prescribed) s += "  prescribed: " + p + "\n";
    return s;
}

SweepResult FaultSweep(const std::function<void(Bench&)>& scenario, SweepOptions o) {
    SweepResult res;
    std::string err;
    auto base = InChild(
        [&] {
            Bench b(o.calpack);
            scenario(b);
            json j;
            json calls = json::array();
            for (const auto& c : b.calls())
                calls.push_back({{"what", CodeName(c.code) + " " + Quote(c.name)}, {"answered", c.answered}});
            j["calls"] = calls;
            j["after"] = Summaries(b.calpack().Values());
            j["problems"] = CheckRun(b, o, nullptr);
            return j.dump();
        },
        o.timeoutSeconds, &err);
    if (!base) {
        res.failures.push_back("fault-free run: " + err);
        return res;
    }
    json j = json::parse(*base);
    for (const auto& p : j["problems"]) res.failures.push_back("fault-free run: " + p.get<std::string>());
    const auto intended = j["after"].get<std::map<std::string, std::string>>();
    const json& calls = j["calls"];
    res.calls = static_cast<int>(calls.size());
    // Every faulted run, in the order of the calls; they run side by side,
    // each in a child process of its own, and are reported in that order.
    struct Run {
        Fault fault;
        std::string desc;
        bool prescribed;
    };
    std::vector<Run> runs;
    for (int k = 1; k <= res.calls; ++k) {
        const json& c = calls[static_cast<size_t>(k - 1)];
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0 && !o.errors) continue;
            if (pass == 1 && (!o.shapes || !c["answered"].get<bool>())) continue;
            Fault f = pass == 0 ? Fault::Error(kAnyCode, "", o.errorCode, k)
                                : Fault::Ill(kAnyCode, "", Shape::WrongCount, k);
            std::string desc = "call " + std::to_string(k) + " " + c["what"].get<std::string>() +
                               (pass == 0 ? " failing with " + std::to_string(o.errorCode)
                                          : " with an ill-shaped answer");
            runs.push_back({std::move(f), std::move(desc), IsStatusQuestion(c["what"].get<std::string>())});
        }
    }
    std::vector<std::function<std::string()>> fns;
    for (const Run& run : runs)
        fns.push_back([&o, &scenario, &intended, &run] {
            Bench b(o.calpack);
            b.AddFault(run.fault);
            scenario(b);
            std::vector<std::string> rewrites;
            json r;
            r["problems"] = CheckRun(b, o, &intended, run.prescribed, &rewrites);
            r["rewrites"] = rewrites;
            return r.dump();
        });
    std::vector<std::string> errors;
    const auto outs = InChildren(fns, o.timeoutSeconds, SweepJobs(), errors);
    res.runs = static_cast<int>(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!outs[i]) {
            res.failures.push_back(runs[i].desc + ": " + errors[i]);
            continue;
        }
        const json r = json::parse(*outs[i]);
        for (const auto& p : r["problems"]) res.failures.push_back(runs[i].desc + ": " + p.get<std::string>());
        for (const auto& p : r["rewrites"]) res.prescribed.push_back(runs[i].desc + ": " + p.get<std::string>());
    }
    return res;
}

// ---------------------------------------------------------------------------
// Conformance checks

std::vector<std::string> ValidateChecks() {
    return {"handshake",
            "handshake refuses version 0x4FFFF",
            "handshake refuses a version answer of count 4",
            "handshake passes its context",
            "handshake language 1033",
            "handshake language 1031",
            "handshake language 1036",
            "slot bounds",
            "every action ended",
            "fault sweep",
            "french coverage"};
}

namespace {

// The placeholders of a text: printf conversions in their order, then the
// numbered inserts ("%1") sorted, then the count of line breaks.
std::vector<std::wstring> Placeholders(const std::wstring& t) {
    std::vector<std::wstring> printf, numbered;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != L'%') continue;
        size_t j = i + 1;
        if (j < t.size() && t[j] == L'%') {
            printf.push_back(L"%%");
            i = j;
            continue;
        }
        if (j < t.size() && t[j] >= L'1' && t[j] <= L'9') {
            size_t k = j;
            while (k < t.size() && std::iswdigit(t[k])) ++k;
            if (k == t.size() || (!std::iswalpha(t[k]) && t[k] != L'.')) {
                numbered.push_back(t.substr(i, k - i));
                i = k - 1;
                continue;
            }
        }
        while (j < t.size() && std::wcschr(L"-+ #0123456789.lhI", t[j])) ++j;
        if (j < t.size()) printf.push_back(t.substr(i, j - i + 1));
        i = j;
    }
    std::sort(numbered.begin(), numbered.end());
    printf.insert(printf.end(), numbered.begin(), numbered.end());
    printf.push_back(std::to_wstring(std::count(t.begin(), t.end(), L'\n')) + L" lines");
    return printf;
}

const calvane::platform::ResourceModule* ModuleOf(void* h) {
    if (!h) return nullptr;
    auto proc = reinterpret_cast<calvane::platform::ResourceProc>(dlsym(h, calvane::platform::kResourceSymbol));
    return proc ? proc() : nullptr;
}

const wchar_t* FindString(const calvane::platform::ResourceModule& m, uint32_t id) {
    for (size_t i = 0; i < m.stringCount; ++i)
        if (m.strings[i].id == id) return m.strings[i].text ? m.strings[i].text : L"";
    return nullptr;
}

std::string Narrow(const wchar_t* w) {
    std::string s;
    for (; w && *w; ++w) {
        if (*w == L'\n') s += "\\n";
        else s += *w >= 0x20 && *w < 0x80 ? static_cast<char>(*w) : '?';
    }
    return s;
}

}  // namespace

// Compares a plug-in's resources with its French library's: "missing ..."
// lines for what the French library lacks, "mismatch ..." lines for what it
// carries differently (placeholders, line breaks, the width of an
// eight-character value text, a template's controls). The cipher key of PlgCni
// (19000) stays in the plug-in's own table only.
std::vector<std::string> FrenchCoverage(const std::string& pluginPath, const std::string& frenchPath) {
    std::vector<std::string> out;
    void* he = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* hf = dlopen(frenchPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto* en = ModuleOf(he);
    const auto* fr = ModuleOf(hf);
    if (!en || !fr) {
        out.push_back(std::string("missing resources: ") + (!en ? pluginPath : frenchPath) + " has no " +
                      calvane::platform::kResourceSymbol);
    } else {
        const bool cipherKey = PluginInfo::ForPath(pluginPath).registered == "PLGCNI";
        for (size_t i = 0; i < en->stringCount; ++i) {
            const uint32_t id = en->strings[i].id;
            if (cipherKey && id == 19000) continue;
            const std::wstring e = en->strings[i].text ? en->strings[i].text : L"";
            const wchar_t* f = FindString(*fr, id);
            const std::string where = "string " + std::to_string(id);
            if (!f) {
                out.push_back("missing " + where);
                continue;
            }
            const std::wstring ft = f;
            if (Placeholders(e) != Placeholders(ft))
                out.push_back("mismatch " + where + ": placeholders or line breaks differ from \"" + Narrow(e.c_str()) +
                              "\"");
            // A value text (a formatter's answer) is eight characters wide and
            // upper-case; an eight-letter word such as "starting" is not one.
            const bool valueText =
                e.size() == 8 && std::none_of(e.begin(), e.end(), [](wchar_t ch) { return std::iswlower(ch); });
            if (valueText && ft.size() != 8)
                out.push_back("mismatch " + where + ": " + std::to_string(ft.size()) +
                              " characters, eight expected");
        }
        for (size_t i = 0; i < en->dialogCount; ++i) {
            const auto& d = en->dialogs[i];
            const std::string where = "template " + std::to_string(d.id);
            const calvane::platform::DialogTemplate* fd = nullptr;
            for (size_t j = 0; j < fr->dialogCount && !fd; ++j)
                if (fr->dialogs[j].id == d.id) fd = &fr->dialogs[j];
            if (!fd) {
                out.push_back("missing " + where);
                continue;
            }
            for (size_t c = 0; c < d.controlCount; ++c) {
                const auto& ec = d.controls[c];
                bool found = false;
                for (size_t k = 0; k < fd->controlCount && !found; ++k) {
                    const auto& fc = fd->controls[k];
                    found = fc.id == ec.id && std::wcscmp(fc.cls ? fc.cls : L"", ec.cls ? ec.cls : L"") == 0 &&
                            (ec.id != -1 || k == c);
                }
                if (!found)
                    out.push_back("mismatch " + where + ": control " + std::to_string(ec.id) + " (" + Narrow(ec.cls) +
                                  ") not in the French template");
            }
        }
    }
    if (hf) dlclose(hf);
    if (he) dlclose(he);
    return out;
}

bool IsResourceLibrary(const std::string& pluginPath) {
    std::string err;
    const PluginInfo info = PluginInfo::ForPath(pluginPath);
    auto r = InChild(
        [&]() -> std::string {
            void* h = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!h) return "0";
            const bool res = dlsym(h, "CALVANE_RESOURCES") && !dlsym(h, (info.registered + "100").c_str());
            dlclose(h);
            return res ? "1" : "0";
        },
        60, &err);
    return r && *r == "1";
}

std::vector<std::string> Validate(const std::string& pluginPath, const Calpack& calpack, int32_t index,
                                  const std::string& name, const std::vector<std::string>& only) {
    std::vector<std::string> out;
    const PluginInfo info = PluginInfo::ForPath(pluginPath);
    if (IsResourceLibrary(pluginPath)) {
        out.push_back("PASS resource library (CALVANE_RESOURCES, no handshake: not a plug-in)");
        return out;
    }
    auto wanted = [&](const std::string& title) {
        return only.empty() || std::find(only.begin(), only.end(), title) != only.end();
    };
    auto mayStayOpen = [info](const ActionRecord& a) { return a.verb == "RUN" || info.registered == "PNLDISP"; };
    auto check = [&](const std::string& title, const std::function<std::string(Bench&)>& body,
                     std::function<void(Calpack&)> setup = {}) {
        if (!wanted(title)) return;
        std::string err;
        auto r = InChild(
            [&] {
                Calpack c = calpack;
                if (setup) setup(c);
                Bench b(c);
                std::string e;
                if (!b.Load(pluginPath, &e)) return "cannot load: " + e;
                std::string reason = body(b);
                if (reason.empty()) {
                    auto a = b.audit();
                    if (!a.empty()) reason = a.front();
                }
                return reason;
            },
            60, &err);
        if (!r) out.push_back("FAIL " + title + ": " + err);
        else if (r->rfind("skip: ", 0) == 0) out.push_back("SKIP " + title + ": " + r->substr(6));
        else if (!r->empty()) out.push_back("FAIL " + title + ": " + *r);
        else out.push_back("PASS " + title);
    };
    auto answer = [](const HandshakeAnswer& a) {
        return "answered {" + std::to_string(a.count) + ", " + std::to_string(a.version) + ", " +
               std::to_string(a.language) + "}";
    };

    check("handshake", [&](Bench& b) -> std::string {
        auto a = b.Handshake();
        if (!a.called) return "no export " + info.registered + "100";
        if (!a.ok()) return answer(a);
        if (a.language != 1033) return answer(a) + ", language 1033 expected";
        if (b.registered().empty() || b.registered().front() != info.registered)
            return "did not register as " + info.registered;
        return "";
    });
    check(
        "handshake refuses version 0x4FFFF",
        [&](Bench& b) -> std::string {
            auto a = b.Handshake();
            if (!a.ok() || a.version != 0 || a.language != 0) return answer(a) + ", {8, 0, 0} expected";
            if (!b.registered().empty()) return "registered although the version was refused";
            return "";
        },
        [](Calpack& c) { c.answers[calvane::HOST_GET_VERSION] = Answer::Int(0x4FFFF); });
    check(
        "handshake refuses a version answer of count 4",
        [&](Bench& b) -> std::string {
            auto a = b.Handshake();
            if (!a.ok() || a.version != 0 || a.language != 0) return answer(a) + ", {8, 0, 0} expected";
            return "";
        },
        [](Calpack& c) {
            Answer a = Answer::Int(0x50000);
            a.count = 4;
            c.answers[calvane::HOST_GET_VERSION] = a;
        });
    check("handshake passes its context", [&](Bench& b) -> std::string {
        b.Handshake({-1, 7});
        for (const auto& c : b.calls())
            if (c.handle != 7) return CodeName(c.code) + " with handle " + std::to_string(c.handle) + ", 7 expected";
        return b.calls().empty() ? "no service call" : "";
    });
    const std::filesystem::path dir = std::filesystem::path(pluginPath).parent_path();
    const bool french = std::filesystem::exists((dir.empty() ? std::filesystem::path(".") : dir) / (info.stem + "FRA.so"));
    for (int lang : {1033, 1031, 1036}) {
        const int expect = lang == 1036 && !french ? 1033 : lang;
        check(
            "handshake language " + std::to_string(lang),
            [&, expect](Bench& b) -> std::string {
                auto a = b.Handshake();
                if (!a.ok() || a.language != expect)
                    return answer(a) + ", language " + std::to_string(expect) + " expected";
                return "";
            },
            [lang](Calpack& c) { c.machine.language = lang; });
    }
    check("slot bounds", [&](Bench& b) -> std::string {
        b.Handshake();
        const size_t before = b.calls().size();
        if (!b.HasExport(info.creatingVerb + info.middle)) return "skip: no export " + info.creatingVerb + info.middle;
        if (!b.Call(info.creatingVerb, 1024, name)) return "no export " + info.creatingVerb + info.middle;
        int ends = 0;
        for (size_t i = before; i < b.calls().size(); ++i) {
            const auto& c = b.calls()[i];
            if (c.code == calvane::HOST_ACTION_DONE && c.handle == 1024 && c.name == name) ++ends;
            else if (c.handle == 1024) return CodeName(c.code) + " for index 1024";
        }
        if (ends != 1) return "the action at index 1024 ended " + std::to_string(ends) + " times, once expected";
        return "";
    });
    check("every action ended", [&](Bench& b) -> std::string {
        b.Handshake();
        if (!b.HasExport(info.creatingVerb + info.middle)) return "skip: no export " + info.creatingVerb + info.middle;
        if (!b.Call(info.creatingVerb, static_cast<uint32_t>(index), name))
            return "no export " + info.creatingVerb + info.middle;
        const std::string edit = "CALBENCH_EDIT";
        if (info.creatingVerb != "DEB") b.Call("DEB", static_cast<uint32_t>(index), edit);
        b.Call("RST", static_cast<uint32_t>(index), info.creatingVerb == "DEB" ? name : edit);
        b.Call("CLS", static_cast<uint32_t>(index), name);
        auto p = b.ActionProblems(mayStayOpen);
        return p.empty() ? "" : p.front();
    });
    if (wanted("fault sweep")) {
        SweepOptions o;
        o.calpack = calpack;
        o.mayStayOpen = mayStayOpen;
        if (auto p = calpack.plugins.find(info.registered); p != calpack.plugins.end())
            for (const auto& [var, vals] : p->second.outcomes)
                for (const auto& v : vals) o.expected[var].push_back(v.type == ValueType::None ? "any" : v.Summary());
        auto r = FaultSweep(
            [&](Bench& b) {
                std::string e;
                if (!b.Load(pluginPath, &e)) throw std::runtime_error("cannot load: " + e);
                b.Handshake();
                b.Call(info.creatingVerb, static_cast<uint32_t>(index), name);
            },
            o);
        if (r.ok()) {
            out.push_back("PASS fault sweep (" + std::to_string(r.calls) + " calls, " + std::to_string(r.runs) +
                          " runs" +
                          (r.prescribed.empty() ? std::string()
                                                : ", " + std::to_string(r.prescribed.size()) + " prescribed rewrites") +
                          ")");
        } else {
            out.push_back("FAIL fault sweep: " + std::to_string(r.failures.size()) + " failures in " +
                          std::to_string(r.runs) + " runs");
            for (const auto& f : r.failures) out.push_back("  " + f);
        }
    }
    // Every text and template of the plug-in has its French counterpart, the
    // same in placeholders, line breaks, value-text width and controls.
    if (wanted("french coverage")) {
        const std::string title = "french coverage";
        const auto fra = (dir.empty() ? std::filesystem::path(".") : dir) / (info.stem + "FRA.so");
        std::vector<std::string> lines;
        std::string err;
        if (!french) {
            lines.push_back("missing library " + fra.string());
        } else {
            auto r = InChild(
                [&] {
                    std::string joined;
                    for (const auto& l : FrenchCoverage(pluginPath, fra.string())) joined += l + "\n";
                    return joined;
                },
                60, &err);
            if (!r) {
                lines.push_back("mismatch: " + err);
            } else {
                for (size_t at = 0; at < r->size();) {
                    const size_t nl = r->find('\n', at);
                    lines.push_back(r->substr(at, nl - at));
                    at = nl == std::string::npos ? r->size() : nl + 1;
                }
            }
        }
        if (lines.empty()) {
            out.push_back("PASS " + title);
        } else {
            out.push_back("FAIL " + title + ": " + std::to_string(lines.size()) + " problems");
            for (const auto& l : lines) out.push_back("  " + l);
        }
    }
    return out;
}

}  // namespace calbench
