/*
 * Hands the given scene name straight to the world's loader and binds the virtual OnClick.
 */
#include "game/interaction/base_button.h"

#include "engine/core/world.h"

namespace game {

void BaseButton::OnEnterSence(const std::string& sceneName) {
    world()->loadScene(sceneName);
}

void BaseButton::bind(engine::Binder<BaseButton>& b) {
    b.method("OnClick", &BaseButton::OnClick);
}

}  // namespace game
