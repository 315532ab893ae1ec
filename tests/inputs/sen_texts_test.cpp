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
        {17201, L"NO AVAILABLE DATA"},
        {17202, L"NO DATA"},
        {17300, L"inductive"},
        {17301, L"Hall"},
        {17310, L"Resistive measurement"},
        {17311, L"Analogic measurement"},
        {17303, L"teeth"},
        {17400, L"NOT USED"},
        {17500, L" (Input forced to Resistive for this measurement)"},
        {18004, L"Map with only one line : defined speed invertion variable can not operate"},
        {18005, L"Map datas are not only ON-OFF : on this hyteresis map, all the non zero values are considered as "
                L"ON and zero values as OFF"},
        {18010, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nUnknown inputs configuration"},
        {18020, L"Unknown measurement channel"},
        {18021, L"Channel configuration type not declared or not allowed (Inductive - Hall)"},
        {18022, L"Communication variable does not exist (with measurement on transmission)"},
        {18024, L"Calculation variable does not exist (with measurement on calculation)"},
        {18026, L"Input channel type not allowed by the measurement type"},
        {18027, L"Communication variable already used"},
        {18028, L"Measurement channel already used"},
        {18029, L"Speed channel already used"},
        {18030, L"Incorrect number of teeth on target wheel"},
        {18031, L"Speed inversion variable not correct"},
        {18032, L"Error replacement variable not correct"},
        {18033, L"Error activation variable not correct"},
        {18034, L"Requested error replacement is not allowed"},
        {18035, L"Error replacement variable already used"},
        {18036, L"Measurement channel does not accept to be forced to analogic"},
        {18037, L"Sequential gearbox switch cannot be activated without a gear position measurement"},
        {18100, L"Sensors maps conversion errors"},
        {18101, L"Inputs configuration errors"},
        {18102, L"Inputs average maps configuration errors"},
        {18300, L"Inputs configuration"},
        {18401, L"Measurement from external Corvix sensor"},
        {18402, L"Mesurement from calculation"},
        {18403, L"Direct measurement"},
        {18500, L"Mesurement name"},
        {18501, L"Channel name"},
        {18502, L"Channel use"},
        {18503, L"teeth #"},
        {18504, L"Speed inversion on"},
        {18505, L"Commentary"},
        {19000, L"ERROR STRATEGY on \"%1\""},
        {19001, L"STANDARD ERROR STRATEGY"},
        {19002, L"FIXED VALUE SELECTION"},
        {19003, L"STANDARD ERROR TRIGGER"},
        {19004, L"Black-out error"},
        {19005, L"Limit value of input \"%1\" before black-out error triggering"},
        {19006, L"Short circuit error"},
        {19007, L"Limit value of input \"%1\" before short circuit error triggering"},
        {19008, L"Lambda error"},
        {19009, L"Richness minimum movement before error"},
        {19010, L"Lambda error"},
        {19011, L"Maximum gap time for movement before error, in milliseconds"},
        {19012, L"Limit value of trigger \"%1\" before black-out error triggering"},
        {19013, L"Limit value of trigger \"%1\" before short circuit error triggering"},
        {19014, L"Black-out error custom triggering"},
        {19015, L"Short circuit error custom triggering"},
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
