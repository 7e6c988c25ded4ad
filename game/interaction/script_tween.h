#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/tween/tween.h"

namespace game {

// A tween started by a level script, already owned by it (its completion is skipped once
// the script's object is gone). Chain the completion step as the level tables read:
//
//     moveX("likai", 900, 2, Ease::Linear).then(&NverCos::onTweenerComple);
//     rotate(rect, {0, 0, -14}, 0.7f, Ease::Linear).loops(2).onComplete([this] { she2(); });
class ScriptTween {
public:
    ScriptTween(engine::Tween tween, engine::Component& script)
        : tween_(std::move(tween)), script_(&script) {}

    // "then → step": when the tween completes, `step` of the same script runs.
    template <class Script>
    ScriptTween& then(void (Script::*step)()) {
        static_assert(std::is_base_of_v<engine::Component, Script>);
        auto* script = dynamic_cast<Script*>(script_);
        if (!script)
            throw engine::DataError("then: the completion step is not a method of " +
                                    script_->type().name());
        tween_.onComplete([script, step] { (script->*step)(); });
        return *this;
    }
    ScriptTween& onComplete(std::function<void()> callback) {
        tween_.onComplete(std::move(callback));
        return *this;
    }
    // "×N": the tween runs N times, each from its start value.
    ScriptTween& loops(int count) {
        tween_.loops(count);
        return *this;
    }
    // Seconds before it starts (and reads its start value).
    ScriptTween& delay(float seconds) {
        tween_.delay(seconds);
        return *this;
    }
    engine::Tween& tween() { return tween_; }

private:
    engine::Tween tween_;
    engine::Component* script_;
};

}  // namespace game
