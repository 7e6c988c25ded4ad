/*
 * Starts an additive load of the play scene, then gives the main camera depth 1, throwing a data
 * error if there is none.
 */
#include "game/screens/scene_test.h"

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "game/base/constant.h"

namespace game {

void SceneTest::start() {
    world()->loadSceneAdditiveAsync(Constant::StageHallScene);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw engine::DataError("SceneTest: the scene has no camera");
    camera->depth = 1;
}

}  // namespace game
