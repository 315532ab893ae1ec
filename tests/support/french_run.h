// What a run in French must not show: a text of the plug-in's own resources
// in English, either where its French library words it otherwise or where
// the French library left it as in English without it being listed as meant
// to stay so (french_same.h). The bench's transcript holds every box, window
// caption, report row, dialog control, help text and value text the plug-in
// showed, and its writes the texts it gave Calvane to show; each of their
// lines is compared with the lines of those English texts.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "bench_test.h"
#include "calvane/platform/resources.h"
#include "french_same.h"

namespace benchtest {

namespace french_detail {

// A library opened for its resource tables, closed again at the end.
class Library {
public:
    explicit Library(const std::string& path) : h_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (h_) dlclose(h_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    const calvane::platform::ResourceModule* module() const {
        auto proc =
            h_ ? reinterpret_cast<calvane::platform::ResourceProc>(dlsym(h_, calvane::platform::kResourceSymbol))
               : nullptr;
        return proc ? proc() : nullptr;
    }

private:
    void* h_;
};

// The quoted strings of a transcript line, unescaped (UTF-8).
inline std::vector<std::string> QuotedStrings(const std::string& line) {
    std::vector<std::string> out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        std::string s;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\' || i + 1 >= line.size()) {
                s += line[i];
                continue;
            }
            const char e = line[++i];
            if (e == 'n') s += '\n';
            else if (e == 'r') s += '\r';
            else if (e == 't') s += '\t';
            else if (e == 'x' && i + 2 < line.size()) {
                s += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else s += e;
        }
        out.push_back(s);
    }
    return out;
}

inline std::string Utf8(const wchar_t* w) {
    const auto q = QuotedStrings(calbench::Quote(std::wstring(w ? w : L"")));
    return q.empty() ? std::string() : q.front();
}

inline bool HasLetters(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c) != 0 || c >= 0x80) return true;
    return false;
}

inline void AddLines(std::set<std::string>& to, const std::string& text) {
    size_t at = 0;
    for (;;) {
        const size_t nl = text.find('\n', at);
        const std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        if (HasLetters(line)) to.insert(line);
        if (nl == std::string::npos) return;
        at = nl + 1;
    }
}

inline const wchar_t* FindString(const calvane::platform::ResourceModule& m, uint32_t id) {
    for (size_t i = 0; i < m.stringCount; ++i)
        if (m.strings[i].id == id) return m.strings[i].text ? m.strings[i].text : L"";
    return nullptr;
}

inline const calvane::platform::DialogTemplate* FindTemplate(const calvane::platform::ResourceModule& m, int id) {
    for (size_t i = 0; i < m.dialogCount; ++i)
        if (m.dialogs[i].id == id) return &m.dialogs[i];
    return nullptr;
}

// The French text of a control (none for the statics without an id: their
// English texts count unless some French text has them too).
inline const wchar_t* ControlText(const calvane::platform::DialogTemplate* t, int id, const wchar_t* cls) {
    if (!t || id == -1) return nullptr;
    for (size_t i = 0; i < t->controlCount; ++i)
        if (t->controls[i].id == id && std::wstring(t->controls[i].cls ? t->controls[i].cls : L"") == cls)
            return t->controls[i].caption ? t->controls[i].caption : L"";
    return nullptr;
}

// The French control that stands for an English one: the same id and class,
// or, for a static without an id, the control at the same place.
inline const calvane::platform::DialogControl* FrenchControl(const calvane::platform::DialogTemplate* t,
                                                             const calvane::platform::DialogTemplate& en, size_t c) {
    if (!t) return nullptr;
    const auto& ec = en.controls[c];
    const std::wstring cls = ec.cls ? ec.cls : L"";
    for (size_t k = 0; k < t->controlCount; ++k) {
        const auto& fc = t->controls[k];
        if (fc.id == ec.id && cls == (fc.cls ? fc.cls : L"") && (ec.id != -1 || k == c)) return &fc;
    }
    return nullptr;
}

}  // namespace french_detail

// A text of the plug-in that its French library carries unchanged.
struct SameText {
    std::string where;  // "string 17800", "template 1012 caption", "template 1012 control 1035"
    std::string text;
};

// Every text with letters that the plug-in's French library carries exactly
// as the plug-in does (strings by id, template captions, control texts).
inline std::vector<SameText> TextsSameInFrench(const std::string& stem) {
    namespace fd = french_detail;
    std::vector<SameText> out;
    const fd::Library enLib(PluginPath(stem)), frLib(PluginPath(stem + "FRA"));
    const auto* en = enLib.module();
    const auto* fr = frLib.module();
    EXPECT_NE(en, nullptr) << stem;
    EXPECT_NE(fr, nullptr) << stem << "FRA";
    if (!en || !fr) return out;
    for (size_t i = 0; i < en->stringCount; ++i) {
        const wchar_t* f = fd::FindString(*fr, en->strings[i].id);
        const std::string e = fd::Utf8(en->strings[i].text);
        if (f && fd::Utf8(f) == e && fd::HasLetters(e))
            out.push_back({"string " + std::to_string(en->strings[i].id), e});
    }
    for (size_t i = 0; i < en->dialogCount; ++i) {
        const auto& d = en->dialogs[i];
        const auto* frd = fd::FindTemplate(*fr, d.id);
        if (!frd) continue;
        const std::string where = "template " + std::to_string(d.id);
        const std::string caption = fd::Utf8(d.caption);
        if (fd::Utf8(frd->caption) == caption && fd::HasLetters(caption)) out.push_back({where + " caption", caption});
        for (size_t c = 0; c < d.controlCount; ++c) {
            const auto* fc = fd::FrenchControl(frd, d, c);
            const std::string e = fd::Utf8(d.controls[c].caption);
            if (fc && fd::Utf8(fc->caption) == e && fd::HasLetters(e))
                out.push_back({where + " control " + std::to_string(d.controls[c].id), e});
        }
    }
    return out;
}

// The texts of TextsSameInFrench that are not listed as meant to stay as in
// English (by default the plug-in's list, french_same.h): texts left
// untranslated.
inline std::vector<SameText> UntranslatedTexts(const std::string& stem, const std::set<std::string>& listed) {
    std::vector<SameText> out;
    for (auto& t : TextsSameInFrench(stem))
        if (listed.count(t.text) == 0) out.push_back(std::move(t));
    return out;
}
inline std::vector<SameText> UntranslatedTexts(const std::string& stem) {
    return UntranslatedTexts(stem, SameInFrench(stem));
}

// The lines of the plug-in's English texts (strings, template captions and
// control texts) whose French text of the same id differs, less any line that
// some French text also has, and the lines of the texts left untranslated.
inline std::set<std::string> EnglishOnlyLines(const std::string& stem, const std::set<std::string>& listed) {
    namespace fd = french_detail;
    std::set<std::string> english, french;
    const fd::Library enLib(PluginPath(stem)), frLib(PluginPath(stem + "FRA"));
    const auto* en = enLib.module();
    const auto* fr = frLib.module();
    EXPECT_NE(en, nullptr) << stem;
    EXPECT_NE(fr, nullptr) << stem << "FRA";
    if (!en || !fr) return english;
    for (size_t i = 0; i < en->stringCount; ++i) {
        const wchar_t* f = fd::FindString(*fr, en->strings[i].id);
        const std::string e = fd::Utf8(en->strings[i].text);
        if (!f || fd::Utf8(f) != e) fd::AddLines(english, e);
    }
    for (size_t i = 0; i < en->dialogCount; ++i) {
        const auto& d = en->dialogs[i];
        const auto* frd = fd::FindTemplate(*fr, d.id);
        if (!frd || fd::Utf8(frd->caption) != fd::Utf8(d.caption)) fd::AddLines(english, fd::Utf8(d.caption));
        for (size_t c = 0; c < d.controlCount; ++c) {
            const wchar_t* f = fd::ControlText(frd, d.controls[c].id, d.controls[c].cls ? d.controls[c].cls : L"");
            const std::string e = fd::Utf8(d.controls[c].caption);
            if (!f || fd::Utf8(f) != e) fd::AddLines(english, e);
        }
    }
    for (size_t i = 0; i < fr->stringCount; ++i) fd::AddLines(french, fd::Utf8(fr->strings[i].text));
    for (size_t i = 0; i < fr->dialogCount; ++i) {
        fd::AddLines(french, fd::Utf8(fr->dialogs[i].caption));
        for (size_t c = 0; c < fr->dialogs[i].controlCount; ++c)
            fd::AddLines(french, fd::Utf8(fr->dialogs[i].controls[c].caption));
    }
    for (const auto& l : french) english.erase(l);
    for (const auto& t : UntranslatedTexts(stem, listed)) fd::AddLines(english, t.text);
    return english;
}

// Every line the plug-in showed: boxes, windows (captions and rows), modal
// dialogs (captions and controls), help pop-ups, file dialogs and value
// texts, and the texts it wrote for Calvane to show.
inline std::vector<std::string> ShownLines(const calbench::Bench& bench) {
    std::vector<std::string> texts;
    for (const auto& line : bench.transcript()) {
        const bool shown = line.rfind("box ", 0) == 0 || line.rfind("window ", 0) == 0 ||
                           line.rfind("dialog open ", 0) == 0 || line.rfind("  control ", 0) == 0 ||
                           line.rfind("help ", 0) == 0 || line.rfind("file ", 0) == 0 ||
                           line.rfind("format ", 0) == 0;
        if (shown) texts.push_back(line);
    }
    for (const auto& w : bench.writes()) texts.push_back(w.what);
    std::vector<std::string> out;
    for (const auto& line : texts) {
        // A list row is its cells joined by " | ".
        for (const auto& s : french_detail::QuotedStrings(line)) {
            std::set<std::string> lines;
            for (size_t at = 0;;) {
                const size_t bar = s.find(" | ", at);
                french_detail::AddLines(lines, s.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
                if (bar == std::string::npos) break;
                at = bar + 3;
            }
            out.insert(out.end(), lines.begin(), lines.end());
        }
    }
    return out;
}

// The shown lines that are English texts of the plug-in, alone or as a title
// followed by the machine name.
inline std::vector<std::string> EnglishLeftovers(const calbench::Bench& bench, const std::string& stem,
                                                 const std::set<std::string>& listed) {
    const auto english = EnglishOnlyLines(stem, listed);
    const std::string suffix = " " + bench.calpack().machine.name;
    std::vector<std::string> out;
    for (const auto& l : ShownLines(bench)) {
        const bool titled = l.size() > suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                            english.count(l.substr(0, l.size() - suffix.size())) != 0;
        if (english.count(l) != 0 || titled) out.push_back(l);
    }
    return out;
}

inline std::vector<std::string> EnglishLeftovers(const calbench::Bench& bench, const std::string& stem) {
    return EnglishLeftovers(bench, stem, SameInFrench(stem));
}

// A French run showed something, and nothing of it in English.
inline void ExpectShownInFrench(const calbench::Bench& bench, const std::string& stem) {
    EXPECT_FALSE(ShownLines(bench).empty()) << bench.TranscriptText();
    const auto left = EnglishLeftovers(bench, stem);
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left) << "\n" << bench.TranscriptText();
}

}  // namespace benchtest
