// A process without ACTIONDLL: loads the test plug-in given on the command
// line and calls its setting and value-text exports. Exit code 0 when every
// export returned without acting (no object made, blanks for the text).
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    using Verb = void (*)(unsigned, const char*);
    for (const char* name : {"RUNSETTST", "CLSSETTST", "SAVSETTST", "VALSETTST", "DEBSETTST", "RSTSETTST",
                             "DECSETTST", "EDTSETTST"}) {
        auto fn = reinterpret_cast<Verb>(dlsym(lib, name));
        if (fn == nullptr) return 4;
        fn(8, "TAB_TST");
        fn(1024, "TAB_TST");
    }
    auto text = reinterpret_cast<const char* (*)(unsigned, int)>(dlsym(lib, "WRDTST"));
    auto instances = reinterpret_cast<void (*)(int*, int*)>(dlsym(lib, "TST_INSTANCES"));
    if (text == nullptr || instances == nullptr) return 4;
    const char* blank = text(8, 0);
    const bool blanks = blank != nullptr && std::strcmp(blank, "        ") == 0;
    delete[] blank;
    int made = -1, alive = -1;
    instances(&made, &alive);
    dlclose(lib);
    return blanks && made == 0 ? 0 : 1;
}
