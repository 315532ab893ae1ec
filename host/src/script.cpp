// Scripts: the JSON steps that calbench run plays against a plug-in.
#include <calbench/bench.h>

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

uint32_t Index(const json& step, uint32_t index) {
    if (!step.contains("index")) return index;
    if (!step["index"].is_number_integer()) Bad("index must be a number");
    return static_cast<uint32_t>(step["index"].get<int64_t>());
}

std::string Name(const json& step, const std::string& name) {
    if (!step.contains("name")) return name;
    if (!step["name"].is_string()) Bad("name must be a text");
    return step["name"].get<std::string>();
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
    static const char* known[] = {"echo", "boxes", "dialogs", "files", "faults", "steps", "comment"};
    for (auto it = script.begin(); it != script.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok |= it.key() == k;
        if (!ok) Bad("unknown field \"" + it.key() + "\"");
    }
    auto list = [&](const char* k) {
        if (script.contains(k) && !script[k].is_array()) Bad(std::string(k) + " must be a list");
        return script.value(k, json::array());
    };
    if (script.contains("echo")) bench.SetEcho(ParseEcho(script["echo"]));
    for (const auto& b : list("boxes")) bench.QueueBoxAnswer(ParseBoxAnswer(b));
    for (const auto& d : list("dialogs")) bench.QueueDialog(DialogScript::FromJson(d));
    for (const auto& f : list("files")) {
        if (f.is_null()) bench.QueueFileAnswer(std::nullopt);
        else if (f.is_string()) bench.QueueFileAnswer(f.get<std::string>());
        else Bad("a file answer is a path or null");
    }
    for (const auto& f : list("faults")) bench.AddFault(Fault::FromJson(f));
    if (!script.contains("steps")) {
        bench.Call(bench.plugin().creatingVerb, index, name);
        return;
    }
    for (const auto& step : list("steps")) {
        if (!step.is_object()) Bad("a step is an object");
        if (step.contains("call")) {
            if (!step["call"].is_string()) Bad("call takes a verb");
            bench.Call(step["call"].get<std::string>(), Index(step, index), Name(step, name));
        } else if (step.contains("export")) {
            if (!step["export"].is_string()) Bad("export takes an export name");
            bench.CallExport(step["export"].get<std::string>(), Index(step, index), Name(step, name));
        } else if (step.contains("format")) {
            if (!step["format"].is_string()) Bad("format takes an export name");
            std::vector<int32_t> args;
            for (const auto& a : step.value("args", json::array())) {
                if (!a.is_number_integer()) Bad("format arguments are numbers");
                args.push_back(static_cast<int32_t>(a.get<int64_t>()));
            }
            bench.Format(step["format"].get<std::string>(), args);
        } else if (step.contains("handshake")) {
            HandshakeOptions o;
            const json& h = step["handshake"];
            if (h.is_object()) {
                o.count = h.value("count", -1);
                o.context = h.value("context", 0);
            }
            bench.Handshake(o);
        } else if (step.contains("clock")) {
            if (!step["clock"].is_number_integer()) Bad("clock takes milliseconds");
            bench.AdvanceClock(step["clock"].get<int32_t>());
        } else if (step.contains("box")) {
            bench.QueueBoxAnswer(ParseBoxAnswer(step["box"]));
        } else if (step.contains("dialog")) {
            bench.QueueDialog(DialogScript::FromJson(step["dialog"]));
        } else if (step.contains("fault")) {
            bench.AddFault(Fault::FromJson(step["fault"]));
        } else if (step.contains("echo")) {
            bench.SetEcho(ParseEcho(step["echo"]));
        } else if (step.contains("set")) {
            if (!step["set"].is_string()) Bad("set takes a variable name");
            const std::string var = step["set"].get<std::string>();
            json fields = step;
            fields.erase("set");
            json merged = json::object();
            if (const Variable* v = bench.calpack().Find(var)) merged = v->ToJson();
            static const char* values[] = {"int", "words", "table", "dwords", "text", "list"};
            bool newValue = false;
            for (const char* k : values) newValue |= fields.contains(k);
            if (newValue)
                for (const char* k : values) merged.erase(k);
            merged.update(fields);
            bench.calpack().Add(Variable::FromJson(var, merged));
        } else {
            Bad("unknown step " + step.dump());
        }
    }
}

}  // namespace calbench
