// The plug-in's texts as the tuner reads them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake_sen_host.h"
#include "sen_ids.h"

namespace sen {
namespace {

using test::LoadSenString;

TEST(SenTextsTest, Verbatim) {
    const std::pair<uint32_t, const wchar_t*> cases[] = {
        {17010, L"This function can not be executed\nAn other action is running on this machine"},
        {17012, L"Final transmission error"},
        {17013, L"Action aborted"},
        {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
                L"measurement inputs management aborted\nContact Torvel"},
        {17015, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
        {17016, L"The data to be tuned has not been received from the machine\n\nThe setting cannot yet be done"},
        {17017, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nInputs configuration table "
                L"format unknown\nAction canceled"},
        {17018, L"Inputs configuration cannot be used by the ECU\nPlease first correct the remaining errors"},
        {17019, L"The requested configuration of this measurement input does not allow to use a speed inversion "
                L"variable"},
        {17020, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"},
        {17021, L"The machine must be switched off and engine stopped to activate this configuration"},
        {17100, L"      ON"},
        {17105, L"   ->OFF"},
        {17200, L"NO DATA"},
        {17303, L"teeth"},
        {17400, L"NOT USED"},
        {17500, L" (Input forced to Resistive for this measurement)"},
        {18004, L"Map with only one line : defined speed invertion variable can not operate"},
        {18005, L"Map datas are not only ON-OFF : on this hyteresis map, all the non zero values are considered as "
                L"ON and zero values as OFF"},
        {18010, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nUnknown inputs configuration"},
        {18037, L"Sequential gearbox switch cannot be activated without a gear position measurement"},
        {18100, L"Sensors maps conversion errors"},
        {18101, L"Inputs configuration errors"},
        {18102, L"Inputs average maps configuration errors"},
        {18300, L"Inputs configuration"},
        {18401, L"Measurement from external Corvix sensor"},
        {18402, L"Mesurement from calculation"},
        {21000, L"No error"},
        {21015, L"Intermittent  invalid input and accel-decel and speed exceeded"},
        {21100, L"No error"},
        {21115, L"Sensor missing or damaged intermittenly"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(LoadSenString(id), text) << id;
}

TEST(SenTextsTest, SixteenDistinctStateTextsPerList) {
    for (uint32_t base : {IDS_SPEED_STATES, IDS_SENSOR_STATES}) {
        std::set<std::wstring> texts;
        for (uint32_t k = 0; k < STATE_TEXT_COUNT; ++k) {
            const std::wstring text = LoadSenString(base + k);
            EXPECT_FALSE(text.empty()) << base + k;
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), STATE_TEXT_COUNT) << base;
    }
}

TEST(SenTextsTest, ValueTextsAreEightCharactersWide) {
    for (uint32_t id : {17100u, 17101u, 17102u, 17103u, 17104u, 17105u, 17400u})
        EXPECT_EQ(LoadSenString(id).size(), 8u) << id;
}

TEST(SenTextsTest, EachIdOnce) {
    const calvane::platform::ResourceModule* module = CALVANE_RESOURCES();
    std::set<uint32_t> seen;
    for (size_t i = 0; i < module->stringCount; ++i)
        EXPECT_TRUE(seen.insert(module->strings[i].id).second) << module->strings[i].id;
}

}  // namespace
}  // namespace sen
