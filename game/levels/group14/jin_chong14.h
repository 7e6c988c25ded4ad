#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// Chapter 10's golden beetle, made by the honey: the bug net (item 130) catches it into the
// bar.
class JinChong14 : public BaseProp {
    ENGINE_COMPONENT(JinChong14, BaseProp)
public:
    void PlayAction() override;
    void zhua();
};

}  // namespace game
