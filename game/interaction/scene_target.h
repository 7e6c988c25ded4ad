#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// What a level-script step acts on: a named object of the current level scene ("nanzhu"),
// or an object the script holds in a field. Written either way at the call:
// CloseObj("nanzhu"), CloseObj(rect).
class SceneTarget {
public:
    SceneTarget(const char* name) : name_(name) {}
    SceneTarget(std::string name) : name_(std::move(name)) {}
    SceneTarget(engine::GameObject& object) : object_(&object), named_(false) {}
    SceneTarget(engine::GameObject* object) : object_(object), named_(false) {}
    SceneTarget(const engine::Ref<engine::GameObject>& object) : object_(object), named_(false) {}

    // The object. A name the level scene lacks, or a field holding no object, is a data
    // error that abandons the calling step.
    engine::GameObject& get() const;

private:
    std::string name_;
    engine::Ref<engine::GameObject> object_;
    bool named_ = true;
};

}  // namespace game
