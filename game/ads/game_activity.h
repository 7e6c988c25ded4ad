#pragma once

#include <string>

namespace game {

// The game's own Android activity, the subclass of SDL's activity (android/). On Android it is
// both the platform's player class, whose static "currentActivity" the "GDT" bridge reads, and
// that current activity, which embeds the "GDT" network and shows system notices. Its name is
// set here only: the bridges, the desktop native part, its log lines and the tests use it.
struct GameActivity {
    static constexpr const char* kClass = "org.lovedrops.game.LoveDropsActivity";
    // The name without its package, as the desktop native part's log lines show it.
    static std::string shortName() {
        const std::string dotted = kClass;
        return dotted.substr(dotted.rfind('.') + 1);
    }
};

}  // namespace game
