#pragma once

namespace game {

// The boot redirect: every run starts in the boot scene "Init", whichever scene the
// application opened first.
class Helper {
public:
    // Runs once, after the application's first scene has loaded.
    static void LoadScene();
};

}  // namespace game
