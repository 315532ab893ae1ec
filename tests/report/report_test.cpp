// Report windows: rows from texts, section layouts, titles read from the
// host, showing and hiding, and the end-of-scroll repaint.
#include <gtest/gtest.h>

#include "calvane/framework/report.h"
#include "calvane/framework/setting.h"
#include "calvane/platform/module.h"
#include "common/report_template.h"
#include "test_support.h"

using calvane::COxaReport;
using calvane::COxaSectionReport;
using calvane::CSettingInstance;
using calvane::ReportOptions;
using calvane::ReportItems;
using Source = calvane::ReportOptions::Headings::Source;
using LabelRead = calvane::ReportOptions::Headings::LabelRead;
using Rows = std::vector<std::wstring>;
namespace platform = calvane::platform;

namespace {

Rows ListRows(calvane::COxaReportBase& report) {
    Rows rows;
    for (const auto& c : report.Window().Controls())
        if (c.cls == L"SysListView32")
            for (const auto& r : c.rows) rows.push_back(r.empty() ? std::wstring() : r[0]);
    return rows;
}

// ---------------------------------------------------------------- pure parts

TEST(ReportRows, TextIsCutAtEachLineFeedAndTheLastPieceIsARow) {
    const struct {
        std::wstring text;
        Rows rows;
    } cases[] = {
        {L"A\nB", {L"A", L"B"}},
        {L"A\nB\n", {L"A", L"B", L""}},
        {L"A", {L"A"}},
        {L"\n", {L"", L""}},
        {L"A\r\nB", {L"A\r", L"B"}},
        {L"A\n\nB", {L"A", L"", L"B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(calvane::SplitReportRows(c.text), c.rows) << c.text.size();
}

TEST(SectionLayout, EachBlockEndsWithOneEmptyRowUnderItsHeading) {
    ReportOptions options = ReportOptions::Sections(1010, 1001, 17300, Source::Numbered);
    calvane::SectionReportTexts texts{L"", L"", {L"", L"x1\nx2", L""}, {L"A", L"B", L"C"}};
    EXPECT_EQ(calvane::LayoutSectionRows(texts, options), (Rows{L"B", L"x1", L"x2", L""}));

    texts.general = L"general";
    texts.sections[2] = L"y";
    texts.titles[2] = L"";
    EXPECT_EQ(calvane::LayoutSectionRows(texts, options),
              (Rows{L"general", L"", L"B", L"x1", L"x2", L"", L"", L"y", L""}));

    // The header text is listed first, only in a build that has one.
    texts.header = L"head";
    EXPECT_EQ(calvane::LayoutSectionRows(texts, options).front(), L"general");
    options.texts.headerText = true;
    EXPECT_EQ(calvane::LayoutSectionRows(texts, options).front(), L"head");

    texts = {L"", L"", {L"", L"", L""}, {L"A", L"B", L"C"}};
    EXPECT_TRUE(calvane::LayoutSectionRows(texts, options).empty());
}

TEST(SectionLayout, SectionsWithoutHeadingsGetNoHeadingRow) {
    const ReportOptions options = ReportOptions::Sections(1010, 1001, 17300, Source::None);
    const calvane::SectionReportTexts texts{L"", L"g", {L"a", L"b", L""}, {L"", L"", L""}};
    EXPECT_EQ(calvane::LayoutSectionRows(texts, options), (Rows{L"g", L"", L"a", L"", L"b", L""}));
}

// ---------------------------------------------------------------- windows

class ReportWindow : public ::testing::Test {
protected:
    void SetUp() override {
        report_test::Driver().boxes.clear();
        report_test::Driver().events.clear();
    }
    static const Rows& Boxes() { return report_test::Driver().boxes; }

    report_test::FakeApp app_;
    CSettingInstance setting_{9, &app_};
};

TEST_F(ReportWindow, SimpleReportShowsOneRowALineUnderItsTitle) {
    setting_.m_strMachine = L"ECU 7";
    auto report = calvane::MakeReport(nullptr, &setting_, ReportOptions::Simple(1009, 1015));
    ASSERT_NE(dynamic_cast<COxaReport*>(report.get()), nullptr);

    // Without a window, the text is dropped.
    report->SetReportText(L"lost");
    EXPECT_FALSE(report->HasText());

    ASSERT_TRUE(report->CreateWindow());
    platform::CDialog& dlg = report->Window();
    EXPECT_FALSE(dlg.IsVisible());
    EXPECT_FALSE(dlg.IsEnabled());
    EXPECT_EQ(dlg.Caption(), L"Error report of gear box ECU 7");
    auto& list = static_cast<COxaReport&>(*report).List();
    EXPECT_EQ(list.GetExtendedStyle(), 0x61u);
    ASSERT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetColumnWidth(0), 1000);

    report->SetReportText(L"A\nB");
    EXPECT_EQ(ListRows(*report), (Rows{L"A", L"B"}));
    EXPECT_TRUE(dlg.IsVisible());
    EXPECT_TRUE(dlg.IsEnabled());
    report->SetReportText(L"A\nB");
    EXPECT_EQ(ListRows(*report), (Rows{L"A", L"B"}));

    report->SetReportText(L"");
    EXPECT_TRUE(ListRows(*report).empty());
    EXPECT_FALSE(dlg.IsVisible());

    report->SetReportText(L"\n");
    EXPECT_EQ(ListRows(*report), (Rows{L"", L""}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ReportWindow, CloseAndEscapeOnlyHideUntilTheNextShow) {
    COxaReport report(nullptr, &setting_, L"T", ReportOptions::Simple(1009, 1015));
    ASSERT_TRUE(report.CreateWindow());
    report.SetReportText(L"fault");
    for (int button : {platform::IDOK, platform::IDCANCEL}) {
        ASSERT_TRUE(report.Click(button));
        EXPECT_TRUE(report.IsWindow());
        EXPECT_FALSE(report.IsVisible());
        report.ShowIfText();
        EXPECT_TRUE(report.IsVisible());
    }
    report.SetReportText(L"");
    report.ShowIfText();
    EXPECT_FALSE(report.IsVisible());

    EXPECT_TRUE(report.DestroyWindow());
    EXPECT_FALSE(report.IsWindow());
    report.SetReportText(L"late");  // ignored without a window
    report.ShowIfText();
    ASSERT_FALSE(report_test::Driver().events.empty());
    EXPECT_EQ(report_test::Driver().events.back(), L"1009 destroyed");
}

TEST_F(ReportWindow, SectionReportListsEachNonEmptySectionUnderItsTitle) {
    ReportOptions options = ReportOptions::Sections(1009, 1015, 17300, Source::Numbered);
    options.headings.numberedTextId = 17310;
    COxaSectionReport report(nullptr, &setting_, L"T", options, ReportItems(3));
    EXPECT_EQ(report.m_sectionTitles, (Rows{L"Module 1", L"Module 2", L"Module 3"}));
    EXPECT_TRUE(app_.calls.empty());  // no label is read

    // Kept before the window exists, listed at the next rebuild.
    report.SetSectionText(0, L"a1\na2");
    ASSERT_TRUE(report.CreateWindow());
    EXPECT_FALSE(report.IsVisible());
    report.SetSectionText(2, L"c1");
    EXPECT_EQ(ListRows(report), (Rows{L"Module 1", L"a1", L"a2", L"", L"Module 3", L"c1", L""}));
    EXPECT_TRUE(report.IsVisible());
    EXPECT_TRUE(report.IsEnabled());

    report.SetSectionText(-1, L"general");
    EXPECT_EQ(ListRows(report).front(), L"general");

    // Indexes out of the build change nothing.
    const Rows before = ListRows(report);
    report.SetSectionText(3, L"x");
    report.SetSectionText(-2, L"x");
    report.SetSectionText(-3, L"x");
    EXPECT_EQ(ListRows(report), before);
    EXPECT_TRUE(report.m_strHeader.empty());

    for (int i : {-1, 0, 2}) report.SetSectionText(i, L"");
    EXPECT_TRUE(ListRows(report).empty());
    EXPECT_FALSE(report.IsVisible());
    report.ShowIfAnyText();
    EXPECT_FALSE(report.IsVisible());
}

TEST_F(ReportWindow, TheMiddleOfThreeSectionsAloneGivesItsHeadingLinesAndOneEmptyRow) {
    app_.labels = {{"FIRST", "first"}, {"SECOND", "second"}, {"THIRD", "third"}};
    COxaSectionReport report(nullptr, &setting_, L"T", ReportOptions::Sections(1009, 1015),
                             ReportItems({"FIRST", "SECOND", "THIRD"}));
    ASSERT_TRUE(report.CreateWindow());
    report.SetSectionText(1, L"l1\nl2");
    EXPECT_EQ(ListRows(report), (Rows{L"SECOND", L"l1", L"l2", L""}));
}

TEST_F(ReportWindow, LabelledBuildReadsUpperCasedLabelsAndBoxesFailedAndEmptyOnes) {
    app_.labels = {{"TAB_A", "pack a"}, {"TAB_C", ""}};
    app_.refusal = 3;
    ReportItems items({"TAB_A", "TAB_B", "TAB_C"});
    items.count = 4;  // the fourth reads an empty name
    COxaSectionReport report(nullptr, &setting_, L"T", ReportOptions::Sections(1010, 1001), items);

    EXPECT_EQ(report.m_sectionTitles, (Rows{L"PACK A", L"", L"", L""}));
    // A refused read and an empty label both show the internal-error box.
    EXPECT_EQ(Boxes(), (Rows{L"ECU 7\nAction canceled\nCalvane internal error",    // TAB_B refused
                             L"ECU 7\nAction canceled\nCalvane internal error",    // TAB_C empty
                             L"ECU 7\nAction canceled\nCalvane internal error"}));  // no name
    std::vector<std::string> read;
    for (const auto& call : app_.calls) {
        if (call.code != calvane::HOST_READ_VAR_LABEL) continue;
        read.push_back(call.name);
        EXPECT_EQ(call.sentCount, 0);  // the plain read sends nothing
    }
    EXPECT_EQ(read, (std::vector<std::string>{"TAB_A", "TAB_B", "TAB_C", ""}));
}

TEST_F(ReportWindow, PlainLabelsAreQueriedAsTheSettingSaysAndTheHeaderTextComesFirst) {
    app_.labels = {{"PID_0", "Idle pid"}, {"PID_1", ""}};
    ReportOptions options = ReportOptions::Sections(1009, 1015);
    options.headings.labelRead = LabelRead::Plain;
    options.texts.headerText = true;
    setting_.m_options.labelRead = calvane::LabelRead::Query;
    COxaSectionReport report(nullptr, &setting_, L"T", options, ReportItems({"PID_0", "PID_1"}));
    EXPECT_EQ(report.m_sectionTitles, (Rows{L"IDLE PID", L""}));
    EXPECT_TRUE(Boxes().empty());  // an empty label is just empty here
    for (const auto& call : app_.calls) {
        if (call.code == calvane::HOST_READ_VAR_LABEL) {
            EXPECT_EQ(call.sentCount, -1);  // integer 0 sent
        }
    }

    ASSERT_TRUE(report.CreateWindow());
    report.SetSectionText(-2, L"header");
    report.SetSectionText(-1, L"general");
    report.SetSectionText(0, L"p");
    report.SetSectionText(1, L"q");
    EXPECT_EQ(ListRows(report),
              (Rows{L"header", L"", L"general", L"", L"IDLE PID", L"p", L"", L"", L"q", L""}));
    report.SetSectionText(-1, L"");
    report.SetSectionText(0, L"");
    report.SetSectionText(1, L"");
    EXPECT_EQ(ListRows(report), (Rows{L"header", L""}));  // the header text alone is a report
    report.ShowIfAnyText();
    EXPECT_TRUE(report.IsVisible());
}

TEST_F(ReportWindow, LabelsThatCannotBeReadWithoutAnAppShowTheInternalErrorBoxOncePerItem) {
    CSettingInstance orphan(9, nullptr);
    COxaSectionReport report(nullptr, &orphan, L"T", ReportOptions::Sections(1010, 1001), ReportItems({"A", "B"}));
    EXPECT_EQ(report.m_sectionTitles, (Rows{L"", L""}));
    EXPECT_EQ(Boxes(), (Rows(2, L"Machine\nAction canceled\nCalvane internal error")));

    // A refusal report has no sections and reads nothing.
    COxaSectionReport refusal(nullptr, &orphan, L"T", ReportOptions::Sections(1010, 1001));
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(ReportWindow, PlainLabelReadsShowTheBoxOfTheirErrorCodeAndSkipEmptyNamesWhenAsked) {
    app_.labels = {{"MAP_P", "map p"}, {"MAP_E", ""}};
    app_.refusal = 5;
    ReportOptions options = ReportOptions::Sections(1009, 1015);
    options.headings.labelRead = LabelRead::Plain;
    options.headings.noReadForEmptyName = true;
    COxaSectionReport report(nullptr, &setting_, L"T", options, ReportItems({"MAP_P", "", "MAP_X", "MAP_E"}));
    EXPECT_EQ(report.m_sectionTitles, (Rows{L"MAP P", L"", L"", L""}));
    // Only the refused read shows a box, the one of its code; the empty name
    // is not read and the empty label is no fault.
    EXPECT_EQ(Boxes(), (Rows{L"ECU 7\nAction canceled\nDll transfert error"}));
    std::vector<std::string> read;
    for (const auto& call : app_.calls)
        if (call.code == calvane::HOST_READ_VAR_LABEL) read.push_back(call.name);
    EXPECT_EQ(read, (std::vector<std::string>{"MAP_P", "MAP_X", "MAP_E"}));
}

TEST_F(ReportWindow, AGeneralTextThatEmptiesEverySectionListsWhatComesAfterIt) {
    app_.labels = {{"M0", "m0"}, {"M1", "m1"}, {"M2", "m2"}};
    ReportOptions options = ReportOptions::Sections(1009, 1015);
    options.headings.labelRead = LabelRead::Plain;
    options.texts.generalClearsSections = true;
    COxaSectionReport report(nullptr, &setting_, L"T", options, ReportItems({"M0", "M1", "M2"}));
    ASSERT_TRUE(report.CreateWindow());
    report.SetSectionText(0, L"a");
    report.SetSectionText(2, L"c");
    report.SetSectionText(-1, L"whole");
    EXPECT_EQ(ListRows(report), (Rows{L"whole", L""}));
    EXPECT_EQ(report.m_sections, (Rows{L"", L"", L""}));
    report.SetSectionText(1, L"b");
    EXPECT_EQ(ListRows(report), (Rows{L"whole", L"", L"M1", L"b", L""}));
    // A refusal report of no sections takes the general text alone.
    COxaSectionReport refusal(nullptr, &setting_, L"T", options);
    ASSERT_TRUE(refusal.CreateWindow());
    refusal.SetSectionText(-1, L"refused");
    EXPECT_EQ(ListRows(refusal), (Rows{L"refused", L""}));
    EXPECT_TRUE(refusal.IsVisible());
}

TEST_F(ReportWindow, ASectionWithoutHeadingKeepsNoText) {
    app_.labels = {{"MAP_0", "map 0"}, {"MAP_2", "map 2"}};
    ReportOptions options = ReportOptions::Sections(1009, 1015);
    options.headings.labelRead = LabelRead::Plain;
    options.headings.noReadForEmptyName = true;
    options.texts.untitledKeepsNoText = true;
    COxaSectionReport report(nullptr, &setting_, L"T", options, ReportItems({"MAP_0", "", "MAP_2"}));
    ASSERT_TRUE(report.CreateWindow());
    report.SetSectionText(1, L"lost");
    EXPECT_TRUE(report.m_sections[1].empty());
    EXPECT_FALSE(report.IsVisible());
    report.SetSectionText(2, L"c");
    report.SetSectionText(0, L"a");
    EXPECT_EQ(ListRows(report), (Rows{L"MAP 0", L"a", L"", L"MAP 2", L"c", L""}));
    report.SetSectionText(0, L"");
    report.SetSectionText(2, L"");
    EXPECT_TRUE(ListRows(report).empty());
    EXPECT_FALSE(report.IsVisible());
}

// A setting with three report windows, each with its own items.
class ThreeReports : public CSettingInstance {
public:
    explicit ThreeReports(calvane::CPluginApp* app) : CSettingInstance(9, app) {
        m_options.report = ReportOptions::Sections(1009, 1015, 17300, Source::Numbered);
        m_options.report.headings.numberedTextId = 17310;
        m_options.moreReports = {ReportOptions::Sections(1009, 1015, 17300, Source::None),
                                 ReportOptions::Simple(1009, 1015)};
        m_strCommand = "RUN_NAME";
        m_options.texts.majorErrorText = 17300;
    }
    calvane::ReportItems ReportSections(size_t report) override {
        asked.push_back(report);
        return (m_nFlags & calvane::SF_RUNNING) != 0 ? ReportItems(2 + report) : ReportItems();
    }
    std::vector<size_t> asked;
};

TEST_F(ReportWindow, SeveralReportsOfOneSettingAreMadeShownAndDestroyedTogether) {
    ThreeReports setting(&app_);
    setting.m_nFlags = calvane::SF_RUNNING;
    setting.CreateReport();
    EXPECT_EQ(setting.asked, (std::vector<size_t>{0, 1, 2}));
    ASSERT_NE(setting.Report(2), nullptr);
    EXPECT_EQ(setting.Report(3), nullptr);
    EXPECT_EQ(static_cast<COxaSectionReport*>(setting.Report(0))->m_sections.size(), 2u);
    EXPECT_EQ(static_cast<COxaSectionReport*>(setting.Report(1))->m_sections.size(), 3u);
    EXPECT_NE(dynamic_cast<COxaReport*>(setting.Report(2)), nullptr);

    setting.Report(1)->SetSectionText(2, L"x");
    setting.Report(1)->Window().ShowWindow(platform::SW_HIDE);
    setting.Report(2)->SetReportText(L"y");
    setting.Report(2)->Window().ShowWindow(platform::SW_HIDE);
    setting.OnSave("RUN_NAME");  // a running setting shows every report that has text
    EXPECT_FALSE(setting.Report(0)->Window().IsVisible());
    EXPECT_TRUE(setting.Report(1)->Window().IsVisible());
    EXPECT_TRUE(setting.Report(2)->Window().IsVisible());

    setting.DestroyReport();
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(setting.Report(i), nullptr);

    // A save refused while not running makes the first report alone, with
    // no sections.
    setting.asked.clear();
    setting.m_nFlags = calvane::SF_CHECKED;
    setting.OnSave("RUN_NAME");
    EXPECT_EQ(setting.asked, (std::vector<size_t>{0}));
    ASSERT_NE(setting.Report(0), nullptr);
    EXPECT_TRUE(static_cast<COxaSectionReport*>(setting.Report(0))->m_sections.empty());
    EXPECT_TRUE(setting.Report(0)->Window().IsVisible());
    EXPECT_EQ(setting.Report(1), nullptr);
}

TEST_F(ReportWindow, EndOfScrollRepaintsTheListUpToHostStateThree) {
    const struct {
        int32_t hostState;
        bool repaint;
    } cases[] = {{-1, true}, {3, true}, {4, false}, {5, false}};
    for (const auto& c : cases) {
        setting_.m_nHostState = c.hostState;
        for (ReportOptions options : {ReportOptions::Simple(1009, 1015), ReportOptions::Sections(1009, 1015)}) {
            auto report = calvane::MakeReport(nullptr, &setting_, options, ReportItems(1));
            ASSERT_TRUE(report->CreateWindow());
            report->SetReportText(L"A\nB");
            platform::CDialog::FlushWindowEvents();
            platform::CWnd* list = report->Window().GetDlgItem(1015);
            ASSERT_NE(list, nullptr);
            const int painted = list->PaintCount();
            ASSERT_TRUE(report->Window().Scroll(1015));
            EXPECT_EQ(list->PaintCount(), painted + (c.repaint ? 1 : 0)) << "host state " << c.hostState;
        }
    }
}

TEST_F(ReportWindow, TheEnabledTemplateVariantIsCreatedEnabledWithAMultipleSelectionList) {
    const platform::DialogTemplate* enabled = platform::FindDialogTemplate(1014);
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(enabled->style & calvane::resources::kWsMinimizeBox, 0u);
    EXPECT_NE(platform::FindDialogTemplate(1009)->style & calvane::resources::kWsMinimizeBox, 0u);
    COxaSectionReport report(nullptr, &setting_, L"Cal", ReportOptions::Sections(1014, 1105), ReportItems(1));
    ASSERT_TRUE(report.CreateWindow());
    EXPECT_TRUE(report.IsEnabled());
    EXPECT_FALSE(report.IsVisible());
    EXPECT_EQ(report.List().GetStyle() & platform::LVS_SINGLESEL, 0u);
    EXPECT_EQ(report.List().GetExtendedStyle(), 0x61u);
}

}  // namespace
