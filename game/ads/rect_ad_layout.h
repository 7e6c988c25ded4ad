#pragma once

#include "engine/system/system_services.h"

namespace game {

// Where the native part places the 600 x 500 rectangle ad, as two integers it is handed when
// the unit is initialised. Screens up to 1280 pixels high, and the 1080 x 1920 design screen,
// get 210 and 200; taller or wider screens get 250 and 0.
struct RectAdLayout {
    int L1 = 210;
    int L2 = 200;

    static RectAdLayout forScreen(engine::ScreenSize screen) {
        const bool designOrSmaller =
            screen.height <= 1280 || (screen.width == 1080 && screen.height <= 1920);
        return designOrSmaller ? RectAdLayout{210, 200} : RectAdLayout{250, 0};
    }
};

}  // namespace game
