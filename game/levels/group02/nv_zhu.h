#pragma once

#include "game/interaction/shared_flag_prop.h"

namespace game {

// The female lead of scene group 2, in the garden. A strawberry (item 176) makes her happy,
// which NanEr reads once the snake is gone; the branch (item 175) in her hands ends the
// level.
class NvZhu : public SharedFlagProp<NvZhu> {
    ENGINE_COMPONENT(NvZhu, SharedFlagProp<NvZhu>)
public:
    bool isOpen = false;  // she has had her strawberry
    Sprite spNO;

    void PlayAction() override;

    void Yun();
    void ShuZhi();

    static void bind(engine::Binder<NvZhu>& b);
};

}  // namespace game
