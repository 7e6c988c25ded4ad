/*
 * Applies one switch to each object in list order, directly for visibility and through the
 * controller for taps. An empty list changes nothing; a failing element leaves the earlier ones
 * already switched.
 */
#include "game/interaction/object_lists.h"

#include "game/core/ui_game_manager.h"

namespace game {

void showAll(const ObjectList& objects) {
    for (const auto& object : objects) object->setActive(true);
}

void hideAll(const ObjectList& objects) {
    for (const auto& object : objects) object->setActive(false);
}

void hitTestOnAll(const ObjectList& objects) {
    for (const auto& object : objects) UIGameManager::Instance->OpenImageRaycast(*object);
}

void hitTestOffAll(const ObjectList& objects) {
    for (const auto& object : objects) UIGameManager::Instance->CloseImageRaycast(*object);
}

}  // namespace game
