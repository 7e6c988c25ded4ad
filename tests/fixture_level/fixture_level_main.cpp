// lovedrops_fixture_level: the game with the fixture level, for tests only. It plays one
// scenario file the way `lovedrops --headless --scenario FILE` does, with `play 26` opening
// the fixture level.
//
//     lovedrops_fixture_level --scenario FILE [--data DIR] [--seed N]

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "game/scenario/scenario_file.h"
#include "tests/fixture_level/fixture_level.h"

int main(int argc, char** argv) {
    game::ScenarioOptions options;
    options.prepare = fixture_level::installFixtureLevel;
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
            options.randomSeed = uint32_t(std::strtoul(value, nullptr, 10));
        } else {
            std::fprintf(stderr, "lovedrops_fixture_level: unknown option %s\n", argv[i]);
            return game::kScenarioUnreadable;
        }
        ++i;
    }
    if (!scenario) {
        std::fputs("usage: lovedrops_fixture_level --scenario FILE [--data DIR] [--seed N]\n",
                   stderr);
        return game::kScenarioUnreadable;
    }
    return game::runScenarioFile(scenario, options, std::cout);
}
