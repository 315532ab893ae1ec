#include "page_helpers.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>

#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"
#include "engine_tables.h"

namespace emg {

namespace cp = calvane::platform;

namespace {

std::wstring Trim(const std::wstring& text) {
    size_t first = 0, last = text.size();
    while (first < last && std::iswspace(text[first])) ++first;
    while (last > first && std::iswspace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool AllDigits(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Hundredths of a degree as typed: the whole part and up to two decimals.
int64_t TypedHundredths(const std::wstring& t) {
    const size_t dot = t.find(L'.');
    const std::wstring wholeText = t.substr(0, dot);
    int64_t whole = 0;
    if (const auto w = ParseWordText(wholeText)) whole = *w;
    // A whole part too long for a word is far beyond any angle the word holds.
    else if (AllDigits(wholeText)) whole = kAngleWordUnits;
    int64_t fraction = 0;
    if (dot != std::wstring::npos) {
        int digits = 0;
        for (size_t i = dot + 1; i < t.size() && std::iswdigit(t[i]); ++i, ++digits) {
            if (digits < 2) fraction = fraction * 10 + (t[i] - L'0');
        }
        if (digits == 1) fraction *= 10;
    }
    return whole * 100 + fraction;
}

int64_t UnitsOf(int64_t hundredths) { return hundredths * 65536 / 72000; }
int64_t Shown(int64_t units) { return calvane::framework::AngleToCentidegrees(static_cast<uint32_t>(units)); }

}  // namespace

std::optional<unsigned> ParseWordText(const std::wstring& text) {
    const std::wstring t = Trim(text);
    size_t i = 0;
    unsigned base = 10;
    if (t.size() > 2 && t[0] == L'0' && (t[1] == L'x' || t[1] == L'X')) {
        base = 16;
        i = 2;
    }
    if (i >= t.size()) return std::nullopt;
    uint32_t value = 0;
    for (; i < t.size(); ++i) {
        const wchar_t c = t[i];
        unsigned digit;
        if (c >= L'0' && c <= L'9') digit = static_cast<unsigned>(c - L'0');
        else if (base == 16 && c >= L'a' && c <= L'f') digit = static_cast<unsigned>(c - L'a' + 10);
        else if (base == 16 && c >= L'A' && c <= L'F') digit = static_cast<unsigned>(c - L'A' + 10);
        else return std::nullopt;
        value = value * base + digit;
        if (value > 0xFFFF) return std::nullopt;
    }
    return value;
}

int64_t ParseAngleText(const std::wstring& text, AngleUnits units) {
    const std::wstring t = Trim(text);
    if (t.empty() || !std::iswdigit(t[0])) return 0;
    const int64_t c = TypedHundredths(t);
    if (units == AngleUnits::FirstShown) {
        for (int64_t j = 0;; ++j) {
            const int64_t raw = UnitsOf(c + j);
            if (Shown(raw) >= c) return raw;
        }
    }
    int64_t lowest = -1, highest = -1;
    for (int64_t j = 0;; ++j) {
        const int64_t shown = Shown(UnitsOf(c + j));
        if (shown > c) break;
        if (shown == c) {
            if (lowest < 0) lowest = j;
            highest = j;
        }
    }
    const int64_t middle = lowest < 0 ? 0 : (lowest + highest) / 2;
    return UnitsOf(c + middle);
}

std::wstring FormatAngle(uint32_t units) {
    const int64_t a = calvane::framework::AngleToCentidegrees(units);
    wchar_t buffer[32];
    std::swprintf(buffer, std::size(buffer), L"%u.%02u", static_cast<unsigned>(a / 100), static_cast<unsigned>(a % 100));
    return buffer;
}

std::wstring ShownAngle::Show(uint32_t units) {
    std::wstring text = FormatAngle(units);
    m_shown = Shown{text, units};
    return text;
}

int64_t ShownAngle::Read(const std::wstring& text, AngleUnits units) const {
    if (m_shown && text == m_shown->text) return m_shown->units;
    return ParseAngleText(text, units);
}

bool RefuseAngleBeyondWord(int64_t units, uint32_t textId) {
    if (AngleFitsWord(units)) return false;
    calvane::ShowErrorBox(calvane::LoadResString(textId));
    return true;
}

std::vector<int> AllowedCylinderCounts(uint16_t mask) {
    std::vector<int> counts;
    for (size_t bit = 0; bit < kCylinderList.size(); ++bit)
        if (mask & (1u << bit)) counts.push_back(kCylinderList[bit]);
    return counts;
}

std::wstring TwoDigits(int value) {
    wchar_t b[16];
    std::swprintf(b, std::size(b), L"%.2u", static_cast<unsigned>(value));
    return b;
}

cp::CComboBox* Combo(cp::CWnd* dlg, int id) { return static_cast<cp::CComboBox*>(dlg->GetDlgItem(id)); }

void Enable(cp::CWnd* dlg, int id, bool enable) {
    if (cp::CWnd* c = dlg->GetDlgItem(id)) c->EnableWindow(enable ? cp::TRUE : cp::FALSE);
}

int FillCombo(cp::CWnd* dlg, int id, const std::vector<int>& values, const std::vector<std::wstring>& texts,
              int wanted, int none) {
    cp::CComboBox* combo = Combo(dlg, id);
    if (!combo) return none;
    combo->ResetContent();
    for (const auto& t : texts) combo->AddString(t);
    if (values.empty()) return none;
    const auto it = std::find(values.begin(), values.end(), wanted);
    const size_t at = it == values.end() ? 0 : static_cast<size_t>(it - values.begin());
    combo->SetCurSel(static_cast<int>(at));
    return values[at];
}

int FillTwoDigitCombo(cp::CWnd* dlg, int id, const std::vector<int>& values, int wanted, int none) {
    std::vector<std::wstring> texts;
    texts.reserve(values.size());
    for (int v : values) texts.push_back(TwoDigits(v));
    return FillCombo(dlg, id, values, texts, wanted, none);
}

void SelectValue(cp::CWnd* dlg, int id, const std::vector<int>& values, int value) {
    const auto it = std::find(values.begin(), values.end(), value);
    if (cp::CComboBox* combo = Combo(dlg, id); combo && it != values.end())
        combo->SetCurSel(static_cast<int>(it - values.begin()));
}

int SelectedValue(cp::CWnd* dlg, int id, const std::vector<int>& values, int fallback) {
    cp::CComboBox* combo = Combo(dlg, id);
    const int sel = combo ? combo->GetCurSel() : -1;
    return sel >= 0 && static_cast<size_t>(sel) < values.size() ? values[static_cast<size_t>(sel)] : fallback;
}

bool CreateChildPages(cp::CDialog& owner, const std::vector<std::pair<cp::CDialog*, int>>& pages, int placementId,
                      uint32_t refusalText) {
    bool all = true;
    for (const auto& [page, templateId] : pages) {
        if (!page || !page->Create(templateId, &owner) || !page->GetSafeHwnd()) {
            all = false;
            break;
        }
    }
    if (!all) {
        for (const auto& [page, templateId] : pages)
            if (page && page->GetSafeHwnd()) page->DestroyWindow();
        calvane::ShowErrorBox(calvane::LoadResString(refusalText));
        return false;
    }
    cp::RECT place{};
    if (cp::CWnd* placement = owner.GetDlgItem(placementId)) {
        placement->GetWindowRect(&place);
        owner.ScreenToClient(&place);
    }
    for (const auto& [page, templateId] : pages) page->MoveWindow(place);
    return true;
}

}  // namespace emg
