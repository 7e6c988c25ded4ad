#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// The karaoke machine of scene group 22, showing flames. The pink song list (item 164) puts
// it in love mode; that counts only right after the second male lead has walked off
// (NanEr22's counter at 1), and then `isfen` lets the songs win.
class DianGeJi22 : public SharedFlagProp<DianGeJi22> {
    ENGINE_COMPONENT(DianGeJi22, SharedFlagProp<DianGeJi22>)
public:
    Sprite spNO;         // love mode with the rival still in the room
    bool isfen = false;  // love mode at the right moment

    void PlayAction() override;

    void fendan();

    static void bind(engine::Binder<DianGeJi22>& b);
};

}  // namespace game
