/*
 * Applies one switch to each object of a list, in list order: its active state, or whether its
 * image takes taps.
 */
#include "game/interaction/object_lists.h"

#include "game/base/play_state.h"

namespace game {

void showAll(const ObjectList& objects) {
    // Objects before an empty element have already been switched when the step is abandoned.
    for (const auto& object : objects) object->setActive(true);
}

void hideAll(const ObjectList& objects) {
    for (const auto& object : objects) object->setActive(false);
}

void hitTestOnAll(const ObjectList& objects) {
    for (const auto& object : objects) PlayState::get().OpenImageRaycast(*object);
}

void hitTestOffAll(const ObjectList& objects) {
    for (const auto& object : objects) PlayState::get().CloseImageRaycast(*object);
}

}  // namespace game
