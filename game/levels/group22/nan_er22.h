#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// The second male lead of scene group 22, in the way of the leads' duet. Given the cat (item
// 162) he drops the microphone, and 1.5 s later carries the cat off the left edge (2 s,
// level locked). `isOpen` is the whole scene's progress counter, read and raised by all its
// scripts: 1 once he has gone, 2 once the machine is in love mode, one more per song.
class NanEr22 : public SharedFlagProp<NanEr22> {
    ENGINE_COMPONENT(NanEr22, SharedFlagProp<NanEr22>)
public:
    int isOpen = 0;

    void PlayAction() override;

    void baomao();
    void zou();
    void baibai();

    static void bind(engine::Binder<NanEr22>& b);
};

}  // namespace game
