/*
 * Resolves a script step's target at each call, by name lookup or from the held reference, and
 * throws rather than return without an object.
 */
#include "game/interaction/scene_target.h"

#include "engine/core/errors.h"
#include "game/base/play_state.h"

namespace game {

engine::GameObject& SceneTarget::get() const {
    if (!named_) {
        if (!object_) throw engine::DataError("a level script names no object, or a destroyed one");
        return *object_;
    }
    engine::GameObject* object = PlayState::get().GetObj(name_);
    if (!object) throw engine::DataError("the level scene has no object named \"" + name_ + "\"");
    return *object;
}

}  // namespace game
