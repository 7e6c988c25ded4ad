#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 17's male lead, stuck to the bodyguard's side. The purring cat (item 168) draws him
// away (`isOpen`, read by `BiaoBiao20` when the fan has flapped); a foxtail stalk (165, 166
// or 167) only makes him sneeze.
class NanZhu20 : public SharedFlagProp<NanZhu20> {
    ENGINE_COMPONENT(NanZhu20, SharedFlagProp<NanZhu20>)
public:
    Sprite spNO;          // tickled by the grass
    bool isOpen = false;  // the cat has reached him

    void PlayAction() override;

    void fenkai();
    void tiao();

    static void bind(engine::Binder<NanZhu20>& b);
};

}  // namespace game
