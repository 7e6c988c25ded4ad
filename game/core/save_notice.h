#pragma once

#include "engine/core/binder.h"
#include "engine/store/save_problem.h"

namespace game {

// Tells the player once a run, for a few seconds, that progress cannot be saved right now and
// why, as soon as the store reports it (a failed write, or no usable file at start). Sits on the
// persistent GameManager's object; `panel` is the hidden template of the notice (a Text in it
// takes the text), shown on the current screen's layer (GameManager::canvas) as the tap rings
// are, once a screen is up.
class SaveNotice : public engine::Component {
    ENGINE_COMPONENT(SaveNotice, engine::Component)
public:
    static constexpr float kSecondsShown = 4;

    engine::Ref<engine::GameObject> panel;

    // The language key of the notice for `problem`.
    static const char* textKey(engine::SaveProblem problem);

    static void bind(engine::Binder<SaveNotice>& b);

protected:
    void update() override;

private:
    engine::Ref<engine::GameObject> shown_;
    float secondsShown_ = 0;
};

}  // namespace game
