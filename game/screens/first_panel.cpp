/*
 * Plays the intro as one coroutine that swaps standing, turning and running objects, then leaves
 * the rest to two tweens with completion callbacks. The coroutine itself ends as soon as the
 * second run has begun; storing the seen mark and resetting the scene wait for that run to finish.
 * Intro reaches its objects through named, which throws when one is absent.
 */
#include "game/screens/first_panel.h"

#include "engine/core/errors.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/base/constant.h"
#include "game/core/ui_game_manager.h"

namespace game {
namespace {

constexpr float kHeroineRunSeconds = 1.5f;
constexpr float kTeacherRunSeconds = 3;

}  // namespace

engine::GameObject* FirstPanel::GetObj(const std::string& name) const {
    for (const auto& object : gameObjects)
        if (object && object->name() == name) return object.get();
    return nullptr;
}

engine::GameObject& FirstPanel::named(const std::string& name) const {
    engine::GameObject* object = GetObj(name);
    if (!object)
        throw engine::DataError("intro panel " + gameObject().path() + " has no object named \"" +
                                name + "\"");
    return *object;
}

void FirstPanel::OpenObj(const std::string& name) {
    named(name).setActive(true);
}

void FirstPanel::CloseObj(const std::string& name) {
    named(name).setActive(false);
}

engine::Routine FirstPanel::Intro() {
    co_await engine::WaitSeconds{1};
    CloseObj("XiaoHuang");
    OpenObj("XiaoHuangTurn");
    co_await engine::WaitSeconds{1};
    CloseObj("XiaoHuangTurn");
    OpenObj("XiaoHuangRun");
    engine::tween::moveWorld(named("XiaoHuangRun"), named("XiaoHuangRunEnd").worldPosition(),
                             kHeroineRunSeconds)
        .owner(this)
        .onComplete([this] { CloseObj("XiaoHuangRun"); });
    // The teacher sets off while the heroine is still running.
    co_await engine::WaitSeconds{0.5f};
    CloseObj("Teacher");
    OpenObj("TeacherRun");
    // After waits of 1, 1 and 0.5 s the teacher sets off about 2.5 s in and arrives at about 5.5
    // s, some 2 s after the heroine, so this callback is the last to run.
    engine::tween::moveWorld(named("TeacherRun"), named("XiaoHuangRunEnd").worldPosition(),
                             kTeacherRunSeconds)
        .owner(this)
        .onComplete([this] {
            CloseObj("TeacherRun");
            // Stored before the reset, so the scene that starts over already finds the mark.
            engine::Store::instance().setInt(Constant::First, 1);
            UIGameManager::Instance->Reset();
        });
}

void FirstPanel::bind(engine::Binder<FirstPanel>& b) {
    b.field("gameObjects", &FirstPanel::gameObjects);
}

}  // namespace game
