#pragma once

#include <filesystem>

namespace engine {
class HeadlessDriver;
}

namespace fixture_level {

// The level that `play 26` opens in the fixture build: tests/fixture_level/fixture_level.json
// added to the game's own play scene as one more level, after the 25 of the game.
constexpr int kFixtureLevel = 26;
// The level that `play 27` opens: tests/fixture_level/office_level.json, the office with the
// computer (`Windows`), a scripted object that no chapter of the game places.
constexpr int kOfficeLevel = 27;

// Registers the fixture level's scripts and makes the play scene load with the two levels in
// it. The game's data and every other scene stay as they are.
void installFixtureLevel(engine::HeadlessDriver& driver);
// The level file the fixture level is read from (a broken variant's copy, say).
void setLevelFile(const std::filesystem::path& file);

}  // namespace fixture_level
