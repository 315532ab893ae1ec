// Scripts: the JSON steps that calbench run plays against a plug-in.
#include <calbench/bench.h>

#include <cctype>
#include <stdexcept>

namespace calbench {

namespace {

[[noreturn]] void Bad(const std::string& what) { throw std::runtime_error("script: " + what); }

Echo ParseEcho(const json& j) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "off") return Echo::Off;
    if (s == "inside") return Echo::Inside;
    if (s == "after") return Echo::After;
    Bad("echo is off, inside or after");
}

int64_t Whole(const json& j, const std::string& what) {
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) Bad(what + " is out of range");
        return static_cast<int64_t>(j.get<uint64_t>());
    }
    if (!j.is_number_integer()) Bad(what + " must be a whole number");
    return j.get<int64_t>();
}

// A 32-bit field: signed, or unsigned up to 0xFFFFFFFF; never truncated.
int32_t Int32(const json& j, const std::string& what) {
    const int64_t v = Whole(j, what);
    if (v < INT32_MIN || v > static_cast<int64_t>(UINT32_MAX)) Bad(what + " " + std::to_string(v) + " does not fit 32 bits");
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

uint32_t Index(const json& step, uint32_t index) {
    if (!step.contains("index")) return index;
    const int64_t v = Whole(step["index"], "index");
    if (v < 0 || v > static_cast<int64_t>(UINT32_MAX)) Bad("index " + std::to_string(v) + " does not fit 32 bits");
    return static_cast<uint32_t>(v);
}

std::string Name(const json& step, const std::string& name) {
    if (!step.contains("name")) return name;
    if (!step["name"].is_string()) Bad("name must be a text");
    return step["name"].get<std::string>();
}

void Keys(const json& j, std::initializer_list<const char*> known, const std::string& what) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok |= it.key() == k;
        if (!ok) Bad("unknown field \"" + it.key() + "\" in " + what);
    }
}

// "off" | "inside" | "after", or {"mode": ..., "exports": {"VAR": "EXPORT"}}.
void SetEcho(Bench& bench, const json& j) {
    if (!j.is_object()) return bench.SetEcho(ParseEcho(j));
    Keys(j, {"mode", "exports"}, "echo");
    if (j.contains("mode")) bench.SetEcho(ParseEcho(j["mode"]));
    if (j.contains("exports")) {
        if (!j["exports"].is_object()) Bad("echo exports: an object of variable -> export is expected");
        for (auto it = j["exports"].begin(); it != j["exports"].end(); ++it) {
            if (!it.value().is_string()) Bad("echo exports: the export of " + it.key() + " must be a text");
            bench.SetEchoExport(it.key(), it.value().get<std::string>());
        }
    }
}

std::vector<Act> Acts(const json& j) {
    if (!j.is_array()) Bad("acts must be a list");
    std::vector<Act> out;
    for (const auto& a : j) out.push_back(Act::FromJson(a));
    return out;
}

void Step(Bench& bench, const json& step, uint32_t index, const std::string& name) {
    if (!step.is_object()) Bad("a step is an object");
    auto exportStep = [&](const std::string& ex) {
        if (!bench.CallExport(ex, Index(step, index), Name(step, name)))
            Bad("the plug-in has no export " + ex);
    };
    if (step.contains("call")) {
        Keys(step, {"call", "index", "name"}, "a call step");
        if (!step["call"].is_string()) Bad("call takes a verb");
        std::string verb = step["call"].get<std::string>();
        for (auto& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        exportStep(verb + bench.plugin().middle);
    } else if (step.contains("export")) {
        Keys(step, {"export", "index", "name"}, "an export step");
        if (!step["export"].is_string()) Bad("export takes an export name");
        exportStep(step["export"].get<std::string>());
    } else if (step.contains("window")) {
        Keys(step, {"window", "acts"}, "a window step");
        const int32_t t = Int32(step["window"], "window");
        bench.ActOnWindow(t, Acts(step.value("acts", json::array())));
    } else if (step.contains("format")) {
        Keys(step, {"format", "args"}, "a format step");
        if (!step["format"].is_string()) Bad("format takes an export name");
        std::vector<int32_t> args;
        const json a = step.value("args", json::array());
        if (!a.is_array() || a.size() > 6) Bad("format args: a list of at most six numbers");
        for (const auto& x : a) args.push_back(Int32(x, "a format argument"));
        const std::string ex = step["format"].get<std::string>();
        bool notText = false;
        if (!bench.Format(ex, args, &notText) && (notText || !bench.HasExport(ex)))
            Bad(notText ? ex + " is not a value-text export" : "the plug-in has no export " + ex);
    } else if (step.contains("handshake")) {
        Keys(step, {"handshake"}, "a handshake step");
        HandshakeOptions o;
        const json& h = step["handshake"];
        if (h.is_object()) {
            Keys(h, {"count", "context"}, "handshake");
            if (h.contains("count")) o.count = Int32(h["count"], "handshake count");
            if (o.count < -1 || o.count > 4096) Bad("handshake count is -1..4096");
            if (h.contains("context")) o.context = Int32(h["context"], "handshake context");
        }
        if (!bench.Handshake(o).called) Bad("the plug-in has no handshake export");
    } else if (step.contains("clock")) {
        Keys(step, {"clock"}, "a clock step");
        bench.AdvanceClock(Int32(step["clock"], "clock"));
    } else if (step.contains("box")) {
        Keys(step, {"box"}, "a box step");
        bench.QueueBoxAnswer(ParseBoxAnswer(step["box"]));
    } else if (step.contains("dialog")) {
        Keys(step, {"dialog"}, "a dialog step");
        bench.QueueDialog(DialogScript::FromJson(step["dialog"]));
    } else if (step.contains("fault")) {
        Keys(step, {"fault"}, "a fault step");
        bench.AddFaultFromStart(Fault::FromJson(step["fault"]));
    } else if (step.contains("echo")) {
        Keys(step, {"echo"}, "an echo step");
        SetEcho(bench, step["echo"]);
    } else if (step.contains("set")) {
        if (!step["set"].is_string()) Bad("set takes a variable name");
        const std::string var = step["set"].get<std::string>();
        json fields = step;
        fields.erase("set");
        try {
            bench.calpack().Set(var, fields);
        } catch (const std::runtime_error& e) {
            Bad(e.what());
        }
    } else {
        Bad("unknown step " + step.dump(-1, ' ', false, json::error_handler_t::replace));
    }
}

}  // namespace

int ParseBoxAnswer(const json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "ok") return calvane::ui::IDOK;
        if (s == "cancel") return calvane::ui::IDCANCEL;
        if (s == "yes") return calvane::ui::IDYES;
        if (s == "no") return calvane::ui::IDNO;
    }
    Bad("a box answer is ok, cancel, yes, no or a number: " + j.dump());
}

void RunScript(Bench& bench, const json& script, uint32_t index, const std::string& name) {
    if (!script.is_object()) Bad("a JSON object is expected");
    static const char* known[] = {"echo", "boxes", "dialogs", "files", "faults", "steps", "actions", "comment"};
    for (auto it = script.begin(); it != script.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok |= it.key() == k;
        if (!ok) Bad("unknown field \"" + it.key() + "\"");
    }
    auto list = [&](const char* k) {
        if (script.contains(k) && !script[k].is_array()) Bad(std::string(k) + " must be a list");
        return script.value(k, json::array());
    };
    if (script.contains("echo")) SetEcho(bench, script["echo"]);
    for (const auto& v : list("actions")) {
        if (!v.is_string()) Bad("actions: a list of verbs or export names");
        bench.AddActionVerb(v.get<std::string>());
    }
    for (const auto& b : list("boxes")) bench.QueueBoxAnswer(ParseBoxAnswer(b));
    for (const auto& d : list("dialogs")) bench.QueueDialog(DialogScript::FromJson(d));
    for (const auto& f : list("files")) {
        if (f.is_null()) bench.QueueFileAnswer(std::nullopt);
        else if (f.is_string()) bench.QueueFileAnswer(f.get<std::string>());
        else Bad("a file answer is a path or null");
    }
    for (const auto& f : list("faults")) bench.AddFaultFromStart(Fault::FromJson(f));
    if (!script.contains("steps")) {
        const std::string verb = bench.plugin().creatingVerb;
        if (!bench.Call(verb, index, name)) Bad("the plug-in has no export " + verb + bench.plugin().middle);
        return;
    }
    const json steps = list("steps");
    for (size_t i = 0; i < steps.size(); ++i) {
        try {
            Step(bench, steps[i], index, name);
        } catch (const std::exception& e) {
            std::string what = e.what();
            if (what.rfind("script: ", 0) == 0) what = what.substr(8);
            throw std::runtime_error("script: step " + std::to_string(i + 1) + ": " + what);
        }
    }
}

}  // namespace calbench
