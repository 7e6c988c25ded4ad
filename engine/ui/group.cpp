/*
 * Registers the group's three fields with the binder under their names.
 */
#include "engine/ui/group.h"

namespace engine {

void Group::bind(Binder<Group>& b) {
    b.field("alpha", &Group::alpha)
        .field("interactable", &Group::interactable)
        .field("hitTest", &Group::hitTest);
}

}  // namespace engine
