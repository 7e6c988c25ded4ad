#pragma once

#include "engine/core/binder.h"

namespace engine {

// Shared opacity and interactivity for an object and everything under it. Opacities multiply
// down the hierarchy; a group that is not interactable disables the buttons below it, and
// one with `hitTest` off lets the pointer pass through its whole subtree.
class Group : public Component {
    ENGINE_COMPONENT(Group, Component)
public:
    float alpha = 1;  // 0..1
    bool interactable = true;
    bool hitTest = true;

    static void bind(Binder<Group>& b);
};

}  // namespace engine
