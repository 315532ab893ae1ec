// PlgEmg's configuration pages: how the tuner's angle text reads, what the
// phase page offers and writes, and the dialog whose pages cannot all be
// created.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <iterator>
#include <string>
#include <vector>

#include "calvane/platform/module.h"
#include "common/page_helpers.h"
#include "common/engine_setting.h"
#include "plgemg/plgemg_dialog.h"
#include "plgemg/plgemg_pages.h"

namespace plgemg {
namespace {

TEST(PlgEmgPages, AngleTextsGiveTheFirstUnitsShownAsTyped) {
    const struct {
        const wchar_t* text;
        int64_t units;
    } cases[] = {
        {L"10.5", 955}, {L"12", 1092}, {L" 12.00 ", 1092}, {L".5", 0}, {L"x12", 0}, {L"", 0},
        {L"10.05", 915}, {L"719.99", 65535}, {L"720", 65536}, {L"179.99", 16383}, {L"180", 16384}, {L"45.123", 4110},
    };
    const auto parse = [](const wchar_t* text) { return emg::ParseAngleText(text, emg::AngleUnits::FirstShown); };
    for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.units) << c.text;
    EXPECT_EQ(parse(L"10.123"), parse(L"10.12"));  // the third decimal is cut
    EXPECT_FALSE(emg::AngleFitsWord(parse(L"99999")));  // too long for a word, far beyond 720 degrees
    EXPECT_EQ(emg::FormatAngle(955), L"10.50");
    EXPECT_EQ(emg::FormatAngle(1092), L"12.00");
    EXPECT_TRUE(emg::AngleFitsWord(65535));
    EXPECT_FALSE(emg::AngleFitsWord(65536));
}

TEST(PlgEmgPages, MarksRangesAndTheLeadingPhase) {
    EXPECT_EQ(MarksRangeOf(kPhaseNone), (MarksRange{0, 0}));
    EXPECT_EQ(MarksRangeOf(kPhaseMarksState), (MarksRange{1, 16}));
    EXPECT_EQ(MarksRangeOf(kPhaseRegularTeeth), (MarksRange{3, 16}));
    EXPECT_EQ(MarksRangeOf(kPhaseMissingTooth), (MarksRange{5, 16}));
    EXPECT_EQ(MarksRangeOf(kPhaseSupplementaryTooth), (MarksRange{4, 16}));
    EXPECT_EQ(MarksWithin(kPhaseMissingTooth, 3), 5);
    EXPECT_EQ(MarksWithin(kPhaseMarksPosition, 17), 1);
    EXPECT_EQ(AllowedPhaseTypes(0x0005), (std::vector<int>{0, 1, 3}));

    EXPECT_FALSE(LeadsOnIntake(kPhaseMarksState, kPhaseSupplementaryTooth, 0x8004));  // both marked: auxiliary
    EXPECT_TRUE(LeadsOnIntake(kPhaseMarksState, kPhaseSupplementaryTooth, 4));
    EXPECT_FALSE(LeadsOnIntake(kPhaseRegularTeeth, kPhaseSupplementaryTooth, 4));  // only the exhaust marked
    EXPECT_TRUE(LeadsOnIntake(kPhaseRegularTeeth, kPhaseNone, 0x8004));

    std::vector<uint16_t> t2(18, 0);
    // The phase that does not lead is marked auxiliary; no phase, no marks.
    WritePhaseChoices(t2, {kPhaseMarksState, 4}, {kPhaseSupplementaryTooth, 6}, false);
    EXPECT_EQ(std::vector<uint16_t>(t2.begin() + 14, t2.end()), (std::vector<uint16_t>{1, 0x8004, 5, 6}));
    WritePhaseChoices(t2, {kPhaseMarksPosition, 2}, {kPhaseNone, 6}, true);
    EXPECT_EQ(std::vector<uint16_t>(t2.begin() + 14, t2.end()), (std::vector<uint16_t>{2, 2, 0, 0}));
}

TEST(PlgEmgPages, EnginePageStartsFromTheCopies) {
    std::vector<uint16_t> t2(18, 0);
    t2[kT2Teeth] = 60;
    t2[kT2Positions] = 60;
    t2[kT2IntakeType] = kPhaseMarksState;
    const std::vector<uint16_t> t1{6, 4, 955};
    // A regular target needs a leading phase on marks position; 60 teeth are 58.
    EngineChoices c = ReadEngineChoices(t2, t1, 0x81FF);
    EXPECT_EQ(c.teeth, 58);
    EXPECT_EQ(c.kind, -2);
    EXPECT_FALSE(c.regularAllowed);
    EXPECT_TRUE(c.specific);
    EXPECT_EQ(c.angle, 955);
    t2[kT2IntakeType] = kPhaseMarksPosition;
    t2[kT2Teeth] = 36;
    t2[kT2Positions] = 36;
    c = ReadEngineChoices(t2, t1, 0x81FF);
    EXPECT_EQ(c.kind, 0);
    EXPECT_TRUE(c.regularAllowed);
    // Without specific angles in the mask the angle is not read; without
    // any count the page holds none.
    c = ReadEngineChoices(t2, t1, 0x01FF);
    EXPECT_FALSE(c.specific);
    EXPECT_EQ(c.angle, 0);
    EXPECT_EQ(ReadEngineChoices(t2, t1, 0x8000).cylinders, 0);
    EXPECT_EQ(ReadEngineChoices(t2, std::vector<uint16_t>{6, 7, 0}, 0x0028).cylinders, 4);
}

// The dialog's texts and templates as the plug-in carries them.
TEST(PlgEmgPages, TextsAndTemplatesStandInThePluginResources) {
    const std::string path = std::string(CALVANE_PLUGIN_DIR) + "/PlgEmg.so";
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto proc = reinterpret_cast<calvane::platform::ResourceProc>(dlsym(lib, calvane::platform::kResourceSymbol));
    ASSERT_NE(proc, nullptr);
    const calvane::platform::ResourceModule* module = proc();
    const auto text = [&](uint32_t id) {
        for (size_t i = 0; i < module->stringCount; ++i)
            if (module->strings[i].id == id) return std::wstring(module->strings[i].text);
        return std::wstring();
    };
    const std::pair<uint32_t, const wchar_t*> strings[] = {
        {17100, L"Engine management configuration"},
        {17102, L"Impossible to create edition dialogs.\nFunction canceled."},
        {17200, L"Engine"},
        {17500, L"Phases"},
        {17210, L"No phase"},
        {17211, L"On marks position"},
        {17212, L"On marks state"},
        {17213, L"Regular teeth"},
        {17214, L"One missing tooth"},
        {17215, L"One supplementary tooth"},
        {17900, L"Engine configuration errors"},
        {18122, L"The RPM synchronisation test value must be between 0 and 65535"},
    };
    for (const auto& [id, expected] : strings) EXPECT_EQ(text(id), expected) << id;
    for (uint32_t id : {17201u, 17501u, 18124u, 20004u, 20005u, 20007u, 20008u, 20009u, 20010u})
        EXPECT_FALSE(text(id).empty()) << id;

    const auto caption = [&](int templateId, int controlId) {
        for (size_t i = 0; i < module->dialogCount; ++i) {
            const calvane::platform::DialogTemplate& t = module->dialogs[i];
            if (t.id != templateId) continue;
            for (size_t k = 0; k < t.controlCount; ++k)
                if (t.controls[k].id == controlId) return std::wstring(t.controls[k].caption);
        }
        return std::wstring(L"<none>");
    };
    const struct {
        int templateId, controlId;
        const wchar_t* caption;
    } controls[] = {
        {1008, 1, L"OK"}, {1008, 2, L"Cancel"}, {1008, 1063, L"Configuration note"},
        {1008, 1080, L"Function placement"}, {1008, 1078, L""}, {1008, 1064, L""},
        {1010, 1073, L"Engine setting"}, {1010, 1117, L""}, {1010, 1068, L"Engine cylinder #"},
        {1010, 1060, L"Regular angle between cylinders"}, {1010, 1065, L"Specific angle"}, {1010, 1074, L""},
        {1010, 1075, L"Angle between 1st and 2nd cylinder"}, {1010, 1055, L"Flywheel setting"},
        {1010, 1056, L"All the same teeth"}, {1010, 1059, L"One extra tooth"}, {1010, 1057, L"One missing tooth"},
        {1010, 1058, L"Two adjoining missing teeth"}, {1010, 1061, L""},
        {1010, 1062, L"Actual total teeth # on flywheel"}, {1010, 1118, L"Synchronisation setting"},
        {1010, 1107, L""}, {1010, 1108, L"Synchronisation test minimum RPM (0 \u00E0 65535)"},
        {1016, 1076, L"Intake camshaft phase setting"}, {1016, 1071, L""}, {1016, 1077, L"Intake phase type"},
        {1016, 1066, L""}, {1016, 1069, L"Actual phase marks # on intake camshaft"},
        {1016, 1079, L"Exhaust camshaft phase setting"}, {1016, 1072, L""}, {1016, 1081, L"Exhaust phase type"},
        {1016, 1067, L""}, {1016, 1070, L"Actual phase marks # on exhaust camshaft"},
        {1016, 1119, L"Leading phase selection"}, {1016, 1120, L"Leading phase is on intake camshaft"},
        {1016, 1121, L"Leading phase is on exhaust camshaft"},
    };
    for (const auto& c : controls) EXPECT_EQ(caption(c.templateId, c.controlId), c.caption) << c.controlId;
    dlclose(lib);
}

// Resources in which the phase page is missing.
namespace cp = calvane::platform;
const cp::StringResource kStrings[] = {{17102, L"Impossible to create edition dialogs.\nFunction canceled."}};
const cp::DialogControl kFrame[] = {
    {1078, L"SysTabControl32", L"", cp::WS_VISIBLE, 7, 5, 321, 338},
    {1080, L"Static", L"Function placement", 0, 14, 19, 305, 160},
    {1064, L"Static", L"", cp::WS_VISIBLE, 21, 192, 289, 139},
    {1, L"Button", L"OK", cp::WS_VISIBLE, 21, 349, 50, 14},
};
const cp::DialogControl kPage[] = {{1117, L"ComboBox", L"", cp::WS_VISIBLE | cp::CBS_DROPDOWNLIST, 240, 14, 50, 80}};
const cp::DialogTemplate kDialogs[] = {
    {1008, L"ENGINE CONFIGURATION", 0, kFrame, std::size(kFrame)},
    {1010, L"", cp::WS_CHILD | cp::DS_CONTROL, kPage, std::size(kPage)},
};
const cp::ResourceModule kModule{L"NoPhasePage", kStrings, std::size(kStrings), kDialogs, std::size(kDialogs), nullptr};

TEST(PlgEmgPages, DialogWhosePageCannotBeCreatedIsCancelledWithItsBox) {
    calbench::Bench bench;  // answers the boxes
    const cp::ResourceModule* previous = cp::AfxGetResourceHandle();
    cp::AfxSetResourceHandle(&kModule);
    std::vector<std::vector<uint16_t>> tables(emg::kItemCount);
    {
        COxaCalEmgDialog dialog(nullptr, nullptr, L"Engine management configuration", tables, {4, 0x81FF},
                                {4, 0x1F}, {4, 0x1F});
        EXPECT_EQ(dialog.DoModal(), cp::IDCANCEL);
        EXPECT_FALSE(dialog.m_pEnginePage);  // the page made is gone again
    }
    cp::AfxSetResourceHandle(previous);
    ASSERT_EQ(bench.boxes().size(), 1u);
    EXPECT_EQ(bench.boxes()[0].text, L"Impossible to create edition dialogs.\nFunction canceled.");
}

}  // namespace
}  // namespace plgemg
