/*
 * Picks the counterpart of the active scene and loads it additively, without waiting for the load,
 * whose handle stays in async.
 */
#include "game/screens/loading_test.h"

#include "game/base/constant.h"

namespace game {

engine::Routine LoadingTest::LoadOther() {
    co_await engine::NextFrame{};
    const bool inStartScene = world()->activeSceneName() == Constant::StartGameScene;
    async = world()->loadSceneAdditiveAsync(inStartScene ? Constant::StageHallScene
                                                         : Constant::StartGameScene);
}

}  // namespace game
