// The Bench: plug-in loading, the UI driver, records, and the symbols a
// plug-in looks up in the host program (ACTIONDLL, CALVANE_UI_DRIVER).
#include <calbench/bench.h>

#include "internal.h"
#include "tracker.h"

#include <calbench/measure.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#define CALBENCH_EXPORT __attribute__((visibility("default")))

using namespace calvane;
namespace ui = calvane::ui;

namespace calbench {

namespace detail {

int32_t ReadI32(const void* p, size_t off = 0) {
    int32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(p) + off, 4);
    return v;
}

namespace {
void AppendNumber(std::string& o, long long v) {
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, v);
    o.append(b, r.ptr);
}
}  // namespace

// Built by appending (no stream): every service call's line has two.
std::string Summary(int32_t count, const void* buf, Kind hint) {
    std::string o;
    if (!buf) {
        if (count == 0) return "{0}";
        o = "{";
        AppendNumber(o, count);
        return o + ", null}";
    }
    if (count == -1) {
        o = "{-1, ";
        AppendNumber(o, ReadI32(buf));
        return o + "}";
    }
    if (count <= 0) {
        o = "{";
        AppendNumber(o, count);
        return o + ", ?}";
    }
    const auto* b = static_cast<const uint8_t*>(buf);
    const size_t n = static_cast<size_t>(count);
    const bool nulEnd = b[n - 1] == 0;
    size_t nuls = 0;
    bool printable = true;
    for (size_t i = 0; i < n; ++i) {
        if (b[i] == 0) ++nuls;
        else if (b[i] < 0x20 && b[i] != '\n' && b[i] != '\r' && b[i] != '\t') printable = false;
    }
    if (hint == Kind::None) {  // guess the kind of a sent block
        if (nulEnd && printable) hint = nuls == 1 ? Kind::Text : Kind::List;
        else if (n % 2 == 0) hint = Kind::Words;
        else hint = Kind::Bytes;
    }
    o.reserve(16 + 6 * n);
    o += '{';
    AppendNumber(o, count);
    o += ", ";
    // Tables are printed whole.
    if (hint == Kind::Text && nulEnd && nuls == 1) {
        o += Quote(std::string(reinterpret_cast<const char*>(b), n - 1));
    } else if ((hint == Kind::List || hint == Kind::Text) && nulEnd) {
        o += "list";
        for (const auto& s : SplitList(b, n)) o += ' ', o += Quote(s);
    } else if (hint == Kind::Words && n % 2 == 0) {
        o += "words";
        for (size_t i = 0; i < n / 2; ++i) o += ' ', AppendNumber(o, b[2 * i] | (b[2 * i + 1] << 8));
    } else if ((hint == Kind::Dwords || hint == Kind::Ints || hint == Kind::Pair) && n % 4 == 0) {
        o += hint == Kind::Pair ? "pair" : hint == Kind::Dwords ? "dwords" : "ints";
        for (size_t i = 0; i < n / 4; ++i) o += ' ', AppendNumber(o, ReadI32(b, 4 * i));
    } else {
        o += "bytes";
        static const char hex[] = "0123456789ABCDEF";
        for (size_t i = 0; i < n; ++i) o += ' ', o += hex[b[i] >> 4], o += hex[b[i] & 0xF];
    }
    o += '}';
    return o;
}

std::vector<std::string> SplitList(const uint8_t* b, size_t n) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < n; ++i)
        if (b[i] == 0) {
            out.emplace_back(reinterpret_cast<const char*>(b) + start, i - start);
            start = i + 1;
        }
    return out;
}

}  // namespace detail

using detail::Kind;
using detail::ReadI32;
using detail::Summary;

void AddHostNanoseconds(std::chrono::steady_clock::time_point start);

namespace {

Bench* g_current = nullptr;

std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Hex32(int32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%X", static_cast<uint32_t>(v));
    return b;
}

const char* BoxAnswerName(int a) {
    switch (a) {
        case 1: return "OK";
        case 2: return "CANCEL";
        case 3: return "ABORT";
        case 4: return "RETRY";
        case 5: return "IGNORE";
        case 6: return "YES";
        case 7: return "NO";
        default: return "?";
    }
}

std::vector<int> BoxButtons(unsigned type) {
    switch (type & 0xF) {
        case 1: return {ui::IDOK, ui::IDCANCEL};
        case 2: return {3, 4, 5};
        case 3: return {ui::IDYES, ui::IDNO, ui::IDCANCEL};
        case 4: return {ui::IDYES, ui::IDNO};
        case 5: return {4, ui::IDCANCEL};
        default: return {ui::IDOK};
    }
}

int DefaultButton(unsigned type) {
    auto b = BoxButtons(type);
    return b[std::min<size_t>((type >> 8) & 0xF, b.size() - 1)];
}

const char* BoxIcon(unsigned type) {
    switch (type & 0xF0) {
        case 0x10: return "stop";
        case 0x20: return "question";
        case 0x30: return "exclamation";
        case 0x40: return "information";
        default: return "none";
    }
}

const char* BoxButtonsName(unsigned type) {
    switch (type & 0xF) {
        case 1: return "okcancel";
        case 2: return "abortretryignore";
        case 3: return "yesnocancel";
        case 4: return "yesno";
        case 5: return "retrycancel";
        default: return "ok";
    }
}

std::string Rows(const std::vector<std::vector<std::wstring>>& rows) {
    std::string s = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) s += ", ";
        std::wstring r;
        for (size_t k = 0; k < rows[i].size(); ++k) r += (k ? L" | " : L"") + rows[i][k];
        s += Quote(r);
    }
    return s + "]";
}

std::string ControlLine(const ui::ControlInfo& c) {
    std::ostringstream o;
    o << "  control " << c.id << ' ' << Narrow(c.cls) << ' ' << Quote(c.text);
    if (!c.enabled) o << " disabled";
    if (!c.visible) o << " hidden";
    if (c.check) o << " check=" << c.check;
    if (!c.items.empty()) {
        o << " items=[";
        for (size_t i = 0; i < c.items.size(); ++i) o << (i ? ", " : "") << Quote(c.items[i]);
        o << "]";
    }
    if (c.selection != -1) o << " sel=" << c.selection;
    // Only the controls that have a position show their range.
    const bool ranged = c.cls == L"msctls_trackbar32" || c.cls == L"msctls_updown32" || c.cls == L"msctls_progress32";
    if (ranged) o << " range=" << c.rangeMin << ".." << c.rangeMax << " pos=" << c.pos;
    if (!c.columns.empty()) {  // list views: the column titles
        o << " columns=[";
        for (size_t i = 0; i < c.columns.size(); ++i) o << (i ? ", " : "") << Quote(c.columns[i]);
        o << "]";
    }
    if (!c.rows.empty()) o << " rows=" << Rows(c.rows);
    if (c.selectedRows.size() > 1) {
        o << " selected=";
        for (size_t i = 0; i < c.selectedRows.size(); ++i) o << (i ? "," : "") << c.selectedRows[i];
    }
    if (!c.colours.empty()) {  // the cells drawn in other than the default colours
        o << " colours=[";
        for (size_t i = 0; i < c.colours.size(); ++i) {
            const auto& k = c.colours[i];
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s%d,%d #%02X%02X%02X/#%02X%02X%02X", i ? " " : "", k.row, k.column,
                          k.text & 0xFF, (k.text >> 8) & 0xFF, (k.text >> 16) & 0xFF, k.back & 0xFF,
                          (k.back >> 8) & 0xFF, (k.back >> 16) & 0xFF);
            o << buf;
        }
        o << "]";
    }
    if (c.image != 0) o << " image=" << c.image;
    return o.str();
}

// The driver the plug-ins find: forwards to the current bench; without one,
// boxes take their default button and dialogs end with Cancel.
class HostDriver final : public ui::Driver {
public:
    int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override {
        return g_current ? g_current->OnMessageBox(text, caption, type) : DefaultButton(type);
    }
    void RunModal(ui::Window& dlg) override {
        if (g_current) g_current->OnRunModal(dlg);
        else if (!dlg.Ended()) dlg.Click(ui::IDCANCEL);
    }
    void OnWindowEvent(ui::Window& w, ui::WindowEvent ev) override {
        if (g_current) g_current->OnWindowEvent(w, ev);
    }
    void HelpPopup(const std::wstring& text, int x, int y) override {
        if (g_current) g_current->OnHelpPopup(text, x, y);
    }
    bool FileDialog(bool open, const std::wstring& defExt, const std::wstring& fileName,
                    const std::wstring& filter, std::wstring& path) override {
        ui::FileRequest r;
        r.open = open, r.defExt = defExt, r.fileName = fileName, r.filter = filter;
        return g_current && g_current->OnFileDialog(r, path);
    }
    bool FileDialogFor(const ui::FileRequest& request, std::wstring& path) override {
        return g_current && g_current->OnFileDialog(request, path);
    }
    bool ShellOpen(const std::wstring& verb, const std::wstring& target) override {
        if (g_current) g_current->OnShellOpen(verb, target);
        return true;
    }
    void Beep(unsigned type) override {
        if (g_current) g_current->OnBeep(type);
    }
};

HostDriver g_driver;

}  // namespace

// ---------------------------------------------------------------------------
// PluginInfo

PluginInfo PluginInfo::ForPath(const std::string& path, const std::string& areaOverride) {
    static const std::map<std::string, std::string> areas = {
        {"PLGSEN", "SEN"}, {"PLGPIL", "PIL"}, {"PLGCMD", "CMD"}, {"PLGCAL", "CAL"}, {"PLGGEA", "GEA"},
        {"PLGPID", "PID"}, {"VRXEMG", "EMG"}, {"PLGEMG", "EMG"}, {"PLGTUR", "TUR"}, {"PLGMDS", "MDS"},
        {"PLGFFL", "FFL"}, {"PLGDBF", "DBF"}, {"ETAPNL", "ETA"}, {"PLGCMP", "CMP"}, {"PLGCNI", "CNI"},
        {"PLGTMO", "TMO"}, {"PLGCOU", "COU"}, {"PLGRGN", "RGN"}, {"PNLDISP", "ENGSTA"}, {"PLGLIM", "LIM"},
        {"PLGTST", "TST"}};
    PluginInfo p;
    std::string file = path.substr(path.find_last_of('/') + 1);
    p.stem = file.substr(0, file.find_last_of('.'));
    p.registered = Upper(p.stem);
    auto it = areas.find(p.registered);
    p.area = !areaOverride.empty() ? Upper(areaOverride)
             : it != areas.end()   ? it->second
                                   : Upper(p.stem.size() > 3 ? p.stem.substr(p.stem.size() - 3) : p.stem);
    // The engine-state texts export DEBENGSTA, VALENGSTA, RSTENGSTA.
    p.middle = p.registered == "PNLDISP" && areaOverride.empty() ? p.area : "SET" + p.area;
    p.creatingVerb = (p.registered == "PNLDISP" || p.registered == "ETAPNL") ? "DEB" : "RUN";
    return p;
}

// ---------------------------------------------------------------------------
// Bench

Bench::Bench(Calpack calpack) : calpack_(std::move(calpack)) {
    previous_ = g_current;
    g_current = this;
}

Bench::~Bench() {
    Unload();
    track::Reset();
    g_current = previous_;
}

Bench* Bench::Current() { return g_current; }

ui::Driver& Bench::driver() { return g_driver; }

void Bench::Line(const std::string& s) {
    if (keep_) transcript_.push_back(s);
    if (trace_) *trace_ << s << '\n' << std::flush;
}

void Bench::Note(const std::string& line) { Line(line); }

std::string Bench::TranscriptText() const {
    Format();
    std::string s;
    for (const auto& l : transcript_) s += l + "\n";
    return s;
}

bool Bench::Load(const std::string& path, std::string* error) {
    Unload();
    std::string areaOverride;
    {
        PluginInfo probe = PluginInfo::ForPath(path);
        if (auto it = calpack_.plugins.find(probe.registered); it != calpack_.plugins.end())
            areaOverride = it->second.area;
    }
    info_ = PluginInfo::ForPath(path, areaOverride);
    Line("load " + info_.stem);
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        std::string msg = dlerror();
        Line("load failed " + Quote(msg));
        if (error) *error = msg;
        return false;
    }
    lib_ = h;
    libPath_ = path;
    return true;
}

void Bench::Unload() {
    if (!lib_) return;
    Line("unload " + info_.stem);
    ++depth_;
    dlclose(lib_);
    --depth_;
    lib_ = nullptr;
}

bool Bench::HasExport(const std::string& name) const { return lib_ && dlsym(lib_, name.c_str()); }

HandshakeAnswer Bench::Handshake(HandshakeOptions options) {
    HandshakeAnswer a;
    const std::string name = info_.registered + "100";
    auto fn = lib_ ? reinterpret_cast<void (*)(ActionResult*)>(dlsym(lib_, name.c_str())) : nullptr;
    if (!fn) {
        Line("missing " + name);
        return a;
    }
    a.called = true;
    void* mine = nullptr;
    if (options.count == -1) {
        mine = ::operator new(4);
        std::memcpy(mine, &options.context, 4);
    } else if (options.count > 0) {
        mine = ::operator new(static_cast<size_t>(options.count));
        std::memset(mine, 0, static_cast<size_t>(options.count));
    }
    ActionResult r{options.count, mine};
    Line("export " + name + " " + Summary(r.count, r.buffer, Kind::Int));
    track::Add(mine, track::Role::HostOwned, 0);
    if (keep_) exports_.push_back({name, 0, "", depth_ + 1});
    ++depth_;
    fn(&r);
    --depth_;
    a.count = r.count;
    a.buffer = r.buffer && r.buffer != mine;
    if (a.buffer && a.count == 8) {
        a.version = ReadI32(r.buffer, 0);
        a.language = ReadI32(r.buffer, 4);
    }
    std::ostringstream o;
    o << "answer " << name << " {" << a.count;
    if (a.buffer && a.count == 8) o << ", version " << Hex32(a.version) << " language " << a.language;
    else if (!a.buffer) o << ", none";
    o << "}";
    Line(o.str());
    if (a.buffer) ::operator delete(r.buffer);
    track::HostFree(mine);
    FlushEchoes(depth_ + 1);
    return a;
}

bool Bench::Invoke(const std::string& exportName, uint32_t index, const std::string& name) {
    auto fn = lib_ ? reinterpret_cast<void (*)(uint32_t, const char*)>(dlsym(lib_, exportName.c_str())) : nullptr;
    if (!fn) {
        Line("missing " + exportName);
        return false;
    }
    ++depth_;
    if (keep_) exports_.push_back({exportName, index, name, depth_});
    if (Lines()) Line("export " + exportName + " " + std::to_string(index) + " " + Quote(name));
    const std::string verb = exportName.substr(0, 3);
    std::optional<size_t> begun;
    for (const auto& v : actionVerbs_)
        if (v == verb || v == exportName) {
            begun = actions_.size();
            actionsByKey_[{static_cast<int32_t>(index), name}].push_back(*begun);
            ActionRecord a;
            a.verb = v;
            a.exportName = exportName;
            a.index = static_cast<int32_t>(index);
            a.name = name;
            actions_.push_back(std::move(a));
            break;
        }
    // A reset export is Calvane's own end of the open action of its index
    // and name (a RUN is no edit: it is left alone). The plug-in's end of
    // that action meanwhile is the same end: during the reset call, or, when
    // the reset came while the action's own export still ran (its modal
    // dialog open), until that export returns, where the dialog's Cancel
    // ends it.
    std::optional<size_t> reset;
    if (verb == "RST")
        if (auto key = actionsByKey_.find({static_cast<int32_t>(index), name}); key != actionsByKey_.end())
            for (size_t i : key->second) {
                ActionRecord& a = actions_[i];
                if (!a.verb.empty() && a.verb != "RUN" && a.ends == 0) {
                    a.ends = 1;
                    a.endedBy = ActionRecord::End::Reset;
                    a.resetExport = exportName;
                    reset = i;
                    resetting_.push_back(i);
                    Line("reset ends " + a.exportName + " " + std::to_string(a.index) + " " + Quote(a.name));
                    break;
                }
            }
    if (begun) beginning_.push_back(*begun);
    modalIndex_.push_back(index);
    fn(index, name.c_str());
    modalIndex_.pop_back();
    auto stopReset = [this](size_t i) {
        if (auto it = std::find(resetting_.begin(), resetting_.end(), i); it != resetting_.end()) resetting_.erase(it);
    };
    if (begun) {
        beginning_.pop_back();
        stopReset(*begun);
    }
    if (reset && std::find(beginning_.begin(), beginning_.end(), *reset) == beginning_.end()) stopReset(*reset);
    --depth_;
    FlushEchoes(depth_ + 1);
    if (depth_ == 0 && !keep_) CollectBlocks();
    return true;
}

void Bench::FlushEchoes(int depth) {
    for (;;) {
        auto it = std::find_if(pendingEchoes_.begin(), pendingEchoes_.end(),
                               [&](const auto& e) { return std::get<0>(e) >= depth; });
        if (it == pendingEchoes_.end()) return;
        auto [d, handle, name] = *it;
        pendingEchoes_.erase(it);
        const std::string ex = EchoExport(name);
        Line("echo " + (ex == "VAL" + info_.middle ? std::string("VAL") : ex) + " " + std::to_string(handle) + " " +
             Quote(name));
        if (!Invoke(ex, static_cast<uint32_t>(handle), name)) ScriptError("echo: no export " + ex);
    }
}

std::string Bench::EchoExport(const std::string& variable) const {
    auto it = echoExports_.find(variable);
    return it != echoExports_.end() ? it->second : "VAL" + info_.middle;
}

void Bench::ScriptError(const std::string& what) {
    scriptErrors_.push_back(what);
    Line("error " + Quote(what));
}

bool Bench::Call(const std::string& verb, uint32_t index, const std::string& name) {
    return Invoke(Upper(verb) + info_.middle, index, name);
}

bool Bench::CallExport(const std::string& exportName, uint32_t index, const std::string& name) {
    return Invoke(exportName, index, name);
}

std::optional<std::string> Bench::Format(const std::string& exportName, const std::vector<int32_t>& args,
                                         bool* notText) {
    if (notText) *notText = false;
    using Fn = char* (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    auto fn = lib_ ? reinterpret_cast<Fn>(dlsym(lib_, exportName.c_str())) : nullptr;
    std::ostringstream call;
    call << exportName << "(";
    for (size_t i = 0; i < args.size(); ++i) call << (i ? ", " : "") << args[i];
    call << ")";
    if (!fn) {
        Line("missing " + exportName);
        return std::nullopt;
    }
    int32_t a[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < args.size() && i < 6; ++i) a[i] = args[i];
    ++depth_;
    track::WatchArrays(true);
    char* text = fn(a[0], a[1], a[2], a[3], a[4], a[5]);
    size_t size = 0;
    const bool live = text && track::LiveArray(text, &size);
    track::WatchArrays(false);
    --depth_;
    if (!text) {
        Line("format " + call.str() + " -> null");
        return std::nullopt;
    }
    // Only a new[] block made by the call is the caller's to free; anything
    // else (a static text, a table, a block of the library's own) stays.
    const void* nul = live ? std::memchr(text, 0, size) : nullptr;
    if (!nul) {
        if (live) delete[] text;
        Line("format " + call.str() + " -> not a value-text export");
        if (notText) *notText = true;
        return std::nullopt;
    }
    std::string s(static_cast<const char*>(text), static_cast<const char*>(nul));
    delete[] text;
    Line("format " + call.str() + " -> " + Quote(s));
    return s;
}

void Bench::QueueBoxAnswer(int answer) { boxAnswers_.push_back(answer); }
void Bench::QueueDialog(DialogScript script) { dialogs_.push_back(std::move(script)); }
void Bench::QueueFileAnswer(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }

void Bench::SetConsole(std::ostream* out, bool interactive) {
    console_ = out;
    interactive_ = interactive;
}

void Bench::AddFault(Fault f) { faults_.push_back(std::move(f)); }

// nth counts the matching calls as the audit numbers calls: from the first
// call of the bench, the handshake's included.
void Bench::AddFaultFromStart(Fault f) {
    f.seen = 0;
    if (keep_) {
        for (const auto& c : calls_)
            if ((f.code == kAnyCode || f.code == c.code) && (f.name.empty() || f.name == c.name)) ++f.seen;
    } else {
        for (const auto& [key, n] : callCounts_)
            if ((f.code == kAnyCode || f.code == key.first) && (f.name.empty() || f.name == key.second)) f.seen += n;
    }
    faults_.push_back(std::move(f));
}
void Bench::ClearFaults() { faults_.clear(); }

// ---------------------------------------------------------------------------
// UI

int Bench::OnMessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) {
    auto buttons = BoxButtons(type);
    int answer = DefaultButton(type);
    if (!boxAnswers_.empty()) {
        answer = boxAnswers_.front();
        boxAnswers_.pop_front();
    } else if (console_ && interactive_) {
        *console_ << "[" << BoxIcon(type) << "] " << Narrow(text) << "\n";
        *console_ << "answer (";
        for (size_t i = 0; i < buttons.size(); ++i) *console_ << (i ? "/" : "") << BoxAnswerName(buttons[i]);
        *console_ << ") [" << BoxAnswerName(answer) << "]: " << std::flush;
        std::string line;
        if (std::getline(std::cin, line)) {
            for (int b : buttons)
                if (!line.empty() && Upper(line) == std::string(BoxAnswerName(b)).substr(0, line.size())) {
                    answer = b;
                    break;
                }
        }
    }
    if (console_ && !interactive_)
        *console_ << "[" << BoxIcon(type) << "] " << Narrow(text) << "\n  -> " << BoxAnswerName(answer) << "\n";
    boxes_.push_back({text, caption, type, answer});
    Line(std::string("box ") + BoxIcon(type) + " " + BoxButtonsName(type) + " " + Quote(text) + " -> " +
         BoxAnswerName(answer));
    return answer;
}

void Bench::LogControls(const ui::Window& w) {
    for (const auto& c : w.Controls()) Line(ControlLine(c));
}

bool Bench::RunAct(ui::Window* dlg, const Act& a, uint32_t defaultIndex) {
    const std::string id = std::to_string(a.control);
    switch (a.kind) {
        case Act::Call:
        case Act::Export: {
            uint32_t idx = a.index.value_or(defaultIndex);
            std::string ex = a.kind == Act::Call ? Upper(a.verb) + info_.middle : a.exportName;
            Line("act call " + ex + " " + std::to_string(idx) + " " + Quote(a.name));
            return Invoke(ex, idx, a.name);
        }
        case Act::Clock:
            AdvanceClock(a.value);
            Line("act clock " + std::to_string(a.value));
            return true;
        case Act::SetVar: {
            // The machine changes a value while the editor runs; Calvane then
            // tells the plug-in with the variable's change notice.
            try {
                const Variable& v = calpack_.Set(a.name, a.fields);
                Line("act set " + Quote(a.name) + " " + v.value.Summary());
            } catch (const std::exception& e) {
                Line("act set " + Quote(a.name) + " -> failed");
                ScriptError(e.what());
                return false;
            }
            if (!a.notice) return true;
            const uint32_t idx = a.index.value_or(defaultIndex);
            const std::string ex = a.noticeExport.empty() ? EchoExport(a.name) : a.noticeExport;
            Line("act notice " + ex + " " + std::to_string(idx) + " " + Quote(a.name));
            if (Invoke(ex, idx, a.name)) return true;
            ScriptError("set " + a.name + ": the plug-in has no export " + ex);
            return false;
        }
        default: break;
    }
    if (!dlg) {
        Line("act without a dialog");
        ScriptError("an act without a dialog");
        return false;
    }
    const bool onFrame = a.kind == Act::Size || a.kind == Act::ScrollBar;  // the window itself
    if (!onFrame && (a.kind != Act::Click || (a.control != ui::IDOK && a.control != ui::IDCANCEL))) {
        bool found = false;
        for (const auto& c : dlg->Controls()) found |= c.id == a.control;
        if (!found) {
            Line("act on control " + id + " -> no such control");
            ScriptError("dialog " + std::to_string(dlg->TemplateId()) + " has no control " + id);
            return false;
        }
    }
    bool ok = false;
    std::string what;
    switch (a.kind) {
        case Act::SetText: ok = dlg->SetText(a.control, a.text), what = "text " + id + " " + Quote(a.text); break;
        case Act::Check: ok = dlg->SetCheck(a.control, a.value), what = "check " + id + " " + std::to_string(a.value); break;
        case Act::Select: ok = dlg->Select(a.control, a.value), what = "select " + id + " " + std::to_string(a.value); break;
        case Act::SetPos: ok = dlg->SetPos(a.control, a.value), what = "pos " + id + " " + std::to_string(a.value); break;
        case Act::Click: ok = dlg->Click(a.control), what = "click " + id; break;
        case Act::Help:
            ok = dlg->Help(a.control, a.x, a.y);
            what = "help " + id + " at " + std::to_string(a.x) + "," + std::to_string(a.y);
            break;
        case Act::Notify: ok = dlg->Notify(a.control, a.value), what = "notify " + id + " " + std::to_string(a.value); break;
        case Act::Scroll: ok = dlg->Scroll(a.control), what = "scroll " + id; break;
        case Act::Spin:
            ok = true;
            for (int i = 0; i < a.count && ok && !dlg->Ended(); ++i) ok = dlg->Spin(a.control, a.value);
            what = "spin " + id + " " + std::to_string(a.value) + (a.count != 1 ? " x" + std::to_string(a.count) : "");
            break;
        case Act::Focus: ok = dlg->Focus(a.control), what = "focus " + id; break;
        case Act::Cell:
            ok = dlg->ClickCell(a.control, a.row, a.column, a.keys, a.twice);
            what = std::string(a.twice ? "dblclick " : "cell ") + id + " " + std::to_string(a.row) + "," +
                   std::to_string(a.column) + ((a.keys & ui::kKeyControl) ? " ctrl" : "") +
                   ((a.keys & ui::kKeyShift) ? " shift" : "");
            break;
        case Act::Size:
            ok = dlg->Size(a.x, a.y);
            what = "size " + std::to_string(a.x) + "x" + std::to_string(a.y);
            break;
        case Act::ScrollBar:
            ok = dlg->ScrollBar(a.value, a.x);
            what = "vscroll " + std::to_string(a.value) + " " + std::to_string(a.x);
            break;
        case Act::Drag:
            ok = dlg->Drag(a.control, a.row, a.toRow, a.escape);
            what = "drag " + id + " " + std::to_string(a.row) + " to " + std::to_string(a.toRow) +
                   (a.escape ? " escape" : "");
            break;
        default: break;
    }
    if (ok && (a.kind == Act::Size || a.kind == Act::ScrollBar)) {  // where the frame ended
        int width = 0, height = 0, scrolled = 0;
        dlg->Frame(width, height, scrolled);
        what += " -> ok, " + std::to_string(width) + "x" + std::to_string(height) + " scrolled " +
                std::to_string(scrolled);
        Line("act " + what);
        return ok;
    }
    Line("act " + what + (ok ? " -> ok" : " -> failed"));
    // A click meant for a cell that lands on none is the script's mistake.
    if (!ok && a.kind == Act::Cell)
        ScriptError("window " + std::to_string(dlg->TemplateId()) + ": " + what + " hits no cell of the list");
    return ok;
}

void Bench::OnRunModal(ui::Window& dlg) {
    const int tid = dlg.TemplateId();
    const uint32_t index = modalIndex_.empty() ? 0 : modalIndex_.back();
    Line("dialog open " + std::to_string(tid) + " " + Quote(dlg.Caption()));
    LogControls(dlg);
    if (console_) {
        *console_ << "== dialog " << tid << " " << Narrow(dlg.Caption()) << " ==\n";
        for (const auto& c : dlg.Controls()) *console_ << ControlLine(c) << "\n";
    }
    if (!dialogs_.empty() && (dialogs_.front().templateId == 0 || dialogs_.front().templateId == tid)) {
        DialogScript s = std::move(dialogs_.front());
        dialogs_.pop_front();
        PlayActs(dlg, s.acts, index, "dialog " + std::to_string(tid));
    } else if (console_ && interactive_) {
        *console_ << "acts as JSON, one a line ({\"act\":\"click\",\"id\":1}); an empty line ends\n";
        std::string line;
        while (!dlg.Ended() && std::getline(std::cin, line) && !line.empty()) {
            try {
                // A mistaken act typed at the console is told there, not held against the run.
                const size_t errors = scriptErrors_.size();
                RunAct(&dlg, Act::FromJson(json::parse(line)), index);
                for (size_t i = errors; i < scriptErrors_.size(); ++i) *console_ << "error: " << scriptErrors_[i] << "\n";
                scriptErrors_.resize(errors);
            } catch (const std::exception& e) {
                *console_ << "error: " << e.what() << "\n";
            }
        }
    } else if (!dialogs_.empty()) {
        Line("dialog " + std::to_string(tid) + " is not the scripted " + std::to_string(dialogs_.front().templateId));
    }
    if (!dlg.Ended()) {
        bool ok = dlg.Click(ui::IDCANCEL);
        Line(std::string("act click 2") + (ok ? " -> ok" : " -> failed"));
    }
    const int result = dlg.Ended() ? dlg.Result() : ui::IDCANCEL;
    Line("dialog end " + std::to_string(tid) + " -> " + std::to_string(result));
    LogControls(dlg);
}

// Plays acts on a window; acts left when it ends (or is destroyed) are
// reported, never dropped.
bool Bench::PlayActs(ui::Window& w, const std::vector<Act>& acts, uint32_t index, const std::string& what) {
    const bool modal = w.IsModal();
    const void* key = &w;
    bool ok = true;
    for (size_t i = 0; i < acts.size(); ++i) {
        const bool gone = modal ? w.Ended() : liveWindows_.count(key) == 0;
        if (gone) {
            const std::string left = std::to_string(acts.size() - i);
            Line(what + " ended with " + left + " acts left");
            ScriptError(what + " ended before act " + std::to_string(i + 1) + " (" + left + " acts not played)");
            return false;
        }
        ok &= RunAct(&w, acts[i], index);
    }
    return ok;
}

bool Bench::ActOnWindow(int templateId, const std::vector<Act>& acts) {
    ui::Window* w = nullptr;
    for (auto it = windows_.rbegin(); it != windows_.rend() && !w; ++it)
        if (!it->state.destroyed && it->state.templateId == templateId && liveWindows_.count(it->key)) w = it->key;
    const std::string what = "window " + std::to_string(templateId);
    if (!w) {
        Line(what + " is not open");
        ScriptError(what + " is not open");
        return false;
    }
    Line("acts on " + what);
    return PlayActs(*w, acts, modalIndex_.empty() ? 0 : modalIndex_.back(), what);
}

void Bench::OnWindowEvent(ui::Window& w, ui::WindowEvent ev) {
    static const char* names[] = {"created", "shown", "hidden", "changed", "destroyed"};
    WindowState st;
    st.templateId = w.TemplateId();
    st.caption = w.Caption();
    st.visible = w.IsVisible();
    st.destroyed = ev == ui::WindowEvent::Destroyed;
    for (const auto& c : w.Controls())
        if (c.cls == L"SysListView32") {
            st.rows = c.rows;
            break;
        }
    auto live = liveWindows_.find(&w);
    bool changed = true;
    Win* x = nullptr;
    if (live == liveWindows_.end()) {
        if (!st.destroyed) liveWindows_.emplace(&w, windows_.size());
        windows_.push_back({&w, st, {}});
        x = &windows_.back();
    } else {
        x = &windows_[live->second];
        changed = x->state.caption != st.caption || x->state.visible != st.visible || x->state.rows != st.rows ||
                  st.destroyed;
        x->state = st;
        if (st.destroyed) liveWindows_.erase(live);
    }
    // A modeless window's controls, as a dialog's are listed: all of them
    // the first time, then those that changed since (a modal dialog's are
    // listed at its open and end).
    std::vector<std::string> controls;
    if (!w.IsModal() && Lines())
        for (const auto& c : w.Controls()) {
            std::string line = ControlLine(c);
            auto [at, fresh] = x->controls.try_emplace(c.id, line);
            if (!fresh && at->second == line) continue;
            at->second = line;
            controls.push_back(std::move(line));
        }
    if (st.destroyed && !keep_) {  // what is gone is no longer shown: its rows and controls are dropped
        std::vector<std::vector<std::wstring>>().swap(x->state.rows);
        std::map<int, std::string>().swap(x->controls);
    }
    if (!changed && controls.empty() && ev == ui::WindowEvent::Changed) return;
    if (Lines())
        Line(std::string("window ") + names[static_cast<int>(ev)] + " " + std::to_string(st.templateId) + " " +
             Quote(st.caption) + (st.visible ? " visible" : " hidden") + " rows=" + Rows(st.rows));
    for (const auto& line : controls) Line(line);
    // run prints every report window once at its end; the person at the
    // console sees it as it changes.
    if (console_ && interactive_ && changed && !w.IsModal() && !st.destroyed) *console_ << RenderWindow(st);
}

void Bench::OnHelpPopup(const std::wstring& text, int x, int y) {
    Line("help " + Quote(text) + " at " + std::to_string(x) + "," + std::to_string(y));
    if (console_) *console_ << "[help] " << Narrow(text) << "\n";
}

void Bench::OnShellOpen(const std::wstring& verb, const std::wstring& target) {
    Line("shell " + Quote(verb) + " " + Quote(target) + " (recorded, not run)");
}

void Bench::OnBeep(unsigned type) { Line("beep " + std::to_string(type)); }

bool Bench::OnFileDialog(const ui::FileRequest& request, std::wstring& path) {
    const bool open = request.open;
    const std::wstring &defExt = request.defExt, &fileName = request.fileName, &filter = request.filter;
    std::optional<std::string> answer;
    if (!fileAnswers_.empty()) {
        answer = fileAnswers_.front();
        fileAnswers_.pop_front();
    }
    Line(std::string("file ") + (open ? "open " : "save ") + Quote(defExt) + " " + Quote(fileName) + " " +
         Quote(filter) + (request.title.empty() ? "" : " title " + Quote(request.title)) +
         (request.folder.empty() ? "" : " folder " + Quote(request.folder)) + " -> " + (answer ? Quote(*answer) : std::string("cancel")));
    if (!answer) return false;
    path = Widen(*answer);
    return true;
}

std::vector<WindowState> Bench::windows() const {
    std::vector<WindowState> out;
    for (const auto& w : windows_) out.push_back(w.state);
    return out;
}

std::optional<WindowState> Bench::reportWindow() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (!it->state.destroyed) return it->state;
    return std::nullopt;
}

std::string Bench::RenderWindow(const WindowState& w) {
    std::string s = "== " + Narrow(w.caption) + (w.visible ? "" : " (hidden)") + " ==\n";
    for (const auto& r : w.rows) {
        std::wstring line;
        for (size_t k = 0; k < r.size(); ++k) line += (k ? L" | " : L"") + r[k];
        s += "  " + Narrow(line) + "\n";
    }
    return s;
}

// ---------------------------------------------------------------------------
// Audit and actions

std::vector<std::string> Bench::audit() const {
    std::vector<std::string> out;
    auto describe = [&](int call) {
        if (!keep_) {
            const auto* c = CallName(call);
            if (!c) return std::string("handshake record");
            return "call " + std::to_string(call) + " " + CodeName(c->first) + " " + Quote(c->second);
        }
        if (call <= 0 || call > static_cast<int>(calls_.size())) return std::string("handshake record");
        const auto& c = calls_[static_cast<size_t>(call - 1)];
        return "call " + std::to_string(call) + " " + CodeName(c.code) + " " + Quote(c.name);
    };
    track::State s = track::Snapshot();
    for (auto [role, call] : s.live) {
        if (role == track::Role::Answer) out.push_back("leak: the answer of " + describe(call) + " was never freed");
        else out.push_back("leak: the block sent with " + describe(call) + " was kept after the call failed");
    }
    for (const auto& r : s.reports) {
        if (r.problem == track::Problem::DoubleFree)
            out.push_back("double free: the answer of " + describe(r.call) + " was freed twice");
        else if (r.role == track::Role::HostOwned)
            out.push_back("free of a host block: the plug-in freed the host's " + describe(r.call));
        else
            out.push_back("free of a host block: the block sent with " + describe(r.call) +
                          " was freed by the plug-in after the host took it");
    }
    std::sort(out.begin(), out.end());
    return out;
}

const std::pair<int32_t, std::string>* Bench::CallName(int call) const {
    if (call >= recentBase_ && call - recentBase_ < static_cast<int>(recentCalls_.size()))
        return &recentCalls_[static_cast<size_t>(call - recentBase_)];
    auto it = callNames_.find(call);
    return it == callNames_.end() ? nullptr : &it->second;
}

void Bench::CollectBlocks() {
    const auto start = std::chrono::steady_clock::now();
    struct Counted {  // the host's time, as the service calls' is
        std::chrono::steady_clock::time_point start;
        ~Counted() { AddHostNanoseconds(start); }
    } counted{start};
    track::Collect();
    if (keep_) return;
    // Only the calls whose blocks the tracker still holds are named again.
    std::unordered_map<int, std::pair<int32_t, std::string>> still;
    for (int call : track::Calls())
        if (const auto* c = CallName(call)) still.emplace(call, *c);
    callNames_.swap(still);
    recentCalls_.clear();
}

std::vector<std::string> Bench::ActionProblems(const std::function<bool(const ActionRecord&)>& mayStayOpen) const {
    std::vector<std::string> out;
    for (const auto& a : actions_) {
        const std::string what = a.exportName + " " + std::to_string(a.index) + " " + Quote(a.name);
        if (a.verb.empty())
            out.push_back("action " + std::to_string(a.index) + " " + Quote(a.name) + " ended" +
                          (a.ends > 1 ? " " + std::to_string(a.ends) + " times" : std::string()) +
                          " but never started");
        else if (a.ends > 1)
            out.push_back("action " + what + " ended " + std::to_string(a.ends) + " times" +
                          (a.endedBy == ActionRecord::End::Reset ? " (first by " + a.resetExport + ")" : ""));
        else if (a.ends == 0 && !(mayStayOpen ? mayStayOpen(a) : a.verb == "RUN"))
            out.push_back("action " + what + " never ended");
    }
    return out;
}

int32_t Bench::CallHost(int32_t handle, int32_t code, const char* name, ActionResult* result) {
    if (!g_current) return HOST_ERR_INTERNAL;
    return g_current->Service(handle, code, name, result);
}

}  // namespace calbench

// ---------------------------------------------------------------------------
// The symbols a plug-in looks up in the host program.

namespace {
bool g_serviceTiming = false;
int g_serviceDepth = 0;
uint64_t g_serviceNanoseconds = 0;
uint64_t g_serviceCalls = 0;
uint64_t g_serviceAllocations = 0;
}  // namespace

// The bench's own work between exports (collecting blocks) counts as the host's.
void calbench::AddHostNanoseconds(std::chrono::steady_clock::time_point start) {
    if (!g_serviceTiming || g_serviceDepth > 0) return;
    g_serviceNanoseconds += static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

void calbench::SetServiceTiming(bool on) { g_serviceTiming = on; }
uint64_t calbench::ServiceNanoseconds() { return g_serviceNanoseconds; }
uint64_t calbench::ServiceCalls() { return g_serviceCalls; }
uint64_t calbench::ServiceAllocations() { return g_serviceAllocations; }

extern "C" CALBENCH_EXPORT int32_t ACTIONDLL(int32_t handle, int32_t code, const char* name, ActionResult* result) {
    if (!g_serviceTiming || g_serviceDepth > 0) return calbench::Bench::CallHost(handle, code, name, result);
    // Only the outermost call is timed: an export the host calls back runs inside it.
    struct Timed {
        uint64_t allocations = calbench::AllocationCount();
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        Timed() { ++g_serviceDepth; }
        ~Timed() {
            g_serviceAllocations += calbench::AllocationCount() - allocations;
            g_serviceNanoseconds += static_cast<uint64_t>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                    .count());
            ++g_serviceCalls;
            --g_serviceDepth;
        }
    } timed;
    return calbench::Bench::CallHost(handle, code, name, result);
}

extern "C" CALBENCH_EXPORT calvane::ui::Driver* CALVANE_UI_DRIVER(void) { return &calbench::g_driver; }
