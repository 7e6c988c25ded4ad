/*
 * Tests the soak runner: how its command-line values are parsed, how logged errors turn into
 * findings, and whether a seed makes a run repeatable. The runs are kept short and go through one
 * level, and their outcome is read from the return code and the text report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/log/log.h"
#include "game/soak/soak.h"

namespace {

game::SoakOptions shortSoak(long long frames, uint32_t seed) {
    game::SoakOptions options;
    options.frames = frames;
    options.levels = {3};
    options.scenario.dataRoot = std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data";
    options.scenario.randomSeed = seed;
    return options;
}

// The report's line starting with `prefix`, without its wall-clock figures.
std::string reportLine(const std::string& report, const std::string& prefix) {
    // Returns the first match, cut before ", RSS "; without that text find gives npos and the
    // whole line is kept. No match gives an empty string.
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) return line.substr(0, line.find(", RSS "));
    return "";
}

TEST(SoakOptions, LevelListsAndTheirMistakes) {
    struct Case {
        const char* text;
        std::vector<int> levels;  // empty: refused
    };
    // Levels run from 1 to 25 and keep the order given, so "25,1-3" starts with 25. Backward or
    // open ranges, empty items and numbers too large to hold refuse the whole list.
    const Case cases[] = {
        {"25,1-3", {25, 1, 2, 3}},
        {"7", {7}},
        {"24-25", {24, 25}},
        {"0", {}},
        {"26", {}},
        {"3-1", {}},
        {"1-", {}},
        {"1,,2", {}},
        {"", {}},
        {"x", {}},
        {"1-99999999999999999999", {}},
    };
    for (const Case& c : cases) {
        const auto parsed = game::parseLevelList(c.text);
        if (c.levels.empty())
            EXPECT_FALSE(parsed) << c.text;
        else
            EXPECT_EQ(parsed.value_or(std::vector<int>{}), c.levels) << c.text;
    }
    game::SoakOptions options;
    // The result is true when the argument is refused and false when it is taken, so "1e6" fails
    // where "1000000" sets the frames.
    EXPECT_TRUE(game::readSoakArgument(options, "--soak", "0"));
    EXPECT_TRUE(game::readSoakArgument(options, "--soak", "1e6"));
    EXPECT_TRUE(game::readSoakArgument(options, "--max-growth", "-1"));
    EXPECT_TRUE(game::readSoakArgument(options, "--max-growth", "nan"));
    EXPECT_FALSE(game::readSoakArgument(options, "--soak", "1000000"));
    EXPECT_EQ(options.frames, 1000000);
}

// An error line is a finding, reported once with its count and the frame it came in.
TEST(Soak, AnErrorLineFailsTheRunAndIsNamed) {
    engine::Log::setEchoToStderr(false);
    game::SoakOptions options = shortSoak(900, 1);
    // The same text logged twice gives one finding marked x2, while the closing total still counts
    // 2 lines.
    options.scenario.prepare = [](engine::HeadlessDriver&) {
        engine::Log::error("a script fails");
        engine::Log::error("a script fails");
    };
    std::ostringstream report;
    EXPECT_EQ(game::soak(options, report), game::kSoakFindings);
    EXPECT_NE(report.str().find("soak: error x2 (first at frame 0): a script fails"),
              std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("FAILED: 2 unexpected error lines"), std::string::npos);
}

// The same seed plays the same game, move for move, so a failing run replays.
TEST(Soak, TheSameSeedPlaysTheSameGame) {
    engine::Log::setEchoToStderr(false);
    std::ostringstream first, second;
    EXPECT_EQ(game::soak(shortSoak(1500, 7), first), game::kSoakClean) << first.str();
    EXPECT_EQ(game::soak(shortSoak(1500, 7), second), game::kSoakClean) << second.str();
    // Two reports that both lacked this line would compare as equal empty strings, so its presence
    // is checked first.
    EXPECT_NE(reportLine(first.str(), "soak: moves:"), "");
    EXPECT_EQ(reportLine(first.str(), "soak: moves:"), reportLine(second.str(), "soak: moves:"));
    EXPECT_EQ(reportLine(first.str(), "soak: seed"), reportLine(second.str(), "soak: seed"));
}

}  // namespace
