#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 2's female lead, who wants to play. The game disc (item 103) fires her up; the
// wrong controller (item 104) ends the chapter. `isOpen` counts the two things the game
// console needs before it wins: the disc given to her and the punch of the boxing glove.
class NvZhu06 : public SharedFlagProp<NvZhu06> {
    ENGINE_COMPONENT(NvZhu06, SharedFlagProp<NvZhu06>)
public:
    int isOpen = 0;     // the disc given to her plus the glove's punch: 2 wins at the console
    bool isOK = false;  // she has the disc
    Sprite spNO;        // the wrong controller, without the disc
    Sprite spNO2;       // the wrong controller, after the disc

    void PlayAction() override;
    void youxidie();
    void shibai();

    static void bind(engine::Binder<NvZhu06>& b);
};

}  // namespace game
