#pragma once

#include <vector>

#include "game/interaction/prop.h"

namespace game {

// A pickable prop that turns into another item when the bar already holds all of a set of
// items: tapped then, it takes one slot of each of them and gives `mergeProp` instead of
// itself. Missing any of them, it is picked up as itself. Only PICK merge props react, and
// a taken one always destroys an object (`obj`, else its own); `canvas` plays no part.
class MergeProp : public Prop {
    ENGINE_COMPONENT(MergeProp, Prop)
public:
    std::vector<int> idGrounp;    // the items that must all be in the bar
    engine::Ref<Prop> mergeProp;  // what the player gets instead

    void onPointerClick(const engine::PointerEvent& event) override;

    static void bind(engine::Binder<MergeProp>& b);
};

}  // namespace game
