#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_handlers.h"

namespace game {

// The closing panel of the play scene: each time it is shown, the little cast runs off with
// the teacher after them, and then, 8 s after the panel appeared, the story's last card takes
// its place (or, without one, the game goes back to level selection); a tap anywhere on it
// gets there at once. Its objects are looked up by name in
// `gameObjects`: "XiaoHuang", "WeakMen", "MuscleMen" (standing) and "XiaoHuangRun", "WeakMenRun",
// "MuscleMenRun" (running, hidden at first), "Teacher" and "TeacherRun", and "XiaoHuangRunEnd",
// whose world x is where every run ends.
class Over : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(Over, engine::Component)
public:
    static constexpr float kStartDelaySeconds = 2;
    static constexpr float kXiaoHuangRunSeconds = 3;
    static constexpr float kTeacherRunSeconds = 3;  // starts when XiaoHuang is gone
    static constexpr float kWeakMenRunSeconds = 2.5f;
    static constexpr float kMuscleMenRunSeconds = 2;

    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    // Shown in the panel's place when the sequence ends or is skipped (the story's last card);
    // none: back to level selection.
    engine::Ref<engine::GameObject> lastCard;

    // Ends the sequence at once (a tap, the panel's button).
    void Skip();

    // The first element named `name`, shown or hidden, or none.
    engine::GameObject* GetObj(const std::string& name) const;
    // Show or hide the named object; a name the panel lacks is a data error.
    void OpenObj(const std::string& name);
    void CloseObj(const std::string& name);

    static void bind(engine::Binder<Over>& b);

    void onPointerClick(const engine::PointerEvent& event) override;

protected:
    void onEnable() override;

private:
    engine::Routine ClosingSequence();
    // Moves the named runner along the world x axis to the end mark, then runs `then`.
    void runToEnd(const std::string& runner, float seconds, std::function<void()> then);
    engine::GameObject& named(const std::string& name) const;
    // On to the last card or back to level selection, once.
    void leave();

    bool leaving_ = false;
};

}  // namespace game
