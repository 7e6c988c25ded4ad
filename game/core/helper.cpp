/*
 * Loads the boot scene unless it is already the active one, which would otherwise load twice.
 */
#include "game/core/helper.h"

#include "engine/core/world.h"
#include "game/base/constant.h"

namespace game {

void Helper::LoadScene() {
    engine::World* world = engine::World::current();
    if (world && world->activeSceneName() != Constant::InitScene)
        world->loadScene(Constant::InitScene);
}

}  // namespace game
