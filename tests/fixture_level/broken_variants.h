#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/fixture_level/fixture_scripts.h"

// Deliberately broken copies of the fixture level, for the explorer's own tests: each holds
// one fault a level designer can make, and the explorer must report it.
//
//   no_umbrella          the umbrella (102) is gone: the success needs it, so it is never
//                        obtainable and "测试：雨中送花" cannot be reached
//   never_unlocks        he takes the umbrella, locks the level and never unlocks it
//   ending_not_in_table  "测试：木棍敲晕" is missing from the level's achievement-table rows
//   dead_tap             a stone that takes taps and does nothing
//   script_error         his reaction to the stick names an object the level lacks
//   crash_on_stick       his reaction to the stick crashes the game (a bad pointer)
namespace fixture_level {

// Writes the variant's level file (the plain fixture level for "") and makes
// installFixtureLevel use it. False for a name that is no variant.
bool useVariant(const std::string& name);

// The fixture level's rows of the achievement table, for the explorer: its two named endings
// (one fewer in ending_not_in_table).
std::map<int, std::vector<std::string>> fixtureTableEndings(const std::string& variant);

// never_unlocks: the umbrella walk without the unlock at its end.
class NanZhu99NeverUnlocks : public NanZhu99 {
    ENGINE_COMPONENT(NanZhu99NeverUnlocks, NanZhu99)
public:
    void PlayAction() override {
        ConstainIdOnce(102, &NanZhu99NeverUnlocks::walk);
        ConstainIdOnce(152, &NanZhu99NeverUnlocks::mugun);
    }
    void walk();
};

// script_error: the stick shows an object the level does not have.
class NanZhu99MissingObject : public NanZhu99 {
    ENGINE_COMPONENT(NanZhu99MissingObject, NanZhu99)
public:
    void PlayAction() override {
        ConstainIdOnce(102, &NanZhu99MissingObject::san);
        ConstainIdOnce(152, &NanZhu99MissingObject::knock);
    }
    void knock();
};

// crash_on_stick: the stick crashes the game, as a script reading through a bad pointer would.
class NanZhu99Crashes : public NanZhu99 {
    ENGINE_COMPONENT(NanZhu99Crashes, NanZhu99)
public:
    void PlayAction() override {
        ConstainIdOnce(102, &NanZhu99Crashes::san);
        ConstainIdOnce(152, &NanZhu99Crashes::crash);
    }
    void crash();
};

}  // namespace fixture_level
