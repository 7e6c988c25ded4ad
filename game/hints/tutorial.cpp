/*
 * Leads the player through numbered overlays and repeats a hand animation. onEnable hides the
 * overlays and shows the current one; Next advances by one and, on reaching kHandStep, starts the
 * HandMove routine, which StopMove later stops by name. Action ends the level through the play
 * controller and uses its isGameStart flag as a gate.
 */
#include "game/hints/tutorial.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/base/constant.h"
#include "game/base/play_state.h"

namespace game {
namespace {

constexpr const char* kHandMoveRoutine = "HandMove";
constexpr int kCompletedByTheLevel = 1;  // "ZQTutorial" written when the tutorial is won

}  // namespace

void Tutorial::start() {
    // Read before the parent changes, since each stroke returns to this place.
    startPos = hand->worldPosition();
    // The hand starts on the item bar, which the play scene draws over the level scenes: it
    // moves to the top of the play screen, where the bar cannot hide it.
    if (PlayState::current()) hand->setParent(&PlayState::current()->playScreen(), true);
}

void Tutorial::onEnable() {
    HideStep();
    step(num).setActive(true);
}

engine::GameObject& Tutorial::step(int number) const {
    // Steps count from 1 and the vector from 0: step 3 is steps[2], while 0 and size + 1 both
    // throw.
    if (number < 1 || number > int(steps.size()))
        throw engine::DataError("Tutorial on " + gameObject().path() + " has no step " +
                                std::to_string(number) + " (it holds " +
                                std::to_string(steps.size()) + ")");
    return *steps[number - 1];
}

void Tutorial::Next() {
    step(num).setActive(false);
    ++num;
    step(num).setActive(true);
    // An equality test, so the routine starts on the way from 2 to 3 and not again from 3 to 4.
    if (num == kHandStep)
        world()->scheduler().startRoutine(*this, HandMove(end1), kHandMoveRoutine);
}

engine::Routine Tutorial::HandMove(engine::Ref<engine::GameObject> trans) {
    while (true) {
        hand->setWorldPosition(startPos);
        hand->setActive(true);
        tweener1 = engine::tween::moveWorld(hand, trans->worldPosition(), kHandMoveSeconds)
                       .delay(kHandDelaySeconds)
                       .owner(this)
                       .onComplete([this] { hand->setActive(false); });
        // The wait runs alongside the stroke: 0.5 s of delay and 1 s of movement end at about 1.5
        // s, which leaves the hand hidden for the last 0.5 s of each 2 s round.
        co_await engine::WaitSeconds{kHandRepeatSeconds};
    }
}

void Tutorial::StopMove() {
    stopRoutine(kHandMoveRoutine);
    hand->setActive(false);
}

void Tutorial::HideStep() {
    for (const engine::Ref<engine::GameObject>& overlay : steps) overlay->setActive(false);
}

void Tutorial::HidePanel() {
    gameObject().setActive(false);
}

void Tutorial::Action() {
    PlayState& controller = PlayState::get();
    if (!controller.isGameStart) return;
    // Cleared before the completion call, so a repeated Action returns at the check above.
    controller.isGameStart = false;
    engine::Store& store = engine::Store::instance();
    // A stored value is kept: the 0 written by the introduction's enter button stays 0.
    if (!store.hasKey(Constant::Tutorial)) store.setInt(Constant::Tutorial, kCompletedByTheLevel);
    controller.GameCompelete("");
}

void Tutorial::bind(engine::Binder<Tutorial>& b) {
    b.field("steps", &Tutorial::steps)
        .field("hand", &Tutorial::hand)
        .field("end1", &Tutorial::end1)
        .method("Next", &Tutorial::Next)
        .method("Action", &Tutorial::Action)
        .method("StopMove", &Tutorial::StopMove)
        .method("HideStep", &Tutorial::HideStep)
        .method("HidePanel", &Tutorial::HidePanel);
}

}  // namespace game
