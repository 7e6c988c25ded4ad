#pragma once

#include "game/interaction/shared_flag_prop.h"

namespace game {

// The bedroom window of scene group 3. A tap opens it: the dim shade over the room goes and
// the sunny sky and the flowers outside appear. The camera (NanZhu03) reads both flags when
// it is used: the photo succeeds only once the window is open and the tulip is in the vase.
class OpenChuang : public SharedFlagProp<OpenChuang> {
    ENGINE_COMPONENT(OpenChuang, SharedFlagProp<OpenChuang>)
public:
    int preparationCount = 0;  // preparations made: the window opened, the tulip put into the vase
    bool isOK = false;         // the window is open

    // Tap on the window.
    void openC();

    static void bind(engine::Binder<OpenChuang>& b);
};

}  // namespace game
