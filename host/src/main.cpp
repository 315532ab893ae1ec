// calbench: the command line of the bench host.
#include <calbench/bench.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;
using namespace calbench;

namespace {

const char* kHelp = R"(calbench - the bench host for Calvane plug-ins

Usage:
  calbench run PLUGIN [options]
      Loads the plug-in, answers its handshake, then plays the script's steps
      (default: the creating verb, RUN or DEB, with --index and --name), prints
      the report window and what the plug-in wrote.
  calbench validate PLUGIN... [options] [--only CHECK]...
      Conformance checks, each in a child process: handshake variants, slot
      bounds, every action ended, the fault sweep over the default RUN and
      the French coverage of <Plugin>FRA.so. A resource library (<Plugin>FRA.so)
      is named as such.
  calbench validate --list
      The names of the checks, one a line (for --only).
  calbench format PLUGIN EXPORT ARGS...
      Calls a value-text export with up to six integer arguments and prints
      its text in quotes.
  calbench --help

PLUGIN is a path, or a name looked up in the plug-in folder (PlgLim, PlgLim.so).

Options:
  --calpack FILE     the Calpack (JSON); default: the embedded sample
  --index N          setting index (default: the Calpack's plug-in setting, else 8)
  --name VAR         the name given to the creating verb (default: the Calpack's
                     plug-in setting, else "")
  --script FILE      a JSON script (run)
  --echo MODE        off, inside or after: echo the plug-in's own writes as VAL (run)
  --trace            print the transcript, one line per call and event
  --save FILE        save the Calpack after the run (run)
  --interactive      ask the person at the console for box answers and dialog acts (run)
  --plugins DIR      the plug-in folder (default: plugins beside the build folder)

Exit status: 0 success, 1 a check or the audit failed (a leak, a double free,
an action ended twice or never), 2 bad usage or input (a bad Calpack or
script, a library without the handshake or the script's export, an act on a
control that does not exist, a format of an export that is not a value text).
)";

struct Args {
    std::string command;
    std::vector<std::string> positional;
    std::string calpack, script, save, plugins, echo;
    std::optional<int32_t> index;
    std::optional<std::string> name;
    bool trace = false, interactive = false, list = false;
    std::vector<std::string> only;
};

std::string DefaultPluginDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path p = exe.parent_path().parent_path() / "plugins";
        if (fs::is_directory(p, ec)) return p.string();
    }
#ifdef CALVANE_PLUGIN_DIR
    return CALVANE_PLUGIN_DIR;
#else
    return "plugins";
#endif
}

std::string ResolvePlugin(const std::string& arg, const std::string& dir) {
    std::error_code ec;
    if (arg.find('/') != std::string::npos || fs::exists(arg, ec)) return arg;
    std::string file = arg.size() > 3 && arg.substr(arg.size() - 3) == ".so" ? arg : arg + ".so";
    fs::path p = fs::path(dir) / file;
    if (fs::exists(p, ec)) return p.string();
    for (const auto& e : fs::directory_iterator(dir, ec)) {  // the name in another case (plglim)
        std::string n = e.path().filename().string();
        if (n.size() == file.size() && std::equal(n.begin(), n.end(), file.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return e.path().string();
    }
    return p.string();
}

int Usage(const std::string& msg) {
    std::cerr << "calbench: " << msg << "\n(calbench --help for the usage)\n";
    return 2;
}

Calpack LoadCalpack(const Args& a) { return a.calpack.empty() ? Calpack::Default() : Calpack::FromFile(a.calpack); }

void Defaults(const Calpack& c, const std::string& path, const Args& a, int32_t& index, std::string& name) {
    PluginInfo info = PluginInfo::ForPath(path);
    index = 8;
    name.clear();
    if (auto it = c.plugins.find(info.registered); it != c.plugins.end()) {
        index = it->second.index;
        name = it->second.name;
    }
    if (a.index) index = *a.index;
    if (a.name) name = *a.name;
}

int Run(const Args& a) {
    if (a.positional.size() != 1) return Usage("run takes one plug-in");
    Calpack c = LoadCalpack(a);
    json script = json::object();
    if (!a.script.empty()) {
        std::ifstream f(a.script);
        if (!f) return Usage("cannot open script " + a.script);
        try {
            script = json::parse(f);
        } catch (const json::exception& e) {
            return Usage("script " + a.script + ": " + e.what());
        }
    }
    const std::string path = ResolvePlugin(a.positional[0], a.plugins);
    int32_t index = 8;
    std::string name;
    Defaults(c, path, a, index, name);

    Bench b(std::move(c));
    b.KeepRecords(false);  // the transcript streams with --trace; only what the audits and the summary need is kept
    b.SetConsole(&std::cout, a.interactive && isatty(0));
    if (a.trace) b.SetTrace(&std::cout);
    if (!a.echo.empty() && script.is_object()) script["echo"] = a.echo;
    std::string err;
    if (!b.Load(path, &err)) {
        std::cerr << "calbench: cannot load " << path << ": " << err << "\n";
        return 2;
    }
    HandshakeAnswer h = b.Handshake();
    if (!h.called) {
        std::cerr << "calbench: " << path << " has no handshake export " << b.plugin().registered << "100"
                  << (IsResourceLibrary(path) ? " (a resource library, not a plug-in)" : "") << "\n";
        return 2;
    } else if (h.ok()) {
        char v[16];
        std::snprintf(v, sizeof v, "0x%X", static_cast<uint32_t>(h.version));
        std::cout << "handshake: version " << v << " language " << h.language << "\n";
    } else {
        std::cout << "handshake: answer of count " << h.count << "\n";
    }
    const std::string where = a.script.empty() ? std::string() : a.script + ": ";
    try {
        RunScript(b, script, static_cast<uint32_t>(index), name);
    } catch (const std::exception& e) {
        std::cerr << "calbench: " << where << e.what() << "\n";
        return 2;
    }
    if (!b.scriptErrors().empty()) {
        for (const auto& e : b.scriptErrors()) std::cerr << "calbench: " << where << e << "\n";
        return 2;
    }
    for (const auto& w : b.windows())
        if (!w.destroyed) std::cout << Bench::RenderWindow(w);
    std::cout << "wrote:" << (b.writeCount() == 0 ? " nothing" : "") << "\n";
    b.ForEachWrite([](const WriteRecord& w) { std::cout << "  " << w.name << ": " << w.what << "\n"; });
    for (const auto& t : b.triggered()) std::cout << "transmitted: " << t << "\n";
    if (b.refusedSaves()) std::cout << "save refused " << b.refusedSaves() << " times\n";
    b.Unload();
    int rc = 0;
    for (const auto& p : b.audit()) {
        std::cout << "audit: " << p << "\n";
        rc = 1;
    }
    const std::string reg = b.plugin().registered;
    for (const auto& p : b.ActionProblems([&](const ActionRecord& x) { return x.verb == "RUN" || reg == "PNLDISP"; })) {
        std::cout << "audit: " << p << "\n";
        rc = 1;
    }
    if (!a.save.empty()) {
        try {
            b.calpack().Save(a.save);
        } catch (const std::exception& e) {
            std::cerr << "calbench: " << e.what() << "\n";
            return 2;
        }
    }
    return rc;
}

int Validate(const Args& a) {
    if (a.list) {
        for (const auto& c : ValidateChecks()) std::cout << c << "\n";
        return 0;
    }
    if (a.positional.empty()) return Usage("validate takes one or more plug-ins");
    for (const auto& o : a.only) {
        auto all = ValidateChecks();
        if (std::find(all.begin(), all.end(), o) == all.end())
            return Usage("--only: no check \"" + o + "\" (calbench validate --list names them)");
    }
    Calpack c = LoadCalpack(a);
    int rc = 0;
    for (const auto& p : a.positional) {
        const std::string path = ResolvePlugin(p, a.plugins);
        int32_t index;
        std::string name;
        Defaults(c, path, a, index, name);
        const bool resource = IsResourceLibrary(path);
        std::cout << PluginInfo::ForPath(path).stem << (resource ? " (resource library, " : " (") << path << ")\n";
        for (const auto& line : calbench::Validate(path, c, index, name, a.only)) {
            std::cout << "  " << line << "\n";
            if (line.rfind("FAIL", 0) == 0) rc = 1;
        }
    }
    return rc;
}

int Format(const Args& a) {
    if (a.positional.size() < 2) return Usage("format takes a plug-in, an export and its arguments");
    if (a.positional.size() > 8) return Usage("format takes at most six arguments");
    std::vector<int32_t> args;
    for (size_t i = 2; i < a.positional.size(); ++i) {
        try {
            size_t used = 0;
            long long v = std::stoll(a.positional[i], &used, 0);
            if (used != a.positional[i].size() || v < INT32_MIN || v > UINT32_MAX) throw std::out_of_range("");
            args.push_back(static_cast<int32_t>(static_cast<uint32_t>(v)));
        } catch (...) {
            return Usage("not a 32-bit number: " + a.positional[i]);
        }
    }
    Bench b(LoadCalpack(a));
    if (a.trace) b.SetTrace(&std::cout);
    const std::string path = ResolvePlugin(a.positional[0], a.plugins);
    std::string err;
    if (!b.Load(path, &err)) {
        std::cerr << "calbench: cannot load " << path << ": " << err << "\n";
        return 2;
    }
    if (!b.HasExport(a.positional[1])) {
        std::cerr << "calbench: " << path << " has no export " << a.positional[1] << "\n";
        return 2;
    }
    bool notText = false;
    auto text = b.Format(a.positional[1], args, &notText);
    if (notText) {
        std::cerr << "calbench: " << a.positional[1] << " is not a value-text export\n";
        return 2;
    }
    if (!text) {
        std::cerr << "calbench: no text from " << a.positional[1] << "\n";
        return 1;
    }
    std::cout << Quote(*text) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    a.plugins = DefaultPluginDir();
    std::vector<std::string> av(argv + 1, argv + argc);
    if (av.empty()) return Usage("no command");
    for (size_t i = 0; i < av.size(); ++i) {
        const std::string& s = av[i];
        std::string v;
        auto value = [&] {
            if (i + 1 >= av.size()) return false;
            v = av[++i];
            return true;
        };
        if (s == "--help" || s == "-h") {
            std::cout << kHelp;
            return 0;
        } else if (s == "--trace") {
            a.trace = true;
        } else if (s == "--interactive") {
            a.interactive = true;
        } else if (s == "--list") {
            a.list = true;
        } else if (s == "--only") {
            if (!value()) return Usage("--only needs a check name");
            a.only.push_back(v);
        } else if (s == "--calpack" || s == "--script" || s == "--save" || s == "--plugins" || s == "--echo" ||
                   s == "--index" || s == "--name") {
            if (!value()) return Usage(s + " needs a value");
            if (s == "--calpack") a.calpack = v;
            else if (s == "--script") a.script = v;
            else if (s == "--save") a.save = v;
            else if (s == "--plugins") a.plugins = v;
            else if (s == "--name") a.name = v;
            else if (s == "--echo") {
                if (v != "off" && v != "inside" && v != "after") return Usage("--echo is off, inside or after");
                a.echo = v;
            } else {
                try {
                    size_t used = 0;
                    long long n = std::stoll(v, &used, 0);
                    if (used != v.size() || n < INT32_MIN || n > UINT32_MAX) throw std::out_of_range("");
                    a.index = static_cast<int32_t>(static_cast<uint32_t>(n));
                } catch (...) {
                    return Usage("--index takes a number");
                }
            }
        } else if (s.rfind("--", 0) == 0) {
            return Usage("unknown option " + s);
        } else if (a.command.empty()) {
            a.command = s;
        } else {
            a.positional.push_back(s);
        }
    }
    try {
        if (a.command == "run") return Run(a);
        if (a.command == "validate") return Validate(a);
        if (a.command == "format") return Format(a);
    } catch (const std::exception& e) {
        std::cerr << "calbench: " << e.what() << "\n";
        return 2;
    }
    return Usage("unknown command " + a.command);
}
