// PlgPrb: a minimal plug-in for the bench host's own tests. It finds
// ACTIONDLL and CALVANE_UI_DRIVER in the main program as a real plug-in does,
// and has exports that behave well or make one mistake each on purpose.
#include <calvane/protocol.h>
#include <calvane/ui_driver.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#define PRB_EXPORT extern "C" __attribute__((visibility("default")))

using namespace calvane;

namespace {

ActionDllProc Host() {
    static ActionDllProc p = [] {
        void* self = dlopen(nullptr, RTLD_NOW);
        return reinterpret_cast<ActionDllProc>(dlsym(self, "ACTIONDLL"));
    }();
    return p;
}

ui::Driver* Driver() {
    void* self = dlopen(nullptr, RTLD_NOW);
    auto f = reinterpret_cast<ui::UiDriverProc>(dlsym(self, ui::kUiDriverSymbol));
    return f ? f() : nullptr;
}

int32_t Call(int32_t h, int32_t code, const char* name, ActionResult& r) {
    return Host() ? Host()(h, code, name, &r) : -1;
}

void Done(uint32_t index, const char* name) {
    ActionResult r{0, nullptr};
    if (Call(static_cast<int32_t>(index), HOST_ACTION_DONE, name, r) == 0) ::operator delete(r.buffer);
}

void* NewInt(int32_t v) {
    void* p = ::operator new(4);
    std::memcpy(p, &v, 4);
    return p;
}

// Reads a word table; false (answer freed) unless the shape fits.
bool ReadTable(uint32_t index, const char* name, std::vector<uint16_t>& out) {
    ActionResult r{0, nullptr};
    if (Call(static_cast<int32_t>(index), HOST_READ_VAR_ARRAY, name, r) != 0) return false;
    bool ok = r.buffer && r.count > 0 && r.count % 2 == 0 &&
              *static_cast<uint16_t*>(r.buffer) == static_cast<uint16_t>(r.count);
    if (ok) {
        out.resize(static_cast<size_t>(r.count) / 2);
        std::memcpy(out.data(), r.buffer, static_cast<size_t>(r.count));
    }
    ::operator delete(r.buffer);
    return ok;
}

bool WriteTable(uint32_t index, const char* name, const std::vector<uint16_t>& t) {
    size_t n = t.size() * 2;
    void* b = ::operator new(n);
    std::memcpy(b, t.data(), n);
    ActionResult r{static_cast<int32_t>(n), b};
    if (Call(static_cast<int32_t>(index), HOST_WRITE_VAR_DATA, name, r) != 0) {
        ::operator delete(b);
        return false;
    }
    return true;
}

}  // namespace

PRB_EXPORT void PLGPRB100(ActionResult* rec) {
    int32_t ctx = rec->count == -1 && rec->buffer ? *static_cast<int32_t*>(rec->buffer) : 0;
    int32_t answer[2] = {0, 0};
    ActionResult r{0, nullptr};
    if (Call(ctx, HOST_GET_VERSION, "", r) == 0) {
        bool ok = r.count == -1 && r.buffer && *static_cast<int32_t*>(r.buffer) >= MIN_HOST_VERSION;
        ::operator delete(r.buffer);
        if (ok) {
            ActionResult reg{-1, NewInt(1)};
            if (Call(ctx, HOST_REGISTER_PLUGIN, "PLGPRB", reg) != 0) ::operator delete(reg.buffer);
            answer[0] = 0x10000;
            answer[1] = 1033;
        }
    }
    void* out = ::operator new(8);
    std::memcpy(out, answer, 8);
    rec->count = 8;
    rec->buffer = out;
}

// Adds 1 to every word after the size word, writes the table back, ends the action.
PRB_EXPORT void RUNSETPRB(uint32_t index, const char* name) {
    std::vector<uint16_t> t;
    if (ReadTable(index, name, t)) {
        for (size_t i = 1; i < t.size(); ++i) ++t[i];
        WriteTable(index, name, t);
    }
    Done(index, name);
}

// The same read with two mistakes: an answer of the wrong shape is kept
// (leaked) and a failed read does not end the action.
PRB_EXPORT void BUGSETPRB(uint32_t index, const char* name) {
    ActionResult r{0, nullptr};
    if (Call(static_cast<int32_t>(index), HOST_READ_VAR_ARRAY, name, r) != 0) return;
    if (!r.buffer || r.count <= 0 || r.count % 2 || *static_cast<uint16_t*>(r.buffer) != r.count) {
        Done(index, name);
        return;
    }
    ::operator delete(r.buffer);
    Done(index, name);
}

PRB_EXPORT void VALSETPRB(uint32_t, const char*) {}

// Reads the machine name and frees the answer twice.
PRB_EXPORT void DBLSETPRB(uint32_t index, const char*) {
    ActionResult r{0, nullptr};
    if (Call(static_cast<int32_t>(index), HOST_GET_MACHINE_NAME, "", r) == 0) {
        ::operator delete(r.buffer);
        ::operator delete(r.buffer);
    }
}

// Reads the machine name and keeps the answer.
PRB_EXPORT void LEKSETPRB(uint32_t index, const char*) {
    ActionResult r{0, nullptr};
    Call(static_cast<int32_t>(index), HOST_GET_MACHINE_NAME, "", r);
}

// Sends an error mark and frees the block although the host took it.
PRB_EXPORT void FRESETPRB(uint32_t index, const char* name) {
    void* b = NewInt(1);
    ActionResult r{-1, b};
    Call(static_cast<int32_t>(index), HOST_WRITE_VAR_INT, name, r);
    ::operator delete(b);
}

// Asks a yes/no question and writes the answer as the variable's error mark.
PRB_EXPORT void BOXSETPRB(uint32_t index, const char* name) {
    ui::Driver* d = Driver();
    int answer = d ? d->MessageBox(L"Bench machine\nGo on?", L"PlgPrb", ui::MB_YESNO | ui::MB_ICONQUESTION) : -1;
    ActionResult r{-1, NewInt(answer)};
    if (Call(static_cast<int32_t>(index), HOST_WRITE_VAR_INT, name, r) != 0) ::operator delete(r.buffer);
    Done(index, name);
}

// A value text: the sum of the two arguments in eight characters.
PRB_EXPORT char* SUMPRB(int32_t a, int32_t b) {
    char* t = new char[16];
    std::snprintf(t, 16, "%8d", a + b);
    return t;
}

// Ends its action twice (a mistake on purpose, for the action audit).
PRB_EXPORT void TWOSETPRB(uint32_t index, const char* name) {
    Done(index, name);
    Done(index, name);
}

// Writes an 8-bit text of the ANSI code page ("Pompé", 0xE9) to the variable.
PRB_EXPORT void ANSSETPRB(uint32_t index, const char* name) {
    static const char kText[] = "Pomp\xE9";
    void* b = ::operator new(sizeof kText);
    std::memcpy(b, kText, sizeof kText);
    ActionResult r{static_cast<int32_t>(sizeof kText), b};
    if (Call(static_cast<int32_t>(index), HOST_WRITE_VAR_DATA, name, r) != 0) ::operator delete(b);
    Done(index, name);
}

// Not a value text: a pointer to the library's own text, not the caller's to free.
PRB_EXPORT char* STATICPRB(int32_t, int32_t) {
    static char text[] = "static";
    return text;
}

// Another export a write may be echoed to.
PRB_EXPORT void TABSETPRB(uint32_t, const char*) {}

// ---------------------------------------------------------------------------
// An edit action as the plug-ins run it: DEB opens a modal dialog; its OK
// writes TAB_PRB (every word + 1) and sends it, and the action waits for its
// FEM or ERR; its Cancel ends the action. RST closes the edit (ending an open
// dialog with IDCANCEL) and sends no end: Calvane's reset is the end.

namespace {

// A modal dialog without controls: OK and Cancel end it.
class ProbeDialog final : public ui::Window {
public:
    int TemplateId() const override { return 300; }
    std::wstring Caption() const override { return L"Probe edit"; }
    bool IsVisible() const override { return true; }
    bool IsEnabled() const override { return true; }
    bool IsModal() const override { return true; }
    std::vector<ui::ControlInfo> Controls() const override { return {}; }
    bool SetText(int, const std::wstring&) override { return false; }
    bool Click(int id) override {
        if (id != ui::IDOK && id != ui::IDCANCEL) return false;
        End(id);
        return true;
    }
    bool SetCheck(int, int) override { return false; }
    bool Select(int, int) override { return false; }
    bool SetPos(int, int) override { return false; }
    bool Help(int, int, int) override { return false; }
    bool Notify(int, int) override { return false; }
    bool Scroll(int) override { return false; }
    bool Ended() const override { return ended_; }
    int Result() const override { return result_; }
    void End(int result) {
        if (ended_) return;
        ended_ = true;
        result_ = result;
    }

private:
    bool ended_ = false;
    int result_ = 0;
};

struct Edit {
    std::string session;  // the action's name, kept after the edit closed
    bool open = false;
    bool waiting = false;  // sent, waiting for FEM or ERR
    ProbeDialog* dialog = nullptr;
};

Edit g_edits[16];

Edit* EditAt(uint32_t index) { return index < 16 ? &g_edits[index] : nullptr; }

bool Send(uint32_t index, const char* name) {
    ActionResult r{-1, NewInt(-1)};
    if (Call(static_cast<int32_t>(index), HOST_TRIGGER_VAR, name, r) == 0) return true;
    ::operator delete(r.buffer);
    return false;
}

// Closes the edit; with alsoEnd the plug-in ends the action itself too.
void Reset(uint32_t index, const char* name, bool alsoEnd) {
    Edit* e = EditAt(index);
    if (!e || !e->open || e->session != name) return;
    if (e->dialog) e->dialog->End(ui::IDCANCEL);
    e->open = e->waiting = false;
    if (alsoEnd) Done(index, e->session.c_str());
}

}  // namespace

PRB_EXPORT void DEBSETPRB(uint32_t index, const char* name) {
    Edit* e = EditAt(index);
    if (!e) return Done(index, name);
    e->session = name;
    e->open = true;
    e->waiting = false;
    ProbeDialog dlg;
    e->dialog = &dlg;
    if (ui::Driver* d = Driver()) d->RunModal(dlg);
    e->dialog = nullptr;
    std::vector<uint16_t> t;
    if (dlg.Result() != ui::IDOK || !e->open || !ReadTable(index, "TAB_PRB", t)) return Done(index, e->session.c_str());
    for (size_t i = 1; i < t.size(); ++i) ++t[i];
    if (!WriteTable(index, "TAB_PRB", t) || !Send(index, "TAB_PRB")) return Done(index, e->session.c_str());
    e->waiting = true;
}

PRB_EXPORT void FEMSETPRB(uint32_t index, const char* name) {
    Edit* e = EditAt(index);
    if (!e || !e->open || !e->waiting || std::string(name) != "TAB_PRB") return;
    e->waiting = false;
    Done(index, e->session.c_str());
}

PRB_EXPORT void ERRSETPRB(uint32_t index, const char* name) { FEMSETPRB(index, name); }

PRB_EXPORT void RSTSETPRB(uint32_t index, const char* name) { Reset(index, name, false); }

// A reset that also ends the action itself, as a page that closes at RST
// does: the same end as Calvane's.
PRB_EXPORT void RSTENDPRB(uint32_t index, const char* name) { Reset(index, name, true); }

// A FEM that forgets the reset closed the edit and ends the action again.
PRB_EXPORT void FEMLATPRB(uint32_t index, const char* name) {
    Edit* e = EditAt(index);
    if (e && !e->session.empty() && std::string(name) == "TAB_PRB") Done(index, e->session.c_str());
}

// A change notice: reads the variable as an integer and writes it as
// TAB_PRB's error mark, so a test sees what the plug-in read and when.
PRB_EXPORT void NIVSETPRB(uint32_t index, const char* name) {
    ActionResult r{0, nullptr};
    if (Call(static_cast<int32_t>(index), HOST_READ_VAR_ARRAY, name, r) != 0) return;
    const bool isInt = r.count == -1 && r.buffer;
    int32_t v = 0;
    if (isInt) std::memcpy(&v, r.buffer, 4);
    ::operator delete(r.buffer);
    if (!isInt) return;
    ActionResult w{-1, NewInt(v)};
    if (Call(static_cast<int32_t>(index), HOST_WRITE_VAR_INT, "TAB_PRB", w) != 0) ::operator delete(w.buffer);
}
