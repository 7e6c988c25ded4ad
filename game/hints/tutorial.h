#pragma once

#include <vector>

#include "engine/core/binder.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "game/base/singleton1.h"

namespace game {

// The tutorial level's in-level guide, one per load of the play scene: numbered step overlays,
// one shown at a time and advanced by the tutorial level's scripts, and from step 3 on a hand
// that shows the drag again and again. Its Action completes the tutorial level.
class Tutorial : public Singleton1<Tutorial> {
    ENGINE_COMPONENT(Tutorial, Singleton1<Tutorial>)
public:
    static constexpr int kHandStep = 3;               // the step that starts the hand
    static constexpr float kHandDelaySeconds = 0.5f;  // before each stroke
    static constexpr float kHandMoveSeconds = 1;
    static constexpr float kHandRepeatSeconds = 2;  // from one stroke to the next

    std::vector<engine::Ref<engine::GameObject>> steps;  // the overlays, step 1 first
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> end1;  // where the hand's stroke ends

    // Hides the current step and shows the next; past the last step it is a data error.
    void Next();
    // Completes the tutorial level, once: nothing while the game is locked.
    void Action();
    // Stops the hand's strokes and hides it (a stroke under way still ends and hides it).
    void StopMove();
    void HideStep();
    void HidePanel();
    // The hand's strokes towards `trans`, without end.
    engine::Routine HandMove(engine::Ref<engine::GameObject> trans);

    static void bind(engine::Binder<Tutorial>& b);

protected:
    void start() override;
    // Shows the current step alone.
    void onEnable() override;

private:
    engine::GameObject& step(int number) const;

    int num = 1;             // the current step, from 1
    engine::Tween tweener1;  // the hand's last stroke
    engine::Vec3 startPos;   // where every stroke starts: the hand's place at first
};

}  // namespace game
