// The platform's controls as the tuner drives them: a test-only dialog run
// through the bench host by scripts, checked in the transcript.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <algorithm>
#include <string>
#include <vector>

using calbench::Bench;
using calbench::json;

namespace {

// Runs the widgets dialog with these acts (and box answers); the transcript.
std::vector<std::string> RunWidgets(const std::string& acts, const std::string& boxes = "[]",
                             const std::string& more = "") {
    Bench b;
    std::string error;
    EXPECT_TRUE(b.Load(WIDGETS_PLUGIN, &error)) << error;
    const std::string script = R"({"boxes": )" + boxes + R"(, "dialogs": [{"template": 100, "acts": )" + acts +
                               "}" + more + R"(], "steps": [{"export": "WIDDLG"}]})";
    calbench::RunScript(b, json::parse(script), 0, "");
    return b.transcript();
}

bool Has(const std::vector<std::string>& t, const std::string& line) {
    return std::find(t.begin(), t.end(), line) != t.end();
}

// The line of a control in the transcript after the dialog ended.
std::string EndLine(const std::vector<std::string>& t, int id) {
    const auto end = std::find_if(t.rbegin(), t.rend(), [](const std::string& l) { return l.rfind("dialog end 100", 0) == 0; });
    const std::string prefix = "  control " + std::to_string(id) + " ";
    for (auto it = end.base(); it != t.end(); ++it)
        if (it->rfind(prefix, 0) == 0) return *it;
    return "";
}

std::string All(const std::vector<std::string>& t) {
    std::string s;
    for (const auto& l : t) s += l + "\n";
    return s;
}

TEST(Widgets, SpinPressesReachTheHandlerWhateverTheRange) {
    // The template's up-down sits at 0 of its range 100..0: every press still
    // reaches UDN_DELTAPOS, and the word counts them.
    auto t = RunWidgets(R"([{"act": "spin", "id": 1001, "delta": -1, "count": 55}, {"act": "click", "id": 1}])");
    EXPECT_TRUE(Has(t, "act spin 1001 -1 x55 -> ok")) << All(t);
    EXPECT_EQ(EndLine(t, 1002), "  control 1002 Static \"55\"") << All(t);
    EXPECT_NE(EndLine(t, 1001).find("range=100..0 pos=0"), std::string::npos) << All(t);

    t = RunWidgets(R"([{"act": "spin", "id": 1001, "delta": 1, "count": 2}, {"act": "spin", "id": 1002}])");
    EXPECT_EQ(EndLine(t, 1002), "  control 1002 Static \"65534\"") << All(t);
    EXPECT_TRUE(Has(t, "act spin 1002 -1 -> failed")) << All(t);  // not an up-down
}

TEST(Widgets, CellClicksHitTheCellAndColourIt) {
    auto t = RunWidgets(R"([{"act": "cell", "id": 1010, "row": 2, "column": 1}, {"act": "click", "id": 1}])");
    // The handler found the cell from the message position, as the notification tells it.
    EXPECT_EQ(EndLine(t, 1003), "  control 1003 Static \"click 2,1 (2,1)\"") << All(t);
    const std::string list = EndLine(t, 1010);
    EXPECT_NE(list.find("sel=2"), std::string::npos) << list;
    EXPECT_NE(list.find("colours=[2,1 #FF0000/#FFFFFF]"), std::string::npos) << list;

    t = RunWidgets(R"([{"act": "dblclick", "id": 1010, "row": 3, "column": 2}, {"act": "cell", "id": 1010, "row": 4},
                {"act": "cell", "id": 1010, "row": 0, "column": 3}])");
    EXPECT_EQ(EndLine(t, 1003), "  control 1003 Static \"double 3,2 (3,2)\"") << All(t);
    EXPECT_TRUE(Has(t, "act cell 1010 4,0 -> failed")) << All(t);
    EXPECT_TRUE(Has(t, "act cell 1010 0,3 -> failed")) << All(t);
}

TEST(Widgets, CtrlClicksSelectSeveralRows) {
    auto t = RunWidgets(R"([{"act": "cell", "id": 1010, "row": 0}, {"act": "cell", "id": 1010, "row": 2, "ctrl": true},
                     {"act": "cell", "id": 1010, "row": 3, "ctrl": true}, {"act": "cell", "id": 1010, "row": 0, "ctrl": true}])");
    EXPECT_NE(EndLine(t, 1010).find(" selected=2,3"), std::string::npos) << All(t);
    EXPECT_EQ(EndLine(t, 1003), "  control 1003 Static \"click 0,0 (0,0) ctrl\"") << All(t);
    // A plain click selects the one row again.
    t = RunWidgets(R"([{"act": "cell", "id": 1010, "row": 0}, {"act": "cell", "id": 1010, "row": 2, "ctrl": true},
                {"act": "cell", "id": 1010, "row": 1}])");
    EXPECT_EQ(EndLine(t, 1010).find("selected="), std::string::npos) << All(t);
}

TEST(Widgets, DragReordersAndEscapeRestores) {
    auto t = RunWidgets(R"([{"act": "drag", "id": 1010, "row": 2, "to": 0}])");
    EXPECT_TRUE(Has(t, "act drag 1010 2 to 0 -> ok")) << All(t);
    EXPECT_NE(EndLine(t, 1010).find(R"(rows=["gamma | 20 | mg", "alpha | 0 | mg", "beta | 10 | mg", "delta | 30 | mg"])"),
              std::string::npos)
        << All(t);

    t = RunWidgets(R"([{"act": "drag", "id": 1010, "row": 2, "to": 0, "escape": true}])");
    EXPECT_TRUE(Has(t, "act drag 1010 2 to 0 escape -> ok")) << All(t);
    EXPECT_NE(EndLine(t, 1010).find(R"(rows=["alpha | 0 | mg", "beta | 10 | mg", "gamma | 20 | mg", "delta | 30 | mg"])"),
              std::string::npos)
        << All(t);
}

TEST(Widgets, FocusMovesAloneAndTheComboKnowsItsDropDown) {
    auto t = RunWidgets(R"([{"act": "focus", "id": 1040}, {"act": "focus", "id": 1041}])");
    // GetFocus is already the edit while the combo hears of its loss.
    EXPECT_EQ(EndLine(t, 1042), "  control 1042 Static \"focus left the combo for 1041\"") << All(t);
    t = RunWidgets(R"([{"act": "select", "id": 1040, "index": 1}])");
    EXPECT_EQ(EndLine(t, 1003), "  control 1003 Static \"chosen while dropped\"") << All(t);
}

TEST(Widgets, PictureDrawnAndLinkOpenedThroughTheDriverOnly) {
    auto t = RunWidgets(R"([{"act": "click", "id": 1021}])");
    EXPECT_NE(EndLine(t, 1020).find(" image=1020"), std::string::npos) << All(t);
    EXPECT_TRUE(Has(t, R"(shell "open" "https://example.org/widgets" (recorded, not run))")) << All(t);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("beep", 0) == 0; }), 0);
    // A link that cannot be opened beeps, through the driver too.
    t = RunWidgets(R"([{"act": "click", "id": 1022}])");
    EXPECT_TRUE(Has(t, "beep 0")) << All(t);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("shell", 0) == 0; }), 0);
}

TEST(Widgets, PropertySheetVetoKeepsThePageAndOkVisitsEveryPage) {
    // The limit page refuses to be left with 12; the third page cannot be
    // made, so the limit page stays; OK activates each page in turn, then
    // every page made applies.
    const std::string sheet = R"(, {"acts": [
        {"act": "select", "id": 12320, "index": 1},
        {"act": "text", "id": 2011, "text": "12"},
        {"act": "select", "id": 12320, "index": 0},
        {"act": "text", "id": 2011, "text": "7"},
        {"act": "select", "id": 12320, "index": 2},
        {"act": "text", "id": 2011, "text": "8"},
        {"act": "click", "id": 1}]})";
    auto t = RunWidgets(R"([{"act": "click", "id": 1030}])", R"(["ok"])", sheet);
    EXPECT_EQ(std::count(t.begin(), t.end(), "box exclamation ok \"Enter a limit from 0 to 10.\" -> OK"), 1) << All(t);
    // After the veto and the failed page the limit page is still the one shown.
    EXPECT_TRUE(Has(t, "act text 2011 \"7\" -> ok")) << All(t);
    EXPECT_TRUE(Has(t, "act text 2011 \"8\" -> ok")) << All(t);
    EXPECT_EQ(EndLine(t, 1043), "  control 1043 Static \"sheet 1: name first, limit 8, shown 2/2, applied 1/1\"")
        << All(t);
}

TEST(Widgets, SheetCancelKeepsTheData) {
    auto t = RunWidgets(R"([{"act": "click", "id": 1030}])", "[]",
                 R"(, {"acts": [{"act": "text", "id": 2001, "text": "second"}, {"act": "click", "id": 12321},
                                {"act": "click", "id": 2}]})");
    // Apply took the name; Cancel kept it.
    EXPECT_TRUE(Has(t, "act click 12321 -> ok")) << All(t);
    EXPECT_EQ(EndLine(t, 1043), "  control 1043 Static \"sheet 2: name second, limit 5, shown 1/0, applied 1/0\"")
        << All(t);
}

}  // namespace
