#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 4's idea bubble over the female lead. A tap pops it and gives her the idea of
// passing a takeaway off as her own cooking; the phone (DianHua08) reads `isOpen` when the
// takeaway arrives. While another sequence holds the lock a tap does nothing.
class XiangFa08 : public SharedFlagProp<XiangFa08> {
    ENGINE_COMPONENT(XiangFa08, SharedFlagProp<XiangFa08>)
public:
    bool isOpen = false;  // she has had her idea

    void onClick();
    void G();

    static void bind(engine::Binder<XiangFa08>& b);
};

}  // namespace game
