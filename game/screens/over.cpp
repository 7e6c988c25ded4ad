/*
 * Runs the closing scene: a coroutine waits, swaps the standing figures for running ones and
 * starts three tweens, and the end of XiaoHuang's run starts the teacher's. A tap, Skip and the
 * teacher's arrival all meet in leave, where leaving_ lets only the first through until the panel
 * is enabled again.
 */
#include "game/screens/over.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/core/ui_game_manager.h"

namespace game {

engine::GameObject* Over::GetObj(const std::string& name) const {
    for (const auto& object : gameObjects)
        if (object && object->name() == name) return object.get();
    return nullptr;
}

engine::GameObject& Over::named(const std::string& name) const {
    engine::GameObject* object = GetObj(name);
    if (!object)
        throw engine::DataError("closing panel " + gameObject().path() + " has no object named \"" +
                                name + "\"");
    return *object;
}

void Over::OpenObj(const std::string& name) {
    named(name).setActive(true);
}

void Over::CloseObj(const std::string& name) {
    named(name).setActive(false);
}

void Over::onEnable() {
    leaving_ = false;
    startRoutine(ClosingSequence());
}

void Over::onPointerClick(const engine::PointerEvent&) {
    leave();
}

void Over::Skip() {
    leave();
}

void Over::leave() {
    // After a tap at 5 s, a teacher callback that still arrives later ends here and does not leave
    // a second time.
    if (leaving_) return;
    leaving_ = true;
    if (lastCard) {
        gameObject().setActive(false);
        lastCard->setActive(true);
    } else if (UIGameManager::Instance) {
        UIGameManager::Instance->OnBackBtn();
    }
}

engine::Routine Over::ClosingSequence() {
    co_await engine::WaitSeconds{kStartDelaySeconds};
    for (const char* standing : {"XiaoHuang", "WeakMen", "MuscleMen"}) CloseObj(standing);
    for (const char* running : {"XiaoHuangRun", "WeakMenRun", "MuscleMenRun"}) OpenObj(running);
    // The only run with a follow-up: 2 s of waiting, 3 s here and 3 s for the teacher make the 8 s
    // in all. The other two runners are gone by 4.5 s and 4 s.
    runToEnd("XiaoHuangRun", kXiaoHuangRunSeconds, [this] {
        CloseObj("XiaoHuangRun");
        CloseObj("Teacher");
        OpenObj("TeacherRun");
        runToEnd("TeacherRun", kTeacherRunSeconds, [this] { leave(); });
    });
    runToEnd("WeakMenRun", kWeakMenRunSeconds, [this] { CloseObj("WeakMenRun"); });
    runToEnd("MuscleMenRun", kMuscleMenRunSeconds, [this] { CloseObj("MuscleMenRun"); });
}

void Over::runToEnd(const std::string& runner, float seconds, std::function<void()> then) {
    // Only the mark's x is used, so each runner stays at its own height.
    const float endX = named("XiaoHuangRunEnd").worldPosition().x;
    engine::tween::moveWorldX(named(runner), endX, seconds).owner(this).onComplete(std::move(then));
}

void Over::bind(engine::Binder<Over>& b) {
    b.field("gameObjects", &Over::gameObjects)
        .field("lastCard", &Over::lastCard)
        .method("Skip", &Over::Skip);
}

}  // namespace game
