/*
 * Works out whether a button may react at present, from its own flag and the groups around it.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/group.h"

namespace engine {

bool Button::isInteractable() const {
    if (!interactable) return false;
    // The walk starts at the button's own object, so a Group beside it counts too; a disabled
    // Group blocks nothing.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const Group* g : o->getComponents<Group>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void Button::bind(Binder<Button>& b) {
    b.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

}  // namespace engine
