// lovedrops_fixture_level: the game with the fixture level, for tests only. It plays one
// scenario file the way `lovedrops --headless --scenario FILE` does, with `play 26` opening
// the fixture level, or explores it (or a deliberately broken variant of it, see
// broken_variants.h) the way `lovedrops --explore` does.
//
//     lovedrops_fixture_level --scenario FILE [--data DIR] [--seed N]
//     lovedrops_fixture_level --explore 26 [--variant NAME] [--depth D] [--jobs J] [--out DIR]
//                             [--accepted FILE] [--data DIR]

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/explore/explorer.h"
#include "game/scenario/scenario_file.h"
#include "game/scenario/scenario_numbers.h"
#include "tests/fixture_level/broken_variants.h"
#include "tests/fixture_level/fixture_level.h"

int main(int argc, char** argv) {
    game::ScenarioOptions options;
    options.prepare = fixture_level::installFixtureLevel;
    game::ExploreOptions exploration;
    bool explore = false;
    std::string variant;
    const char* scenario = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--headless") continue;
        if (!value) {
            std::fprintf(stderr, "lovedrops_fixture_level: %s needs a value\n", argv[i]);
            return game::kScenarioUnreadable;
        }
        if (arg == "--scenario") {
            scenario = value;
        } else if (arg == "--data") {
            options.dataRoot = value;
        } else if (arg == "--seed") {
            const std::optional<uint32_t> seed = game::readSeed(value);
            if (!seed) {
                std::fprintf(
                    stderr,
                    "lovedrops_fixture_level: --seed needs a whole number from 0 to 4294967295\n");
                return game::kScenarioUnreadable;
            }
            options.randomSeed = *seed;
        } else if (arg == "--variant") {
            variant = value;
        } else if (auto problem = game::readExploreArgument(exploration, std::string(arg), value)) {
            std::fprintf(stderr, "lovedrops_fixture_level: %s\n", problem->c_str());
            return game::kScenarioUnreadable;
        } else {
            explore = explore || arg == "--explore";
        }
        ++i;
    }
    if (!fixture_level::useVariant(variant)) {
        std::fprintf(stderr, "lovedrops_fixture_level: no variant %s\n", variant.c_str());
        return game::kScenarioUnreadable;
    }
    if (explore) {
        exploration.scenario = options;
        exploration.levelCount = fixture_level::kFixtureLevel;
        exploration.extraTableEndings = fixture_level::fixtureTableEndings(variant);
        return game::explore(exploration, std::cout);
    }
    if (!scenario) {
        std::fputs("usage: lovedrops_fixture_level --scenario FILE [--data DIR] [--seed N]\n",
                   stderr);
        return game::kScenarioUnreadable;
    }
    return game::runScenarioFile(scenario, options, std::cout);
}
