// The pilot plug-in's calculation-order, initialisation and special-paste
// dialogs through the bench host, and the pure rules of the order list.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"
#include "pil_bench_pack.h"
#include "pil_ids.h"
#include "pil_order_dialog.h"
#include "pil_paste_dialog.h"

namespace {

using namespace pil::bench;
using benchtest::Check;
using benchtest::Click;
using benchtest::Dialog;
using Words = std::vector<uint16_t>;
using Acts = std::vector<calbench::Act>;

const std::wstring k17431 = L"Verify the remainig errors in the calculation order then press [APPLY] button";

calbench::Act Cell(int id, int row, unsigned keys = 0, bool twice = false) {
    calbench::Act a;
    a.kind = calbench::Act::Cell;
    a.control = id;
    a.row = row;
    a.keys = keys;
    a.twice = twice;
    return a;
}
calbench::Act Drag(int id, int row, int toRow, bool escape = false) {
    calbench::Act a;
    a.kind = calbench::Act::Drag;
    a.control = id;
    a.row = row;
    a.toRow = toRow;
    a.escape = escape;
    return a;
}
calbench::Act Focus(int id) {
    calbench::Act a;
    a.kind = calbench::Act::Focus;
    a.control = id;
    return a;
}

// Modules whose order table is `order` (3 Average modules by default).
Calpack OrderPack(const Words& order, size_t modules = 3) {
    Calpack pack = Pack(std::vector<Words>(modules, Config(0x8002)));
    pack.Find(kOrder)->value = Value::Words(order);
    return pack;
}

class PilDialogs : public benchtest::PluginTest {
protected:
    PilDialogs() : PluginTest("PlgPil", kIndex) {}
    // The library unloads before the next bench loads it.
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kTable, index); }
    void TearDown() override {
        if (bench_) {
            EXPECT_TRUE(bench_->scriptErrors().empty()) << ::testing::PrintToString(bench_->scriptErrors());
        }
        PluginTest::TearDown();
    }
    calbench::Variable& V(const std::string& name) { return *bench_->calpack().Find(name); }
    std::vector<std::wstring> BoxTexts() const { return benchtest::BoxTexts(*bench_); }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }
    Names Calls(int32_t code, size_t from = 0) const {
        Names out;
        for (size_t i = from; i < bench_->calls().size(); ++i)
            if (bench_->calls()[i].code == code) out.push_back(bench_->calls()[i].name);
        return out;
    }
    // A control's line as the dialog showed it when it opened ("open") or
    // when it ended ("end").
    std::string ControlAt(const std::string& when, int templateId, int control) const {
        const std::string start = "dialog " + when + " " + std::to_string(templateId) + " ";
        const std::string key = "  control " + std::to_string(control) + " ";
        bool inside = false;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog ", 0) == 0 || line.rfind("act ", 0) == 0) {
                inside = line.rfind(start, 0) == 0;
                continue;
            }
            if (inside && line.rfind(key, 0) == 0) return line.substr(key.size());
        }
        return "";
    }
    std::vector<std::string> RowsAtOpen(int templateId, int control) const {
        return benchtest::ListRowsAtOpen(*bench_, templateId, control);
    }
};

// ---- the order list's rules -------------------------------------------------------

TEST(PilOrderRules, EntriesAreSortedByOrdinalAndMarked) {
    using pil::OrderEntry;
    // Module 1 and 2 share ordinal 1, module 3's ordinal equals N.
    const auto entries = pil::ReadOrderEntries({10, 2, 1, 1, 4});
    const std::vector<OrderEntry> expected = {
        {1, 1, pil::kOrderUsedTwice}, {2, 1, pil::kOrderUsedTwice}, {0, 2, pil::kOrderAgreed},
        {3, 4, pil::kOrderOutOfLimit}};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(pil::BuildOrderTable(entries), (Words{10, 2, 0, 1, 3}));
}

TEST(PilOrderRules, TheDraggedBlockLandsOnTheHoveredRow) {
    using pil::OrderEntry;
    const OrderEntry a{0, 0, 0}, b{1, 1, 0}, c{2, 2, 0}, d{3, 3, 0}, e{4, 4, 0};
    const std::vector<OrderEntry> rows = {a, b, c, d, e};
    struct Case {
        const char* what;
        std::vector<OrderEntry> block;
        int blockStart, target;
        std::vector<OrderEntry> expected;
    };
    const Case cases[] = {
        {"one row down by one", {a}, 0, 1, {b, a, c, d, e}},
        {"one row up by one", {c}, 2, 1, {a, c, b, d, e}},
        {"scattered rows gathered at the drag's row", {a, c, e}, 2, 2, {b, a, c, e, d}},
        {"below the last row", {b}, 1, 5, {a, c, d, e, b}},
        {"onto the first row", {d, e}, 3, 0, {d, e, a, b, c}},
    };
    for (const Case& k : cases) EXPECT_EQ(pil::MoveBlock(rows, k.block, k.blockStart, k.target), k.expected) << k.what;
}

// ---- the calculation-order dialog ------------------------------------------------------

TEST_F(PilDialogs, OrderConflictsAreShownAndRefusedUntilApply) {
    Bench& b = Start(OrderPack({8, 1, 1, 0}));
    b.QueueDialog(Dialog(IDD_ORDER_DIALOG, {Click(1), Click(IDC_ORDER_APPLY), Click(1)}));
    b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
    EXPECT_EQ(RowsAtOpen(IDD_ORDER_DIALOG, IDC_ORDER_LIST),
              (std::vector<std::string>{"Pilot 2 | 1 | Calculation position agreed",
                                        "Pilot 0 | 2 | Used more than one time",
                                        "Pilot 1 | 2 | Used more than one time"}));
    // The state texts of the two conflicting rows in red, and only those.
    const std::string list = ControlAt("open", IDD_ORDER_DIALOG, IDC_ORDER_LIST);
    EXPECT_NE(list.find("colours=[1,2 #FF0000/#FFFFFF 2,2 #FF0000/#FFFFFF]"), std::string::npos) << list;
    // The first OK was refused and the dialog stayed for Apply and OK.
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Bench ECU\n" + k17431}));
    EXPECT_EQ(V(kOrder).value.words, (Words{8, 1, 2, 0}));
    EXPECT_EQ(b.triggered(), (Names{kOrder}));
    EXPECT_EQ(Ends("ORDER_EDIT"), 0);
    b.CallExport("FEMORDPIL", kIndex, kOrder);
    EXPECT_EQ(Ends("ORDER_EDIT"), 1);
    b.CallExport("FEMORDPIL", kIndex, kOrder);
    b.CallExport("RSTORDPIL", kIndex, "ORDER_EDIT");
    EXPECT_EQ(Ends("ORDER_EDIT"), 1);
}

TEST_F(PilDialogs, OrderOkWritesTheRowOrderOnlyWhenItChanged) {
    struct Case {
        const char* what;
        Words order;
        Acts acts;
        Words written;  // empty: nothing written, the action ended at OK
    };
    const Case cases[] = {
        {"distinct ordinals, OK without a move", {6, 1, 0}, {Click(1)}, {}},
        // Rows 0 and 2 gathered by a drag onto row 0, then Escape: the rows
        // as they were. After Apply, row 2 dragged onto row 0 and released.
        {"Escape undoes a drag, a released drag stays",
         {8, 1, 1, 0},
         {Cell(IDC_ORDER_LIST, 0), Cell(IDC_ORDER_LIST, 2, calvane::ui::kKeyControl), Drag(IDC_ORDER_LIST, 2, 0, true),
          Click(IDC_ORDER_APPLY), Drag(IDC_ORDER_LIST, 2, 0), Click(1)},
         {8, 2, 0, 1}},
        {"the row order whatever the shown ordinals", {8, 0, 1, 2}, {Drag(IDC_ORDER_LIST, 0, 2), Click(1)}, {8, 2, 0, 1}},
        // A drag begun on one of two scattered selected rows moves them both.
        {"the selected rows gathered by a drag",
         {8, 0, 1, 2},
         {Cell(IDC_ORDER_LIST, 0), Cell(IDC_ORDER_LIST, 2, calvane::ui::kKeyControl), Drag(IDC_ORDER_LIST, 2, 1),
          Click(1)},
         {8, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        Bench& b = Start(OrderPack(c.order, c.order.size() - 1));
        b.QueueDialog(Dialog(IDD_ORDER_DIALOG, c.acts));
        b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
        EXPECT_TRUE(BoxTexts().empty()) << c.what << ::testing::PrintToString(BoxTexts());
        if (c.written.empty()) {
            EXPECT_EQ(V(kOrder).value.words, c.order) << c.what;
            EXPECT_TRUE(b.triggered().empty()) << c.what;
            EXPECT_EQ(Ends("ORDER_EDIT"), 1) << c.what;
        } else {
            EXPECT_EQ(V(kOrder).value.words, c.written) << c.what << "\n" << b.TranscriptText();
            EXPECT_EQ(b.triggered(), (Names{kOrder})) << c.what;
            b.CallExport("FEMORDPIL", kIndex, kOrder);
            EXPECT_EQ(Ends("ORDER_EDIT"), 1) << c.what;
        }
        b.CallExport("RSTORDPIL", kIndex, "ORDER_EDIT");
        benchtest::ExpectNoAuditProblem(b);
        EXPECT_TRUE(b.ActionProblems().empty()) << c.what;
    }
}

TEST_F(PilDialogs, ARefusedOrderWriteEndsTheActionOnce) {
    Bench& b = Start(OrderPack({8, 1, 1, 0}));
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kOrder, 1));
    b.QueueDialog(Dialog(IDD_ORDER_DIALOG, {Click(IDC_ORDER_APPLY), Click(1)}));
    b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
    EXPECT_EQ(V(kOrder).value.words, (Words{8, 1, 1, 0}));
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(BoxTexts().size(), 1u);  // the host's error box
    EXPECT_EQ(Ends("ORDER_EDIT"), 1);
    b.CallExport("RSTORDPIL", kIndex, "ORDER_EDIT");
    EXPECT_EQ(Ends("ORDER_EDIT"), 1);
}

TEST_F(PilDialogs, OrderDialogCancelAndResetEndTheActionOnce) {
    for (bool reset : {false, true}) {
        Bench& b = Start(OrderPack({8, 0, 1, 2}));
        Acts acts = {Drag(IDC_ORDER_LIST, 0, 2)};
        acts.push_back(reset ? benchtest::Export("RSTORDPIL", "ORDER_EDIT") : Click(2));
        b.QueueDialog(Dialog(IDD_ORDER_DIALOG, acts));
        b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
        EXPECT_EQ(V(kOrder).value.words, (Words{8, 0, 1, 2})) << reset;
        EXPECT_EQ(Ends("ORDER_EDIT"), 1) << reset;
        if (!reset) b.CallExport("RSTORDPIL", kIndex, "ORDER_EDIT");
        EXPECT_TRUE(b.ActionProblems().empty()) << reset;
    }
}

TEST_F(PilDialogs, AnOrderBegunWhileTheLastWaitsForItsTransmissionEndsThatOneOnce) {
    Bench& b = Start(OrderPack({8, 0, 1, 2}));
    b.QueueDialog(Dialog(IDD_ORDER_DIALOG, {Drag(IDC_ORDER_LIST, 0, 2), Click(1)}));
    b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
    ASSERT_EQ(b.triggered(), (Names{kOrder}));
    EXPECT_EQ(Ends("ORDER_EDIT"), 0);
    b.QueueDialog(Dialog(IDD_ORDER_DIALOG, {Click(2)}));
    b.CallExport("DEBORDPIL", kIndex, "ORDER_AGAIN");
    EXPECT_EQ(BoxTexts().size(), 1u);  // the busy box
    EXPECT_EQ(Ends("ORDER_EDIT"), 1);
    EXPECT_EQ(Ends("ORDER_AGAIN"), 1);  // its own Cancel
    b.CallExport("FEMORDPIL", kIndex, kOrder);
    b.CallExport("RSTORDPIL", kIndex, "ORDER_AGAIN");
    EXPECT_EQ(Ends("ORDER_EDIT"), 1);
    EXPECT_EQ(Ends("ORDER_AGAIN"), 1);
    EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
}

// ---- the initialisation dialog ------------------------------------------------------------

TEST_F(PilDialogs, InitialisationListsTheMemorisedModulesAndWritesTheChangedOnes) {
    struct Case {
        const char* what;
        Acts acts;
        Names written;
        std::vector<uint16_t> words;  // word 4 of CFG_0 and CFG_1 afterwards
    };
    const Case cases[] = {
        {"YES to all and OK", {Click(IDC_INIT_YES_ALL_OK)}, {"CFG_0", "CFG_1"}, {0xC002, 0xC002}},
        {"a double click toggles its row", {Cell(IDC_INIT_LIST, 0, 0, true), Click(1)}, {"CFG_0"}, {0xC002, 0x8002}},
        {"toggle selected inverts each row", {Cell(IDC_INIT_LIST, 0, 0, true), Cell(IDC_INIT_LIST, 1, calvane::ui::kKeyControl),
          Click(IDC_INIT_TOGGLE_SELECTED), Click(1)}, {"CFG_1"}, {0x8002, 0xC002}},
        {"yes to selected, then no to all but row 1", {Click(IDC_INIT_YES_SELECTED), Click(IDC_INIT_NO_ALL),
          Cell(IDC_INIT_LIST, 0), Click(IDC_INIT_YES_SELECTED), Click(1)}, {"CFG_0"}, {0xC002, 0x8002}},
        {"OK without a change", {Click(1)}, {}, {0x8002, 0x8002}},
    };
    for (const Case& c : cases) {
        // The third module has no memorisation: never listed.
        Bench& b = Start(Pack({Config(0x8002), Config(0x8002), Config(0x0001)}));
        b.QueueDialog(Dialog(IDD_INIT_DIALOG, c.acts));
        const size_t from = b.calls().size();
        b.CallExport("INISETPIL", kIndex, "EDIT_1");
        EXPECT_EQ(RowsAtOpen(IDD_INIT_DIALOG, IDC_INIT_LIST), (std::vector<std::string>{" | Pilot 0", " | Pilot 1"}))
            << c.what;
        EXPECT_NE(ControlAt("open", IDD_INIT_DIALOG, IDC_INIT_LIST).find(" sel=1"), std::string::npos) << c.what;
        EXPECT_EQ(Calls(calvane::HOST_WRITE_VAR_DATA, from), c.written) << c.what;
        EXPECT_EQ(b.triggered(), c.written) << c.what;
        EXPECT_EQ(V("CFG_0").value.words[4], c.words[0]) << c.what;
        EXPECT_EQ(V("CFG_1").value.words[4], c.words[1]) << c.what;
        for (const std::string& name : c.written) {
            EXPECT_EQ(Ends("EDIT_1"), 0) << c.what;
            b.Call("FEM", kIndex, name);
        }
        EXPECT_EQ(Ends("EDIT_1"), 1) << c.what;
        b.Call("RST", kIndex, "EDIT_1");
        EXPECT_TRUE(BoxTexts().empty()) << c.what << ::testing::PrintToString(BoxTexts());
        EXPECT_TRUE(b.ActionProblems().empty()) << c.what;
    }
}

TEST_F(PilDialogs, InitialisationWithoutAMemorisedModuleEndsAtOnce) {
    Bench& b = Start(Pack({Config(0x0001), Config(0x0002)}));
    const size_t from = b.calls().size();
    b.CallExport("INISETPIL", kIndex, "EDIT_0");
    EXPECT_EQ(ControlAt("open", IDD_INIT_DIALOG, IDC_INIT_LIST), "");  // never shown
    EXPECT_TRUE(Calls(calvane::HOST_WRITE_VAR_DATA, from).empty());
    EXPECT_EQ(Ends("EDIT_0"), 1);
    b.Call("RST", kIndex, "EDIT_0");
}

TEST_F(PilDialogs, ContextHelpOfEachControl) {
    struct Case {
        int templateId, control;
        std::string text;  // how the pop-up begins; empty: none
    };
    const Case cases[] = {
        {IDD_INIT_DIALOG, 1, "When all the modules initialisations are in the state that you need"},
        {IDD_INIT_DIALOG, IDC_INIT_LIST, "MODULE STATE:\\nDouble click on a module"},
        {IDD_INIT_DIALOG, IDC_INIT_YES_SELECTED, "YES to SELECTED:"},
        {IDD_INIT_DIALOG, IDC_INIT_NO_SELECTED, "NO to SELECTED:"},
        {IDD_INIT_DIALOG, IDC_INIT_TOGGLE_SELECTED, "TOGGLE SELECTED:"},
        {IDD_INIT_DIALOG, IDC_INIT_YES_ALL, "YES to ALL:\\nSets"},
        {IDD_INIT_DIALOG, IDC_INIT_NO_ALL, "NO to ALL:\\nRemoves"},
        {IDD_INIT_DIALOG, IDC_INIT_YES_ALL_OK, "YES to ALL and OK:"},
        {IDD_INIT_DIALOG, IDC_INIT_NO_ALL_OK, "NO to ALL and OK:"},
        {IDD_INIT_DIALOG, IDC_INIT_SELECT_GROUP, "The goal is to determine for each module"},
        {IDD_ORDER_DIALOG, IDC_ORDER_LIST, "The modules can be calculated in an other order"},
        {IDD_ORDER_DIALOG, IDC_ORDER_GROUP, "The modules can be calculated in an other order"},
        {IDD_ORDER_DIALOG, IDC_ORDER_APPLY, ""},
    };
    for (const Case& c : cases) {
        Bench& b = Start(OrderPack({6, 1, 0}, 2));
        b.QueueDialog(Dialog(c.templateId, {benchtest::Help(c.control)}));
        b.CallExport(c.templateId == IDD_INIT_DIALOG ? "INISETPIL" : "DEBORDPIL", kIndex, "EDIT_0");
        std::vector<std::string> helps;
        for (const auto& line : b.transcript())
            if (line.rfind("help ", 0) == 0) helps.push_back(line);
        if (c.text.empty()) {
            EXPECT_TRUE(helps.empty()) << c.control;
        } else {
            ASSERT_EQ(helps.size(), 1u) << c.control;
            EXPECT_EQ(helps[0].rfind("help \"" + c.text, 0), 0u) << helps[0];
        }
        EXPECT_EQ(Ends("EDIT_0"), 1) << c.control;  // Escape or Cancel
        b.Call("RST", kIndex, "EDIT_0");
        b.CallExport("RSTORDPIL", kIndex, "EDIT_0");
    }
}

// ---- the special-paste dialog ---------------------------------------------------------------

TEST(PilPasteRules, TheCopyBoxesChooseTheWordsPasted) {
    struct Case {
        const char* what;
        Words target, copied;
        bool configuration, initialisation;
        Words expected;
    };
    const Case cases[] = {
        {"Average without its initialisation keeps the target's memorisation and values",
         Config(0xC008, 1, 2), Config(0x8002, 7, 9), true, false, Config(0xC002, 1, 2)},
        {"Average with its initialisation", Config(0xC008, 1, 2), Config(0x8002, 7, 9), true, true,
         Config(0x8002, 7, 9)},
        {"Coordinate without its initialisation keeps the target's 0x2000 and word 6",
         Config(0x0020, 0, 7), Config(0x2001, 5, 0x123), true, false, Config(0x0001, 5, 7)},
        {"only the initialisation of a Coordinate: the target keeps its type", Config(0x0020, 0, 7),
         Config(0x2001, 5, 0x123), false, true, Config(0x2020, 5, 0x123)},
        {"only the initialisation of an Average", Config(0x0008, 1, 2), Config(0xC002, 7, 9), false, true,
         Config(0xC008, 7, 9)},
        {"Differential: its type and values", Config(0xC002, 1, 2), Config(0x0004, 0x8000, 0x8000), true, true,
         Config(0x0004, 0x8000, 0x8000)},
        {"no type bit but others: nothing", Config(0xC002, 1, 2), Config(0x0040, 3, 4), true, true,
         Config(0xC002, 1, 2)},
        {"only the initialisation of a Temporal: nothing", Config(0xC002, 1, 2), Config(0x0010, 3, 4), false, true,
         Config(0xC002, 1, 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pil::PasteConfiguration(c.target, c.copied, c.configuration, c.initialisation), c.expected)
            << c.what;
}

TEST_F(PilDialogs, SpecialPasteOfTheInitialisationAndAnEditedTitle) {
    struct Case {
        const char* what;
        int32_t current;  // the host's current value; its list is {1, 2}
        Acts acts;
        Names titles;        // PIL_01's titles afterwards
        Words config;        // CFG_1 afterwards
    };
    Words withInput = Config(0x0020, 0, 7);
    withInput[7] = static_cast<uint16_t>(kInput);
    withInput[8] = 0;
    const Acts onlyInit = {Check(IDC_PASTE_CONFIG, 0), Check(IDC_PASTE_VERTICAL, 0), Check(IDC_PASTE_HORIZONTAL, 0)};
    const auto with = [](Acts acts, std::initializer_list<calbench::Act> more) {
        acts.insert(acts.end(), more);
        acts.push_back(Click(1));
        return acts;
    };
    Words noInput = Config(0x2020, 5, 0x123);
    const Case cases[] = {
        {"an edit stored when the focus moves on ticks its box", 1,
         with(onlyInit, {benchtest::Text(IDC_PASTE_PILOT_TITLES_COMBO, L"Edited"), Focus(IDC_PASTE_PILOT_HELP)}),
         {"Edited"}, [&] { Words w = withInput; w[4] = 0x2020; w[5] = 5; w[6] = 0x123; return w; }()},
        {"a line the copy does not have is appended; the click on the box ticks it", 2,
         with(onlyInit, {benchtest::Text(IDC_PASTE_PILOT_TITLES_COMBO, L"Edited"), Click(IDC_PASTE_PILOT_TITLES)}),
         {"Pilot title", "Edited"}, [&] { Words w = withInput; w[4] = 0x2020; w[5] = 5; w[6] = 0x123; return w; }()},
        {"an empty input name pastes no input", 1, {Check(IDC_PASTE_CONFIG, 0), Click(1)}, {"Pilot title"}, noInput},
    };
    for (const Case& c : cases) {
        // A Coordinate module forced at start with a transform, without
        // inputs, is copied; the target is a Signed division on SCALE_A.
        Calpack pack = Pack({Config(0x2001, 5, 0x123), withInput});
        pack.machine.list20036 = {1, 2};
        pack.machine.value20035 = c.current;
        pack.Find("PIL_01")->titles = {"Pilot title"};
        Bench& b = Start(pack);
        b.CallExport("COPSETPIL", kIndex, "EDIT_0");
        b.Call("RST", kIndex, "EDIT_0");
        b.QueueDialog(Dialog(IDD_PASTE_DIALOG, c.acts));
        b.CallExport("COSSETPIL", kIndex, "EDIT_1");
        EXPECT_EQ(ControlAt("open", IDD_PASTE_DIALOG, IDC_PASTE_TYPE_VALUE), "Static \"Coordinate calculation\"")
            << c.what;
        EXPECT_EQ(ControlAt("open", IDD_PASTE_DIALOG, IDC_PASTE_INIT_VALUE), "Static \"Fixed value\"") << c.what;
        EXPECT_EQ(ControlAt("open", IDD_PASTE_DIALOG, IDC_PASTE_VERTICAL_VALUE),
                  "Static \"No data selected or unknown\"")
            << c.what;
        EXPECT_EQ(V("PIL_01").titles, c.titles) << c.what;
        EXPECT_EQ(V("CFG_1").value.words, c.config) << c.what;
        EXPECT_EQ(b.triggered(), (Names{"CFG_1"})) << c.what;  // the map is not pasted
        b.Call("FEM", kIndex, "CFG_1");
        EXPECT_EQ(Ends("EDIT_1"), 1) << c.what;
        b.Call("RST", kIndex, "EDIT_1");
        EXPECT_TRUE(BoxTexts().empty()) << c.what << ::testing::PrintToString(BoxTexts());
    }
}

TEST_F(PilDialogs, SpecialPasteOfAConfigurationTheTargetDoesNotAllow) {
    Calpack pack = Pack({Config(0x0004, 0x8000, 0x8000), Config(0x0001)});
    pack.Find(kTable)->value.dwords[4 + 5 + 4] = 0xE03B;  // the target allows no Differential
    Bench& b = Start(pack);
    b.CallExport("COPSETPIL", kIndex, "EDIT_0");
    b.Call("RST", kIndex, "EDIT_0");
    b.QueueDialog(Dialog(IDD_PASTE_DIALOG, {Click(1)}));
    b.CallExport("COSSETPIL", kIndex, "EDIT_1");
    EXPECT_EQ(ControlAt("open", IDD_PASTE_DIALOG, IDC_PASTE_TYPE_VALUE), "Static \"Unknown or error\"");
    EXPECT_EQ(ControlAt("open", IDD_PASTE_DIALOG, IDC_PASTE_CONFIG), "Button \"Copy Configuration and map\" disabled");
    EXPECT_EQ(ControlAt("open", IDD_PASTE_DIALOG, IDC_PASTE_INIT), "Button \"Copy initialisation type\" disabled");
    // The inputs (none) are pasted; the table is as it was: nothing sent.
    EXPECT_EQ(V("CFG_1").value.words, Config(0x0001));
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends("EDIT_1"), 1);
    b.Call("RST", kIndex, "EDIT_1");
}

TEST_F(PilDialogs, SpecialPasteOfAClipboardOfTwelveWordsIsRefused) {
    Bench& b = Start(Pack({Config(0x0001), Config(0x0001)}));
    // The module's table grows to 12 words while its edit is open: its check
    // waits for RST, so a copy made before takes the 12 words.
    Words twelve = Config(0x0001);
    twelve.push_back(0);
    twelve[0] = 24;
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {benchtest::Call("VAL", "CFG_0"), Click(2)}));
    b.calpack().Find("CFG_0")->value = Value::Words(twelve);
    b.Call("DEB", kIndex, "EDIT_0");
    b.CallExport("COPSETPIL", kIndex, "EDIT_0");
    b.Call("RST", kIndex, "EDIT_0");
    const size_t boxes = BoxTexts().size();
    b.CallExport("COSSETPIL", kIndex, "EDIT_1");
    ASSERT_EQ(BoxTexts().size(), boxes + 1);
    EXPECT_EQ(BoxTexts().back(),
              L"Bench ECU\nPilot config 2\nCALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\n"
              L"Command table format unknown\nAction canceled");
    EXPECT_EQ(Ends("EDIT_1"), 1);
    b.Call("RST", kIndex, "EDIT_1");
}

// ---- French ---------------------------------------------------------------------------------

// The three dialogs, their columns, states, boxes and help in French.
TEST_F(PilDialogs, FrenchRunShowsTheDialogsInFrench) {
    Calpack pack = OrderPack({8, 1, 1, 0});
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog(IDD_ORDER_DIALOG, {benchtest::Help(IDC_ORDER_LIST), Click(1), Click(2)}));
    b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
    b.CallExport("RSTORDPIL", kIndex, "ORDER_EDIT");
    b.QueueDialog(Dialog(IDD_INIT_DIALOG, {Click(IDC_INIT_YES_ALL), benchtest::Help(IDC_INIT_LIST), Click(2)}));
    b.CallExport("INISETPIL", kIndex, "EDIT_0");
    b.Call("RST", kIndex, "EDIT_0");
    b.CallExport("COPSETPIL", kIndex, "EDIT_0");
    b.Call("RST", kIndex, "EDIT_0");
    b.QueueDialog(Dialog(IDD_PASTE_DIALOG, {Click(2)}));
    b.CallExport("COSSETPIL", kIndex, "EDIT_1");
    b.Call("RST", kIndex, "EDIT_1");
    EXPECT_NE(b.TranscriptText().find("Utilisé plus d'une fois"), std::string::npos);
    EXPECT_NE(b.TranscriptText().find("Exécuter"), std::string::npos);
    benchtest::ExpectShownInFrench(b, "PlgPil");
    // The state column's "Initialisation" is the same word in French: the run
    // passes because PlgPil lists it, and would not without the list.
    const auto unlisted = benchtest::EnglishLeftovers(b, "PlgPil", {});
    EXPECT_NE(std::find(unlisted.begin(), unlisted.end(), "Initialisation"), unlisted.end())
        << ::testing::PrintToString(unlisted);
}

// ---- every failing call -------------------------------------------------------------------

TEST(PilDialogSweep, TheDialogActionsSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        Calpack pack;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"DEBORD, Apply, OK, FEMORD, RSTORD", OrderPack({8, 1, 1, 0}),
         [](Bench& b) {
             b.Call("RUN", kIndex, kTable);
             b.QueueDialog(Dialog(IDD_ORDER_DIALOG, {Click(IDC_ORDER_APPLY), Drag(IDC_ORDER_LIST, 0, 1), Click(1)}));
             b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
             b.CallExport("FEMORDPIL", kIndex, kOrder);
             b.CallExport("RSTORDPIL", kIndex, "ORDER_EDIT");
         }},
        {"INI, yes to all, FEM, RST", Pack({Config(0x8002), Config(0x8002)}),
         [](Bench& b) {
             b.AddActionVerb("INI");
             b.Call("RUN", kIndex, kTable);
             b.QueueDialog(Dialog(IDD_INIT_DIALOG, {Click(IDC_INIT_YES_ALL_OK)}));
             b.CallExport("INISETPIL", kIndex, "EDIT_0");
             b.Call("FEM", kIndex, "CFG_0");
             b.Call("FEM", kIndex, "CFG_1");
             b.Call("RST", kIndex, "EDIT_0");
         }},
        {"COP, COS with every part, FEM, RST", Pack({Config(0x8002, 3, 4), Config(0x0001)}),
         [](Bench& b) {
             for (const char* verb : {"COP", "COS"}) b.AddActionVerb(verb);
             b.Call("RUN", kIndex, kTable);
             b.CallExport("COPSETPIL", kIndex, "EDIT_0");
             b.Call("RST", kIndex, "EDIT_0");
             b.QueueDialog(Dialog(IDD_PASTE_DIALOG, {Check(IDC_PASTE_PILOT_TITLES, 1), Check(IDC_PASTE_MAP_HELP, 1),
                                                     Click(1)}));
             b.CallExport("COSSETPIL", kIndex, "EDIT_1");
             b.Call("FEM", kIndex, "CFG_1");
             b.Call("RST", kIndex, "EDIT_1");
         }},
    };
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), c.pack, c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

}  // namespace
