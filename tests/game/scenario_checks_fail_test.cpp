// Every command and every expectation of the scenario format (tests/scenarios/README.md) made
// to fail once, on the game as it ships: a check that cannot fail would let a scenario pass
// whatever the game does.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/scenario/scenario_file.h"

namespace {

struct FailingCase {
    const char* text;      // the scenario; exactly one of its lines is wrong
    const char* expected;  // the report's one line about it, the file name left out
    int status = game::kScenarioFailed;
    const char* dataRoot = "data";  // under the source folder
};

// Chapter 20 (scene group 22), from its start: the treat lures the cat off its frame (it
// gives the cat, item 162).
#define CHAPTER_20 "store ZQTutorial 1\nplay 20\n"
#define CAT_IN_HAND CHAPTER_20 "pick 163\ntap TipPanel\ndrop 163 on maohua\ntap TipPanel\n"
// The cat to the male lead: a failure panel 2 s later.
#define CAT_FOR_HIM CAT_IN_HAND "drop 162 on nanzhu_touch\nwait 2.1\n"
// The cat to the second male lead: the level locks 1.5 s later for 2 s.
#define CAT_FOR_THE_SECOND_LEAD CAT_IN_HAND "drop 162 on naner_touch\nwait 1.55\n"
#define QUIT "boot\nback\nback\n"
// Level selection, its first page, with chapters 1 to 8 open.
#define CHOICE "store ZQTutorial 1\nstore ZQcurrentMaxLevel 8\nboot\npress StartPanel.OnStartBtn\n"

const FailingCase kCases[] = {
    // Commands. `wait` is the one command that cannot fail: game time always passes.
    {"boot\nstore Coins 7\n", ":2: store must come before the game starts (line 1)",
     game::kScenarioUnreadable},
    {"boot\nlanguage en\n", ":2: language must come before the game starts (line 1)",
     game::kScenarioUnreadable},
    {QUIT "boot\n", ":4: boot: the game has quit"},
    {"boot\n", ":1: boot: the start scene did not appear within 10 s; the active scene is \"\"",
     game::kScenarioFailed, "tests/no_such_data"},
    {"play 99\n", ":1: play 99: the play scene has no level 99 to play"},
    {QUIT "play 1\n", ":4: play 1: the game has quit"},
    {"boot\ntap Nobody\n",
     ":2: tap Nobody: no object named \"Nobody\" and no component type of that name"},
    {"boot\ntap ChoicePanel\n",
     ":2: tap ChoicePanel: \"ChoicePanel\" is hidden (Canvas/ChoicePanel)"},
    {"boot\npress Nobody.Next\n", ":2: press Nobody.Next: no component type \"Nobody\""},
    {"boot\npress UIGameManager.Nothing\n",
     ":2: press UIGameManager.Nothing: UIGameManager has no operation \"Nothing\""},
    {"boot\npress UIGameManager.Next\n",
     ":2: press UIGameManager.Next: no shown object's tap is bound to UIGameManager.Next"},
    {CHAPTER_20 "pick 999\n", ":3: pick 999: no shown prop carries item 999"},
    // The cat on its frame: the frame takes the tap.
    {CHAPTER_20 "pick 162\n",
     ":3: pick 162: the tap at (870, 630) on Canvas/Levels/Scene22/mao is taken by "
     "Canvas/Levels/Scene22/maohua"},
    // The item-obtained popup lies over everything until it is tapped away.
    {CHAPTER_20 "pick 163\ntap maohua\n",
     ":4: tap maohua: at (870, 540) the pointer lands on Canvas/TipPanel, not on "
     "Canvas/Levels/Scene22/maohua"},
    {CHAPTER_20 "pick 163\ndrop 163 on maohua\n",
     ":4: drop 163 on maohua: the press: at (115, 1596) the pointer lands on "
     "Canvas/TipPanel, not on Canvas/ItemPack/Slot1"},
    {CHAPTER_20 "drop 162 on maohua\n",
     ":3: drop 162 on maohua: no slot holds item 162; the bar is empty"},
    // The cat lies under its frame: the release lands on the frame.
    {CHAPTER_20 "pick 163\ntap TipPanel\ndrop 163 on mao\n",
     ":5: drop 163 on mao: the release on mao: at (870, 630) the pointer lands on "
     "Canvas/Levels/Scene22/maohua, not on Canvas/Levels/Scene22/mao"},
    {CAT_IN_HAND "drop 162 on Nobody\n",
     ":7: drop 162 on Nobody: no object named \"Nobody\" and no component type of that name"},
    {CHAPTER_20 "merge 162\n",
     ":3: merge 162: the merge slot is hidden (Canvas/ItemPack/MergeSlot)"},
    {QUIT "back\n", ":4: back: the game has quit"},
    {"boot\nchoose 3\n",
     ":2: choose 3: no shown chapter button of chapter 3 (is level selection open?)"},
    {CHOICE "choose 8\n",
     ":5: choose 8: chapter 8 is on page 2, the page shown is 1 (page with press "
     "ChoicePanel.OnNextBtn / ChoicePanel.OnLastBtn)"},
    {CHOICE "press ChoicePanel.OnNextBtn\nchoose 8\n",
     ":6: choose 8: chapter 8's page is still sliding in (its button is at "
     "(1805, 490)); wait for the 0.5 s page move"},
    // Expectations, each both ways where it has two.
    {"boot\nexpect shown ChoicePanel\n",
     ":2: expect shown ChoicePanel: \"ChoicePanel\" is hidden (Canvas/ChoicePanel)"},
    {"boot\nexpect shown Nobody\n",
     ":2: expect shown Nobody: no object named \"Nobody\" and no component type of that name"},
    {"boot\nexpect hidden StartPanel\n",
     ":2: expect hidden StartPanel: \"StartPanel\" is shown (Canvas/StartPanel)"},
    {"boot\nexpect hidden Nobody\n",
     ":2: expect hidden Nobody: no object named \"Nobody\" and no component type of that name"},
    {"boot\nexpect panel success\n", ":2: expect panel success: no play scene is running"},
    {CHAPTER_20 "expect panel failure\n", ":3: expect panel failure: no result panel is shown"},
    {CAT_FOR_HIM "expect panel success\n", ":9: expect panel success: the failure panel is shown"},
    {CAT_FOR_HIM "expect panel none\n", ":9: expect panel none: the failure panel is shown"},
    {"boot\nexpect ending \"合适的歌\"\n",
     ":2: expect ending \"合适的歌\": the ending \"合适的歌\" is not recorded"},
    {"store 合适的歌 1\nboot\nexpect no ending \"合适的歌\"\n",
     ":3: expect no ending \"合适的歌\": \"合适的歌\" is stored: 1"},
    {"store Coins 7\nexpect key Coins 8\n", ":2: expect key Coins 8: \"Coins\" is 7"},
    {"store Coins 7\nexpect key Coins \"7\"\n", ":2: expect key Coins \"7\": \"Coins\" is 7"},
    {"store Coins \"7\"\nexpect key Coins 7\n", ":2: expect key Coins 7: \"Coins\" is \"7\""},
    {"store Coins 0\nexpect key Coins \"0\"\n", ":2: expect key Coins \"0\": \"Coins\" is 0"},
    {"store Name Ann\nexpect key Name Bob\n", ":2: expect key Name Bob: \"Name\" is \"Ann\""},
    {"expect key Coins 7\n", ":1: expect key Coins 7: \"Coins\" is absent"},
    {"store Coins 7\nexpect nokey Coins\n", ":2: expect nokey Coins: \"Coins\" is stored: 7"},
    {CHAPTER_20 "expect item 163\n", ":3: expect item 163: the bar is empty"},
    {CAT_IN_HAND "expect noitem 162\n", ":7: expect noitem 162: the bar holds 162"},
    {CHAPTER_20 "expect locked\n", ":3: expect locked: the game is unlocked"},
    {CAT_FOR_THE_SECOND_LEAD "expect unlocked\n", ":9: expect unlocked: the game is locked"},
    {"boot\nexpect locked\n", ":2: expect locked: no play scene is running"},
    {"boot\nexpect unlocked\n", ":2: expect unlocked: no play scene is running"},
    {"boot\nexpect scene StageHall\n",
     ":2: expect scene StageHall: the active scene is \"StartGame\""},
    {"boot\nexpect log \"never written\"\n",
     ":2: expect log \"never written\": no log line contains it"},
    {CAT_FOR_HIM "expect picture failed2 g22_yes.png\n",
     ":9: expect picture failed2 g22_yes.png: \"failed2\" shows \"g22_no.png\" "
     "(Canvas/Failed/failed2)"},
    // Lines that are no command: nothing is played.
    {"boot\nfly away\n", ":2: unknown command \"fly\"", game::kScenarioUnreadable},
    {"boot\ntap\n", ":2: expected tap NAME", game::kScenarioUnreadable},
    {"boot\nwait soon\n", ":2: wait: S must be a number of seconds from 0 to 3600, not \"soon\"",
     game::kScenarioUnreadable},
};

// Plays each case from a file, as the game does, and compares the report's lines about its
// commands (those of the form "<file>:<line>: ...") with the one line the case expects.
TEST(ScenarioChecksFail, EveryCommandAndExpectationFailsOnce) {
    engine::Log::setEchoToStderr(false);
    game::ScenarioOptions options;
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("lovedrops-checks-fail-" + std::to_string(getpid()));
    for (const FailingCase& c : kCases) {
        options.dataRoot = std::filesystem::path(LOVEDROPS_SOURCE_DIR) / c.dataRoot;
        std::ofstream(file) << c.text;
        std::ostringstream report;
        const int status = game::runScenarioFile(file, options, report);
        std::vector<std::string> lines;
        std::istringstream in(report.str());
        const std::string prefix = file.string() + ":";
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(prefix) && std::isdigit((unsigned char)line[prefix.size()]))
                lines.push_back(line.substr(file.string().size()));
        EXPECT_EQ(status, c.status) << c.text;
        EXPECT_EQ(lines, std::vector<std::string>{c.expected}) << c.text << "\n" << report.str();
    }
    std::filesystem::remove(file);
}

}  // namespace
