#pragma once

#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/math.h"
#include "game/base/level_type.h"

namespace game {

// The root of one level's illustrated scene: its layout type, background, characters, and the
// objects its scripts show and hide by name. Names are looked up in `gameObjects`, shown or
// hidden alike; the first element with exactly that name answers.
class Scene : public engine::Component {
    ENGINE_COMPONENT(Scene, engine::Component)
public:
    LevelType levelType = LevelType::Move;
    engine::Ref<engine::GameObject> bg;
    std::vector<engine::Ref<engine::GameObject>> playerArray;  // the characters HidePlayer hides
    std::vector<engine::Ref<engine::GameObject>> gameObjects;  // every object addressed by name
    // Background positions, local to `bg`; the first is where a level that is not Cut
    // presents its background.
    std::vector<engine::Vec3> movePos;

    // Without positions from the scene data the background moves between (0, 0, 0) and
    // (-1440, 0, 0), a 1440-unit-wide scene panned one screen over.
    void Init();
    // The first object named `name`, or none.
    engine::GameObject* GetObj(const std::string& name) const;
    // Show or hide the named object. A name the level lacks is a data error that abandons
    // the calling step.
    void OpenObj(const std::string& name);
    void OpenObj(engine::GameObject* obj);
    void CloseObj(const std::string& name);
    void Close(engine::GameObject* gameObj);
    void HidePlayer();
    engine::GameObject* GetBg() const { return bg.get(); }

    static void bind(engine::Binder<Scene>& b);

protected:
    // Level 10 changes its music once its scene is on screen.
    void start() override;

private:
    engine::GameObject& named(const std::string& name) const;
};

}  // namespace game
