#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scenario_runner.h"

namespace {

using testing::HasSubstr;

// `choose N` on the game's own level selection: a real tap on chapter N's button, only when
// it is on the page shown.
TEST(ChooseCommand, TapsAChapterOnThePageShownAndSaysWhyNotOtherwise) {
    engine::Log::setEchoToStderr(false);
    game::ScenarioOptions options;
    options.dataRoot = std::string(LOVEDROPS_SOURCE_DIR) + "/data";
    const game::ParsedScenario parsed = game::parseScenario(
        "store ZQTutorial 1\n"
        "store ZQcurrentMaxLevel 8\n"
        "boot\n"
        "choose 1\n"  // 4: level selection is not open
        "press StartPanel.OnStartBtn\n"
        "choose 8\n"  // 6: on page 2
        "press ChoicePanel.OnNextBtn\n"
        "choose 8\n"  // 8: page 2 is still sliding in
        "wait 0.6\n"
        "choose 8\n"
        "expect scene StageHall\n"
        "expect key ZQCurrentLevel 8\n");
    ASSERT_TRUE(parsed.ok());
    std::ostringstream report;
    game::ScenarioRunner runner(options, report, "t");
    EXPECT_EQ(runner.run(parsed.commands), 3) << report.str();
    EXPECT_THAT(report.str(), HasSubstr("t:4: choose 1: no shown chapter button of chapter 1"));
    EXPECT_THAT(report.str(), HasSubstr("t:6: choose 8: chapter 8 is on page 2, the page shown "
                                        "is 1 (page with press ChoicePanel.OnNextBtn"));
    EXPECT_THAT(report.str(), HasSubstr("t:8: choose 8: chapter 8's page is still sliding in"));
}

}  // namespace
