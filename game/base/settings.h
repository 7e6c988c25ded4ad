#pragma once

#include <string>
#include <string_view>

namespace game {

// The game's settings: outside addresses and advertising ids, read from `settings.json` in
// the data folder. Nothing reads them from code constants, so a build for another store or
// another ad account changes only that file.
class Settings {
public:
    // Text of a setting; empty (and a logged error) when the file or the key is missing.
    static std::string text(std::string_view key);
    // Reads the file again (tests point the data root elsewhere first).
    static void reload();
    // Replaces one value for this run (command-line options, tests).
    static void override(std::string_view key, std::string value);
};

}  // namespace game
