/*
 * Feeds short texts to game::parseScenario and compares the commands or errors that come back. No
 * game runs and the tests share no state, so they may run in any order. A good line must give a
 * verb, its words and numbers, and the line it stood on; a bad one must give its line and a
 * message. Tables carry most of the cases, and the two number tests cover both sides of the same
 * limits.
 */
#include "game/scenario/scenario_parser.h"

#include <gtest/gtest.h>

namespace {

using game::ScenarioVerb;

// Words fixed by the form, such as `on`, are not in `words`: drop 102 on nvzhu gives {nvzhu} and
// the number 102. A whole number given to store appears twice, as the word 1 and as the number 1.
// A row that leaves out a number expects 0.
struct FormCase {
    const char* line;
    ScenarioVerb verb;
    std::vector<std::string> words;
    int number = 0;
    double seconds = 0;
};

TEST(ScenarioParser, ReadsEveryCommandForm) {
    const FormCase cases[] = {
        {"store ZQTutorial 1", ScenarioVerb::Store, {"ZQTutorial", "1"}, 1},
        {"store Language CN", ScenarioVerb::Store, {"Language", "CN"}},
        {"language zh-Hant", ScenarioVerb::Language, {"zh-Hant"}},
        {"boot", ScenarioVerb::Boot, {}},
        {"play 3", ScenarioVerb::Play, {}, 3},
        {"wait 2.5", ScenarioVerb::Wait, {}, 0, 2.5},
        {"wait 0", ScenarioVerb::Wait, {}, 0, 0},
        {"tap TipPanel", ScenarioVerb::Tap, {"TipPanel"}},
        {"press UIGameManager.Next", ScenarioVerb::Press, {"UIGameManager", "Next"}},
        {"press XiaYu.xiayu", ScenarioVerb::Press, {"XiaYu", "xiayu"}},
        {"pick 102", ScenarioVerb::Pick, {}, 102},
        {"drop 102 on nvzhu", ScenarioVerb::Drop, {"nvzhu"}, 102},
        {"merge 174", ScenarioVerb::Merge, {}, 174},
        {"back", ScenarioVerb::Back, {}},
        {"choose 8", ScenarioVerb::Choose, {}, 8},
        {"expect shown Success", ScenarioVerb::ExpectShown, {"Success"}},
        {"expect hidden LoadPanel", ScenarioVerb::ExpectHidden, {"LoadPanel"}},
        {"expect panel success", ScenarioVerb::ExpectPanel, {"success"}},
        {"expect panel failure", ScenarioVerb::ExpectPanel, {"failure"}},
        {"expect panel none", ScenarioVerb::ExpectPanel, {"none"}},
        {"expect ending \"雨中浪漫\"", ScenarioVerb::ExpectEnding, {"雨中浪漫"}},
        {"expect no ending 雨中浪漫", ScenarioVerb::ExpectNoEnding, {"雨中浪漫"}},
        {"expect key ZQcurrentMaxLevel 6", ScenarioVerb::ExpectKey, {"ZQcurrentMaxLevel", "6"}, 6},
        {"expect nokey ZQComplete26", ScenarioVerb::ExpectNoKey, {"ZQComplete26"}},
        {"expect item 101", ScenarioVerb::ExpectItem, {}, 101},
        {"expect noitem 174", ScenarioVerb::ExpectNoItem, {}, 174},
        {"expect locked", ScenarioVerb::ExpectLocked, {}},
        {"expect unlocked", ScenarioVerb::ExpectUnlocked, {}},
        {"expect scene StartGame", ScenarioVerb::ExpectScene, {"StartGame"}},
        {"expect log \"ad ShowRect\"", ScenarioVerb::ExpectLog, {"ad ShowRect"}},
        {"expect picture success g05_yes.png",
         ScenarioVerb::ExpectPicture,
         {"success", "g05_yes.png"}},
    };
    for (const FormCase& c : cases) {
        const game::ParsedScenario parsed = game::parseScenario(c.line);
        // The streamed message is evaluated only when the assertion fails, so errors.front() is
        // not reached for a good line.
        ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.errors.front().message;
        ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
        const game::ScenarioCommand& command = parsed.commands.front();
        EXPECT_EQ(command.verb, c.verb) << c.line;
        EXPECT_EQ(command.words, c.words) << c.line;
        EXPECT_EQ(command.number, c.number) << c.line;
        EXPECT_EQ(command.seconds, c.seconds) << c.line;
        EXPECT_EQ(command.line, 1) << c.line;
    }
}

TEST(ScenarioParser, CommentsBlankLinesAndQuotes) {
    // Two layers of escaping apply. C++ first leaves a backslash and a quote, or two backslashes,
    // in the text; the parser then reads them as one quote or one backslash. The text also mixes
    // in a CRLF ending, a tab, and a last line without a line end.
    const game::ParsedScenario parsed = game::parseScenario(
        "# a whole-line comment\n"
        "\n"
        "store \"Open Panel\" \"\"\n"
        "store OpenPanel \"7\"\n"
        "   boot   # start\r\n"
        "expect log \"ad # not a comment\"  # but this is\n"
        "expect log \"a \\\"quoted\\\" word and a \\\\\"\n"
        "\texpect ending \"with  two spaces\"");
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front().message;
    ASSERT_EQ(parsed.commands.size(), 6u);
    EXPECT_EQ(parsed.commands[0].line, 3);
    // An empty quoted text is a word of its own and a valid store value, whereas tap refuses an
    // empty name.
    EXPECT_EQ(parsed.commands[0].words, (std::vector<std::string>{"Open Panel", ""}));
    EXPECT_FALSE(parsed.commands[1].integerValue) << "a quoted number stays a text";
    // `text` is the line without its indentation, trailing comment and carriage return; quotes and
    // a # inside them stay, as commands[3] shows.
    EXPECT_EQ(parsed.commands[2].text, "boot");
    EXPECT_EQ(parsed.commands[3].words.front(), "ad # not a comment");
    EXPECT_EQ(parsed.commands[3].text, "expect log \"ad # not a comment\"");
    EXPECT_EQ(parsed.commands[4].words.front(), "a \"quoted\" word and a \\");
    EXPECT_EQ(parsed.commands[5].words.front(), "with  two spaces");
    EXPECT_EQ(parsed.commands[5].line, 8);
}

// `message` need only be the start of the reported message, so a row may leave off whatever
// follows, such as further forms.
struct BadCase {
    const char* text;
    int line;
    const char* message;
};

TEST(ScenarioParser, BadLinesAreReportedWithTheirLineNumbers) {
    // Quotes take away a word's meaning as a keyword, so "boot" and "on" in quotes are refused. In
    // the last two rows the error stands on the second line and names the line that started the
    // game.
    const BadCase cases[] = {
        {"boot\njump 3", 2, "unknown command \"jump\""},
        {"\"boot\"", 1, "unknown command \"boot\""},
        {"play", 1, "expected play N"},
        {"play three", 1, "play: N must be a whole number from 0 to 2147483647, not \"three\""},
        {"play 3 4", 1, "expected play N"},
        {"pick 1.5", 1, "pick: ID must be a whole number from 0 to 2147483647, not \"1.5\""},
        {"wait -1", 1, "wait: S must be a number of seconds from 0 to 3600, not \"-1\""},
        {"wait soon", 1, "wait: S must be a number of seconds from 0 to 3600, not \"soon\""},
        {"drop 102 onto nvzhu", 1, "expected drop ID on NAME"},
        {"drop 102 \"on\" nvzhu", 1, "expected drop ID on NAME"},
        {"press Next", 1,
         "press: expected CLASS.OPERATION (such as UIGameManager.Next), not "
         "\"Next\""},
        {"press a.b.c", 1,
         "press: expected CLASS.OPERATION (such as UIGameManager.Next), not "
         "\"a.b.c\""},
        {"expect panel maybe", 1,
         "expected expect panel success | expect panel failure | "
         "expect panel none"},
        {"expect shiny x", 1,
         "unknown expectation \"expect shiny\" (known: shown, hidden, panel, "
         "ending, no ending, key, nokey, item, noitem, locked, unlocked, scene, log, picture)"},
        {"expect", 1, "expected expect shown NAME"},
        {"tap \"\"", 1, "tap: NAME must not be empty"},
        {"expect log \"unclosed", 1, "a quoted text is not closed"},
        {"boot\nstore ZQTutorial 1", 2, "store must come before the game starts (line 1)"},
        {"play 2\nlanguage en", 2, "language must come before the game starts (line 1)"},
    };
    for (const BadCase& c : cases) {
        const game::ParsedScenario parsed = game::parseScenario(c.text);
        ASSERT_EQ(parsed.errors.size(), 1u) << c.text;
        EXPECT_EQ(parsed.errors.front().line, c.line) << c.text;
        // substr cuts the reported message to the expected length; a shorter one is left whole and
        // simply differs.
        EXPECT_EQ(parsed.errors.front().message.substr(0, std::string(c.message).size()), c.message)
            << c.text << " gave: " << parsed.errors.front().message;
    }
}

// Every number is read as plain decimal within the range it is used in: nothing wraps, no
// conversion overflows, and no wait runs for ever. A number outside is a bad line.
TEST(ScenarioParser, NumbersOutsideTheirRangeAreBadLines) {
    const std::string seconds = "wait: S must be a number of seconds from 0 to 3600, not ";
    const std::string level = "play: N must be a whole number from 0 to 2147483647, not ";
    // Begins without a command name, since pick, drop, merge and expect put their own before it.
    const std::string item = "ID must be a whole number from 0 to 2147483647, not ";
    const std::string value =
        "VALUE must be a text in quotes or a whole number from -2147483648 to 2147483647, not ";
    // The rows go wrong in different ways. 1e300 fits a double but is over 3600, while 1e400
    // overflows even that. inf, nan, 0x10, +2 and a leading space are spellings that strtod would
    // take. 2147483648 is one above the largest 32-bit integer, and 1e3 is refused as an item
    // though wait accepts it.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 1e300", seconds + "\"1e300\""},
        {"wait 1e9", seconds + "\"1e9\""},
        {"wait 3600.5", seconds + "\"3600.5\""},
        {"wait 1e400", seconds + "\"1e400\""},
        {"wait inf", seconds + "\"inf\""},
        {"wait infinity", seconds + "\"infinity\""},
        {"wait -inf", seconds + "\"-inf\""},
        {"wait nan", seconds + "\"nan\""},
        {"wait 0x10", seconds + "\"0x10\""},
        {"wait 0x1p3", seconds + "\"0x1p3\""},
        {"wait -0.5", seconds + "\"-0.5\""},
        {"wait +2", seconds + "\"+2\""},
        {"wait \" 2\"", seconds + "\" 2\""},
        {"wait 1,5", seconds + "\"1,5\""},
        {"play -1", level + "\"-1\""},
        {"play 2147483648", level + "\"2147483648\""},
        {"play 0x1A", level + "\"0x1A\""},
        {"choose -3", "choose: N must be a whole number from 0 to 2147483647, not \"-3\""},
        {"pick -5", "pick: " + item + "\"-5\""},
        {"drop 99999999999 on nvzhu", "drop: " + item + "\"99999999999\""},
        {"merge 1e3", "merge: " + item + "\"1e3\""},
        {"expect item -1", "expect: " + item + "\"-1\""},
        {"store Coins 2147483648", "store: " + value + "\"2147483648\""},
        {"expect key Coins -2147483649", "expect: " + value + "\"-2147483649\""},
    };
    for (const auto& [line, message] : cases) {
        const game::ParsedScenario parsed = game::parseScenario(line);
        ASSERT_EQ(parsed.errors.size(), 1u) << line;
        // The whole message is compared here, down to the quoted word, not just its start.
        EXPECT_EQ(parsed.errors.front().message, message) << line;
    }
}

TEST(ScenarioParser, NumbersAtTheEdgesOfTheirRangesAreRead) {
    // The limits themselves belong to the ranges. Quotes do not matter to wait, so "2" is 2
    // seconds. A store value that is not a whole number is kept as a text with number 0: 1.5 and
    // 2147483648x pass, whereas 2147483648 alone is refused in the test above.
    const FormCase cases[] = {
        {"wait 3600", ScenarioVerb::Wait, {}, 0, 3600},
        {"wait 1e3", ScenarioVerb::Wait, {}, 0, 1000},
        {"wait .25", ScenarioVerb::Wait, {}, 0, 0.25},
        {"wait \"2\"", ScenarioVerb::Wait, {}, 0, 2},
        {"play 0", ScenarioVerb::Play, {}, 0},
        {"pick 2147483647", ScenarioVerb::Pick, {}, 2147483647},
        {"store Coins -2147483648", ScenarioVerb::Store, {"Coins", "-2147483648"}, INT32_MIN},
        {"store Coins 1.5", ScenarioVerb::Store, {"Coins", "1.5"}},                  // a text
        {"store Coins 2147483648x", ScenarioVerb::Store, {"Coins", "2147483648x"}},  // a text
    };
    for (const FormCase& c : cases) {
        const game::ParsedScenario parsed = game::parseScenario(c.line);
        ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.errors.front().message;
        const game::ScenarioCommand& command = parsed.commands.front();
        EXPECT_EQ(command.verb, c.verb) << c.line;
        EXPECT_EQ(command.words, c.words) << c.line;
        EXPECT_EQ(command.number, c.number) << c.line;
        EXPECT_EQ(command.seconds, c.seconds) << c.line;
    }
}

TEST(ScenarioParser, EveryBadLineOfAFileIsReported) {
    const game::ParsedScenario parsed =
        game::parseScenario("boot\nfly\nwait x\nexpect scene StartGame\npick\n");
    ASSERT_EQ(parsed.errors.size(), 3u);
    EXPECT_EQ(parsed.errors[0].line, 2);
    EXPECT_EQ(parsed.errors[1].line, 3);
    EXPECT_EQ(parsed.errors[2].line, 5);
}

}  // namespace
