#pragma once

#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/routine.h"

namespace game {

// The play scene's intro: the heroine turns, runs off, and the teacher runs after her; then
// the intro counts as seen ("First") and the play scene starts over. It runs each time the
// panel is shown, with the panel's objects found by name.
class FirstPanel : public engine::Component {
    ENGINE_COMPONENT(FirstPanel, engine::Component)
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjects;

    // The first object named `name`, shown or hidden, or none.
    engine::GameObject* GetObj(const std::string& name) const;
    // Show or hide the named object; a name the panel lacks is a data error.
    void OpenObj(const std::string& name);
    void CloseObj(const std::string& name);

    static void bind(engine::Binder<FirstPanel>& b);

protected:
    void onEnable() override { startRoutine(Intro()); }

private:
    engine::Routine Intro();
    engine::GameObject& named(const std::string& name) const;
};

}  // namespace game
