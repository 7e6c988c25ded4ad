#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 10's male lead, out beetle hunting. The golden beetle (item 127) delights him; the
// plain one (item 126) loses him the contest with the second male lead.
class NanZhu14 : public BaseProp {
    ENGINE_COMPONENT(NanZhu14, BaseProp)
public:
    Sprite spYES;  // the golden beetle
    Sprite spNO;   // the orange head and his plain beetle

    void PlayAction() override;
    void chengg();
    void shibai();

    static void bind(engine::Binder<NanZhu14>& b);
};

}  // namespace game
