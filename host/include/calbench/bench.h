// calbench: the bench host that stands in for Calvane.
//
// A Bench owns a Calpack (the ECU data set), loads one plug-in library with
// dlopen, answers its calls of ACTIONDLL from the Calpack, plays the tuner
// through the UI driver and records everything in a transcript.
//
// One Bench at a time is the process's current host: ACTIONDLL and
// CALVANE_UI_DRIVER, exported by the program that links this library
// (ENABLE_EXPORTS), forward to it. Constructing a Bench makes it current;
// destroying it restores the previous one.
//
// Ownership audit: the program's global operator new/delete are replaced by
// this library (forwarding to malloc/free). The bench tracks every block it
// hands to a plug-in (an answer) and every block it takes from one (a sent
// block after a successful call) and reports answers never freed, answers
// freed twice, host blocks freed by the plug-in, and sent blocks the plug-in
// kept after a failed call.
#pragma once

#include <calvane/protocol.h>
#include <calvane/ui_driver.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace calbench {

using json = nlohmann::json;

// ---------------------------------------------------------------------------
// Calpack model

// A canned answer of a service: the return code and the record it leaves.
// Used for per-code and per-variable overrides and for fault injection.
struct Answer {
    int32_t ret = 0;          // return code of ACTIONDLL
    bool replace = true;      // the record is replaced (false: left as sent)
    int32_t count = 0;        // the record's count
    bool buffer = false;      // a buffer is handed out
    std::vector<uint8_t> bytes;  // its content (count -1: 4 bytes)

    // {"return": r, "int": v | "pair": [a,b] | "text": "..." | "list": [...] |
    //  "words": [...] | "dwords": [...] | "ints": [...] | "bytes": "hex" |
    //  "none": true, "count": n (overrides), "buffer": false (no buffer)}
    static Answer FromJson(const json& j);
    json ToJson() const;
    static Answer Int(int32_t v);
    static Answer Text(const std::string& s);
    static Answer Fail(int32_t ret);
};

enum class ValueType { None, Int, Words, Dwords, Text, List };

struct Value {
    ValueType type = ValueType::None;
    int32_t integer = 0;
    std::vector<uint16_t> words;   // a word table, word 0 its byte size
    std::vector<uint32_t> dwords;  // a dword table, dword 0 its byte size
    std::string text;
    std::vector<std::string> list;

    static Value Int(int32_t v);
    static Value Words(std::vector<uint16_t> w);
    static Value Dwords(std::vector<uint32_t> d);
    static Value Text(std::string s);
    static Value List(std::vector<std::string> l);
    // A word table from its payload: prepends the size word (2 * (n + 1)).
    static Value Table(const std::vector<uint16_t>& payload);
    bool operator==(const Value&) const = default;
    std::string Summary() const;  // as in the transcript
};

struct Variable {
    std::string name;
    int32_t id = 0;
    int32_t kind = 0;              // HOST_READ_VAR_KIND: 0 tunable, 1 configuration, 2 map
    Value value;
    uint32_t flags = 0x80000000u;  // status word, class "received"
    int32_t valid = 1;
    std::string label, comment;
    std::optional<std::string> title;  // HOST_READ_VAR_TITLE_UPPER (default: the label)
    int32_t category = 0;
    std::optional<std::array<int32_t, 2>> range;
    int32_t attrA = 1, attrB = 1, state = 0, stateB = 0, syncA = 1, syncB = 1;
    int32_t v27 = 0, v28 = 0;
    std::vector<std::string> titles, help, texts, texts2;
    uint32_t link = 0xFFFFFFFFu;   // HOST_READ_VAR_LINK (two halves, 0xFFFF = none)
    std::array<int32_t, 5> links{-1, -1, -1, -1, -1};  // HOST_READ_LINK_A..E
    std::vector<uint16_t> link66;  // HOST_READ_LINK_66 (a word table)
    std::string related;           // HOST_READ_RELATED_NAME
    int32_t errorCode = 0;
    std::string errorText;
    std::optional<int32_t> mark;   // last HOST_WRITE_VAR_INT
    std::optional<int32_t> writtenState;  // last HOST_WRITE_VAR_STATE
    int32_t scaleX = -1, scaleY = -1;     // HOST_SET_SCALE_X / _Y
    std::string text31;            // HOST_READ_VAR_31
    std::map<std::string, std::string> formats;  // HOST_FORMAT_VALUE: value (decimal) -> text
    std::map<int32_t, Answer> answers;           // per-code overrides

    json ToJson() const;
    static Variable FromJson(const std::string& name, const json& j);
};

struct Machine {
    std::string name = "Machine";
    bool connected = true;
    int32_t hostVersion = 0x50000;
    int32_t language = 1033;
    int32_t accessLevel = 4;
    int32_t clock = 0;        // ms
    int32_t clockStep = 0;    // added after each HOST_READ_CLOCK
    int32_t handleState = 3;  // default handle state
    std::map<int32_t, int32_t> handleStates;
    std::string packName, packFolder;  // HOST_READ_PACK_NAME, HOST_READ_TEXT_1
    int32_t value20035 = 0;
    std::vector<int32_t> list20036;
};

struct Entry {
    int32_t known = 1;
    int32_t attribute = 0;
};

// Per plug-in defaults for run and validate (keyed by registered name).
struct PluginSetting {
    int32_t index = 8;
    std::string name;
    std::string area;  // overrides the built-in area code
    // Declared outcomes of the fault sweep: per variable, values (JSON value
    // forms, e.g. {"table": [...]}) it may have after a faulted run.
    std::map<std::string, std::vector<Value>> outcomes;
};

// The Calpack's variables by name: a std::map that notes each change of its
// structure (a variable added or removed, the whole map replaced), so that
// an index of it knows when to be rebuilt. A variable's value and fields may
// change in place without it.
class VariableMap : public std::map<std::string, Variable> {
    using Base = std::map<std::string, Variable>;

public:
    VariableMap() = default;
    VariableMap(std::initializer_list<value_type> l) : Base(l) {}
    VariableMap(const VariableMap& o) : Base(o) {}
    VariableMap(VariableMap&& o) noexcept : Base(std::move(o)) { o.Touch(); }
    VariableMap& operator=(const VariableMap& o) {
        Base::operator=(o);
        Touch();
        return *this;
    }
    VariableMap& operator=(VariableMap&& o) noexcept {
        Base::operator=(std::move(o));
        Touch();
        o.Touch();
        return *this;
    }
    // Changes with every change of structure; no two maps share one.
    uint64_t version() const { return version_; }

    template <class... A>
    auto erase(A&&... a) {
        Touch();
        return Base::erase(std::forward<A>(a)...);
    }
    template <class... A>
    auto insert(A&&... a) {
        Touch();
        return Base::insert(std::forward<A>(a)...);
    }
    template <class... A>
    auto emplace(A&&... a) {
        Touch();
        return Base::emplace(std::forward<A>(a)...);
    }
    template <class... A>
    auto try_emplace(A&&... a) {
        Touch();
        return Base::try_emplace(std::forward<A>(a)...);
    }
    template <class... A>
    auto insert_or_assign(A&&... a) {
        Touch();
        return Base::insert_or_assign(std::forward<A>(a)...);
    }
    template <class... A>
    auto extract(A&&... a) {
        Touch();
        return Base::extract(std::forward<A>(a)...);
    }
    template <class M>
    void merge(M&& m) {
        Touch();
        Base::merge(std::forward<M>(m));
    }
    void clear() {
        Touch();
        Base::clear();
    }
    void swap(VariableMap& o) {
        Base::swap(o);
        Touch();
        o.Touch();
    }
    Variable& operator[](const std::string& name) {
        if (auto it = Base::find(name); it != Base::end()) return it->second;
        Touch();
        return Base::operator[](name);
    }

private:
    static uint64_t NextVersion();
    void Touch() { version_ = NextVersion(); }
    uint64_t version_ = NextVersion();
};

class Calpack {
public:
    Machine machine;
    std::map<std::string, int32_t> constants;     // HOST_GET_CONSTANT
    std::map<std::string, Entry> entries;         // SUP names (HOST_QUERY_RECORD, HOST_SET_ENTRY_ATTR)
    std::map<std::string, Entry> functions;       // FNC names (..._B)
    std::map<std::string, int32_t> records;       // HOST_QUERY_RECORD_C
    std::map<std::string, int32_t> accessRights;  // HOST_READ_ACCESS_RIGHT
    std::map<std::string, std::map<int32_t, int32_t>> dlgLinks;  // DLG name -> variable id -> value
    VariableMap variables;
    std::map<int32_t, Answer> answers;            // per-code overrides (any name)
    std::map<std::string, PluginSetting> plugins;

    // Throws std::runtime_error with a readable message on bad input.
    static Calpack FromJson(const json& j);
    static Calpack FromFile(const std::string& path);
    static Calpack Default();  // the embedded samples/default.calpack.json
    json ToJson() const;
    void Save(const std::string& path) const;  // throws on I/O error

    Variable* Find(const std::string& name);
    const Variable* Find(const std::string& name) const;
    // By id, through an index kept with Add and rebuilt once a variable was
    // added or removed otherwise (a variable whose id is changed in place is
    // found again once the index is rebuilt, or at once by Reindex()).
    Variable* FindId(int32_t id);
    void Reindex() const;
    // Adds (or replaces) a variable; an id of 0 gets the next free id.
    Variable& Add(Variable v);
    // Changes a variable as the machine would: the given fields (variable
    // JSON forms) replace the variable's own, a new value its old one; a
    // variable not there yet is added. Throws std::runtime_error ("set X:
    // ...") on bad fields or an id that is another variable's.
    Variable& Set(const std::string& name, const json& fields);
    std::map<std::string, Value> Values() const;  // every variable's value

private:
    // Open-addressed indexes of the map's own variables (a look-up is a
    // probe and the variable's node), each kept for the map's version.
    struct IdSlot {
        int32_t id = 0;
        bool used = false;
        Variable* v = nullptr;
    };
    struct NameSlot {
        size_t hash = 0;
        const std::string* key = nullptr;
        Variable* v = nullptr;
    };
    mutable std::vector<IdSlot> byId_;
    mutable size_t ids_ = 0;  // used slots of byId_
    IdSlot* IdAt(int32_t id) const;  // its slot, or the free one where it would go
    // By name (keys and variables of the map's own nodes), for the map's version.
    mutable std::vector<NameSlot> byName_;
    mutable uint64_t named_ = 0;
    Variable* Named(const std::string& name) const;
    mutable uint64_t indexed_ = 0;  // variables.version() when byId_ was built
};

// Bounds of what a Calpack or a script may ask for: an answer's block and a
// value's table or text (bytes), and the number of elements of a list.
inline constexpr int64_t kMaxBlockBytes = 16 * 1024 * 1024;
inline constexpr size_t kMaxListItems = 1 << 20;

// 8-bit texts: the plug-ins' texts are bytes in the ANSI code page (cp1252);
// JSON holds them as UTF-8. Ansi throws std::runtime_error (naming where) on
// a character cp1252 does not have.
std::string AnsiToUtf8(const std::string& bytes);
std::string Utf8ToAnsi(const std::string& utf8, const std::string& where);

// The service code of a name ("HOST_READ_VAR_ARRAY", "0x40030", "262192").
std::optional<int32_t> ParseCode(const std::string& s);
std::string CodeName(int32_t code);  // the symbolic name or "0x..."

// ---------------------------------------------------------------------------
// Records of what happened

struct ServiceCall {
    int index = 0;  // 1-based, over the bench's life
    int32_t handle = 0;
    int32_t code = 0;
    std::string name;
    std::string sent;    // summary of the record before the call
    int32_t ret = 0;
    std::string answer;  // summary of the record after the call
    bool answered = false;  // the normal answer of this call carries a buffer
    bool fault = false;
};

struct ExportCall {
    std::string exportName;
    uint32_t index = 0;
    std::string name;
    int depth = 0;  // 1 = called by the bench, 2+ = nested in a dialog or an echo
};

struct BoxRecord {
    std::wstring text, caption;
    unsigned type = 0;
    int answer = 0;
};

// An action of the plug-in: begun by an export of an action verb, ended by
// the plug-in's HOST_ACTION_DONE or by Calvane itself with a reset export
// (RST...) of its index and name while it was open. The plug-in's end sent
// during that reset call is the same end; one sent after it is another.
struct ActionRecord {
    enum class End { Open, Plugin, Reset };
    std::string verb;  // RUN, DEB ...
    std::string exportName;
    int32_t index = 0;
    std::string name;
    int ends = 0;  // ends counted: each HOST_ACTION_DONE, the reset as one
    End endedBy = End::Open;   // how its first end came
    std::string resetExport;   // the reset export that ended it (End::Reset)
    bool doneInReset = false;  // the plug-in's HOST_ACTION_DONE during that reset
};

struct WriteRecord {
    int32_t handle = 0;
    int32_t code = 0;
    std::string name;
    std::string what;  // the new value, as in the transcript
};

struct WindowState {
    int templateId = 0;
    std::wstring caption;
    bool visible = false;
    bool destroyed = false;
    std::vector<std::vector<std::wstring>> rows;  // the first list view's rows
};

struct HandshakeOptions {
    int32_t count = -1;    // -1: the record carries the context; otherwise a block of count bytes (0: none)
    int32_t context = 0;
};

struct HandshakeAnswer {
    bool called = false;  // the export exists
    int32_t count = 0;
    bool buffer = false;
    int32_t version = 0, language = 0;  // valid when count == 8
    bool ok() const { return called && count == 8 && buffer; }
};

// Ill-shaped answers for fault injection.
enum class Shape {
    None,        // the normal answer
    WrongCount,  // integer with count 4, pair with count 4, block with count + 1
    MissingNul,  // a text or list without its final NUL
    OddTable,    // a table with one byte more (odd, disagreeing with its size word)
    NoBuffer,    // the count of the normal answer but no buffer
};

inline constexpr int32_t kAnyCode = INT32_MIN;

struct Fault {
    int32_t code = kAnyCode;  // kAnyCode: every code
    std::string name;         // empty: every name
    int nth = 0;              // 0: every matching call; n: only the n-th matching call
    int32_t ret = 0;          // non-zero: fail with this code, record left as sent
    Shape shape = Shape::None;
    std::optional<Answer> answer;  // or give this answer
    int seen = 0;             // matching calls so far

    static Fault Error(int32_t code, std::string name, int32_t ret, int nth = 0);
    static Fault Ill(int32_t code, std::string name, Shape s, int nth = 0);
    static Fault FromJson(const json& j);  // {"code","name","nth","return","shape","answer"}
};

// A tuner's act on a dialog, or an event of the host while it is open.
struct Act {
    enum Kind { SetText, Check, Select, SetPos, Click, Help, Notify, Scroll, Call, Export, Clock, Spin, Focus, Cell, Drag, Size, ScrollBar, SetVar };
    Kind kind = Click;
    int control = 0;
    std::wstring text;
    int value = 0;  // check state, index, position, notify code, clock ms
    int x = 0, y = 0;
    int row = 0, column = 0, toRow = 0;  // Cell, Drag
    int count = 1;                       // Spin: presses
    unsigned keys = 0;                   // Cell: calvane::ui::kKey*
    bool twice = false;                  // Cell: a double click
    bool escape = false;                 // Drag: Escape before the release
    std::string verb;      // Call: VERB (export = VERB + middle + area)
    std::string exportName;  // Export
    std::optional<uint32_t> index;  // Call/Export/SetVar: default the dialog's setting index
    std::string name;      // Call/Export: the name argument; SetVar: the variable
    json fields;           // SetVar: the variable's new fields (as Calpack::Set takes them)
    bool notice = false;   // SetVar: then its change notice
    std::string noticeExport;  // SetVar: the notice's export (empty: the variable's echo export)

    static Act FromJson(const json& j);
};

struct DialogScript {
    int templateId = 0;  // 0: any dialog
    std::vector<Act> acts;
    static DialogScript FromJson(const json& j);  // {"template": id, "acts": [...]}
};

enum class Echo { Off, Inside, After };

// The built-in naming of a plug-in's exports.
struct PluginInfo {
    std::string stem;        // "PlgLim"
    std::string registered;  // "PLGLIM"
    std::string area;        // "LIM"
    std::string middle;      // "SETLIM" (VERB + middle is a setting export)
    std::string creatingVerb;  // "RUN" ("DEB" for the display plug-ins)
    static PluginInfo ForPath(const std::string& path, const std::string& areaOverride = "");
};

// ---------------------------------------------------------------------------
// The bench

class Bench {
public:
    explicit Bench(Calpack calpack = Calpack::Default());
    ~Bench();
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    static Bench* Current();

    // Plug-in. Load returns false with a message in error.
    bool Load(const std::string& path, std::string* error = nullptr);
    void Unload();
    bool loaded() const { return lib_ != nullptr; }
    const PluginInfo& plugin() const { return info_; }
    bool HasExport(const std::string& name) const;

    HandshakeAnswer Handshake(HandshakeOptions options = {});
    // VERB + middle (RUNSETLIM). Returns false when the export is missing.
    bool Call(const std::string& verb, uint32_t index, const std::string& name);
    bool CallExport(const std::string& exportName, uint32_t index, const std::string& name);
    // A value-text export with up to six int32 arguments; its text freed with
    // delete[]. Returns nullopt when the export is missing or returned nothing.
    // A pointer that is not a live new[] block made during the call (or has no
    // NUL inside it) is not freed: nullopt with *notText set.
    std::optional<std::string> Format(const std::string& exportName, const std::vector<int32_t>& args,
                                      bool* notText = nullptr);

    // Tuner.
    void QueueBoxAnswer(int answer);  // IDOK, IDYES ...
    void QueueDialog(DialogScript script);
    // Print boxes, dialogs and report windows to out; ask on stdin when interactive.
    void SetConsole(std::ostream* out, bool interactive = false);
    calvane::ui::Driver& driver();

    // Host behaviour.
    // nth counts the matching calls from now on.
    void AddFault(Fault f);
    // nth counts the matching calls from the bench's first call, as the audit
    // numbers them (scripts' faults).
    void AddFaultFromStart(Fault f);
    void ClearFaults();
    void SetEcho(Echo e) { echo_ = e; }
    // The export a write of this variable is echoed to (default: VAL + middle).
    void SetEchoExport(const std::string& variable, const std::string& exportName) {
        echoExports_[variable] = exportName;
    }
    void AdvanceClock(int32_t ms) { calpack_.machine.clock += ms; }
    // Verbs (or whole export names) whose export call starts an action that
    // HOST_ACTION_DONE ends.
    void SetActionVerbs(std::vector<std::string> verbs) { actionVerbs_ = std::move(verbs); }
    void AddActionVerb(const std::string& verb) { actionVerbs_.push_back(verb); }

    // Acts on an open modeless window of that template (the latest alive).
    // False with a script error when there is none or an act cannot be played.
    bool ActOnWindow(int templateId, const std::vector<Act>& acts);

    // Errors of the script or the command line found while running: an act
    // on a control that does not exist, a missing export, acts left over when
    // a dialog ended. calbench run reports them and exits 2.
    const std::vector<std::string>& scriptErrors() const { return scriptErrors_; }
    void ScriptError(const std::string& what);
    void SetTrace(std::ostream* out) { trace_ = out; }  // every transcript line as it happens
    // Records. By default the bench keeps everything for the caller: the
    // transcript and every service and export call. KeepRecords(false), as
    // calbench run does, keeps only what the audits and the summary need, so
    // that memory does not grow with the length of a run: the transcript only
    // goes to the trace (nothing is formatted without one), transcript(),
    // calls() and exports() stay empty, and the tracker's blocks are
    // collected after each export the bench calls from outside (a double
    // free is then caught within the export that handed out the answer).
    void KeepRecords(bool keep) { keep_ = keep; }
    bool keepsRecords() const { return keep_; }

    // What happened.
    const std::vector<std::string>& transcript() const {
        Format();
        return transcript_;
    }
    std::string TranscriptText() const;
    void Note(const std::string& line);  // a line of the caller's own
    const std::vector<ServiceCall>& calls() const {
        Format();
        return calls_;
    }
    const std::vector<ExportCall>& exports() const { return exports_; }
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    const std::vector<ActionRecord>& actions() const { return actions_; }
    // (handle, name) of every HOST_ACTION_DONE.
    const std::vector<std::pair<int32_t, std::string>>& actionsDone() const { return actionsDone_; }
    const std::vector<WriteRecord>& writes() const { return writes_; }  // empty without records
    // Every write in order, with records or without (then kept compactly).
    void ForEachWrite(const std::function<void(const WriteRecord&)>& fn) const;
    size_t writeCount() const { return keep_ ? writes_.size() : compactWrites_.size(); }
    const std::vector<std::string>& registered() const { return registered_; }
    const std::vector<std::string>& triggered() const { return triggered_; }  // HOST_TRIGGER_VAR names
    int refusedSaves() const { return refusedSaves_; }
    // Modeless windows by creation order, latest state each.
    std::vector<WindowState> windows() const;
    std::optional<WindowState> reportWindow() const;  // the latest modeless window still alive
    static std::string RenderWindow(const WindowState& w);

    // Frees the answers already freed by the plug-in and the sent blocks the
    // host took, keeping the problems found so far. For long runs
    // (benchmarks): a double free of an answer freed before this call is then
    // no longer caught.
    void CollectBlocks();
    // Service calls so far (also when no records are kept).
    int callCount() const { return callCount_; }

    // Ownership problems so far (empty: none). Does not change the tracking.
    std::vector<std::string> audit() const;
    // Problems of actions: ended twice, ended but never started, or still open
    // where mayStayOpen (default: RUN actions) says no. A reset export ends
    // the open action of its index and name (not a RUN action) as Calvane's
    // own end.
    std::vector<std::string> ActionProblems(
        const std::function<bool(const ActionRecord&)>& mayStayOpen = {}) const;
    // Variable values at the first service call (the state before the plug-in acted).
    const std::map<std::string, Value>& before() const { return before_; }

    Calpack& calpack() { return calpack_; }
    const Calpack& calpack() const { return calpack_; }

    // The service function; ACTIONDLL forwards here.
    int32_t Service(int32_t handle, int32_t code, const char* name, ActionResult* result);

    // Simulating a plug-in in tests: whatever the bench would answer, without
    // a plug-in. Same as ACTIONDLL.
    static int32_t CallHost(int32_t handle, int32_t code, const char* name, ActionResult* result);

    // Used by the UI driver.
    int OnMessageBox(const std::wstring& text, const std::wstring& caption, unsigned type);
    void OnRunModal(calvane::ui::Window& dlg);
    void OnWindowEvent(calvane::ui::Window& w, calvane::ui::WindowEvent ev);
    void OnHelpPopup(const std::wstring& text, int x, int y);
    bool OnFileDialog(const calvane::ui::FileRequest& request, std::wstring& path);
    // The shell's open and the beep: recorded in the transcript, never run.
    void OnShellOpen(const std::wstring& verb, const std::wstring& target);
    void OnBeep(unsigned type);
    void QueueFileAnswer(std::optional<std::string> path);  // nullopt: cancel

private:
    struct Reply;
    void Line(const std::string& s);
    void Reply_(int32_t handle, int32_t code, const std::string& name, Variable* v, const ActionResult& sent, Reply& r);
    bool RunAct(calvane::ui::Window* dlg, const Act& a, uint32_t defaultIndex);
    bool Invoke(const std::string& exportName, uint32_t index, const std::string& name);
    void FlushEchoes(int depth);
    void LogControls(const calvane::ui::Window& w);

    Calpack calpack_;
    Bench* previous_ = nullptr;
    void* lib_ = nullptr;
    std::string libPath_;
    PluginInfo info_;
    // A service call costs a look-up and a copy: without a trace its
    // transcript line and its record's summaries are written from a copy of
    // what it sent and answered when they are first read (Format).
    struct Unwritten {
        size_t line = 0, call = 0;   // transcript_ and calls_ entries to fill
        int32_t sentCount = 0, answerCount = 0;
        bool sentBuffer = false, answerBuffer = false;
        unsigned char sentKind = 0, answerKind = 0;
        std::string bytes;  // what was sent, then what was answered (short ones without a block of their own)
        size_t sentSize = 0;
    };
    mutable std::vector<std::string> transcript_;
    mutable std::vector<ServiceCall> calls_;
    mutable std::vector<Unwritten> unwritten_;
    void Format() const;
    bool keep_ = true;
    int callCount_ = 0;
    // Without records: the calls per code and name (a script's fault counts
    // them from the start), and the code and name of each call whose blocks
    // the tracker still holds (the audit names them).
    struct CallKeyHash {
        size_t operator()(const std::pair<int32_t, std::string>& k) const {
            return std::hash<std::string>()(k.second) ^ (static_cast<size_t>(static_cast<uint32_t>(k.first)) * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<std::pair<int32_t, std::string>, int, CallKeyHash> callCounts_;
    // The calls since the last collection in order (from recentBase_), and
    // those of earlier ones whose blocks the tracker still held then.
    std::vector<std::pair<int32_t, std::string>> recentCalls_;
    int recentBase_ = 1;
    std::unordered_map<int, std::pair<int32_t, std::string>> callNames_;
    const std::pair<int32_t, std::string>* CallName(int call) const;
    // Without records, the writes: names and texts interned, each once.
    struct CompactWrite {
        int32_t handle, code;
        uint32_t name, what;
    };
    std::vector<CompactWrite> compactWrites_;
    std::vector<std::string> pool_;
    std::unordered_map<std::string, uint32_t> pooled_;
    uint32_t Intern(const std::string& s);
    void Wrote(int32_t handle, int32_t code, const std::string& name, const std::string& what);
    bool Lines() const { return keep_ || trace_; }
    std::vector<ExportCall> exports_;
    std::vector<BoxRecord> boxes_;
    std::vector<ActionRecord> actions_;
    std::map<std::pair<int32_t, std::string>, std::vector<size_t>> actionsByKey_;  // (index, name) -> actions_
    std::vector<std::pair<int32_t, std::string>> actionsDone_;
    std::vector<size_t> resetting_;  // actions_ ended by a reset whose plug-in end is still the same end
    std::vector<size_t> beginning_;  // actions_ whose beginning export is running
    std::vector<WriteRecord> writes_;
    std::vector<std::string> registered_, triggered_;
    int refusedSaves_ = 0;
    std::vector<Fault> faults_;
    std::deque<int> boxAnswers_;
    std::deque<DialogScript> dialogs_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::vector<std::string> actionVerbs_{"RUN", "DEB"};
    Echo echo_ = Echo::Off;
    std::map<std::string, std::string> echoExports_;  // variable -> export
    std::vector<std::tuple<int, int32_t, std::string>> pendingEchoes_;  // depth, handle, name
    std::vector<std::string> scriptErrors_;
    int depth_ = 0;
    std::vector<uint32_t> modalIndex_;  // setting index of the export that opened each modal dialog
    std::ostream* console_ = nullptr;
    bool interactive_ = false;
    std::ostream* trace_ = nullptr;
    std::map<std::string, Value> before_;
    bool haveBefore_ = false;
    struct Win {
        calvane::ui::Window* key;
        WindowState state;
        std::map<int, std::string> controls;  // a modeless window's control lines as last listed, by id
    };
    std::vector<Win> windows_;
    std::unordered_map<const void*, size_t> liveWindows_;  // window -> its entry in windows_
    bool PlayActs(calvane::ui::Window& w, const std::vector<Act>& acts, uint32_t index, const std::string& what);
    std::string EchoExport(const std::string& variable) const;
};

// ---------------------------------------------------------------------------
// Fault sweep

struct SweepOptions {
    int32_t errorCode = calvane::HOST_ERR_ACTION;  // the return code of the error pass
    bool errors = true;   // fail each call with errorCode
    bool shapes = true;   // give each answering call an ill-shaped answer
    std::function<bool(const ActionRecord&)> mayStayOpen;  // default: RUN actions
    int timeoutSeconds = 60;  // per run
    // Outcomes a variable may also have after a faulted run (declared by the
    // user: the Calpack's plugins entry "outcomes"), as Value::Summary texts.
    std::map<std::string, std::vector<std::string>> expected;
    Calpack calpack = Calpack::Default();  // the Bench each run starts with
};

struct SweepResult {
    int calls = 0;  // service calls of the fault-free run
    int runs = 0;   // runs with a fault
    std::vector<std::string> failures;
    // Variables rewritten whole after a refused status question (the
    // variable absent, no data ...): another path taken on purpose, not a
    // half-written value. Not failures.
    std::vector<std::string> prescribed;
    bool ok() const { return failures.empty(); }
    std::string Text() const;
};

// Runs scenario (it loads a plug-in into the given Bench and drives it) once
// without faults to count the service calls, then once per call failing it,
// each run in a child process. After each run: no crash, no audit problem,
// no action problem, and every variable's value either as before the run or
// as after the fault-free run.
SweepResult FaultSweep(const std::function<void(Bench&)>& scenario, SweepOptions options = {});

// Runs fn in a child process; returns what it returned, or a failure text
// ("crashed: signal 11", "timed out") in error.
std::optional<std::string> InChild(const std::function<std::string()>& fn, int timeoutSeconds,
                                   std::string* error);

// Conformance checks of one plug-in (used by calbench validate): one line a
// check, "PASS name" or "FAIL name: reason". index/name: the default RUN.
// only: the checks to run (by name, see ValidateChecks; empty: all).
// A resource library (<Plugin>FRA.so, no handshake export but
// CALVANE_RESOURCES) gets the single line "PASS resource library".
std::vector<std::string> Validate(const std::string& pluginPath, const Calpack& calpack,
                                  int32_t index, const std::string& name,
                                  const std::vector<std::string>& only = {});
// The names of validate's checks, in order.
std::vector<std::string> ValidateChecks();
// True for a resource library: it exports CALVANE_RESOURCES and no handshake.
bool IsResourceLibrary(const std::string& pluginPath);

// Scripts (the JSON format of calbench run --script, see docs/calbench.md):
// queues the script's box answers, dialogs, file answers and faults, sets its
// echo, then runs its steps (without steps: the creating verb at index with
// name). Throws std::runtime_error on a bad script.
void RunScript(Bench& bench, const json& script, uint32_t index, const std::string& name);
int ParseBoxAnswer(const json& j);  // "ok", "cancel", "yes", "no" or a number

// Text helpers.
std::string Quote(const std::string& s);     // "..." with \n, \", \xHH escapes
std::string Quote(const std::wstring& s);
std::string Narrow(const std::wstring& s);   // UTF-8
std::wstring Widen(const std::string& s);    // from UTF-8

}  // namespace calbench
