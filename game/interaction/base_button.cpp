#include "game/interaction/base_button.h"

#include "engine/core/world.h"

namespace game {

void BaseButton::OnEnterSence(const std::string& sceneName) {
    world()->loadScene(sceneName);
}

}  // namespace game
