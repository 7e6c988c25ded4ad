#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// A digest (16 hex digits) of what decides a level's future: each object of the level scene
// (active, picture, position, rotation, scale, opacity, taking the pointer), the item bar and
// merge slot, the input gate and every stored key with its value. A script's flags are seen
// through what they show; two states with the same digest are explored once.
std::string stateDigest(const engine::GameObject* levelRoot);

// Whether a stored key names an ending: not an item record ("Item102"), not one of the game's
// own keys ("ZQ...", settings and flags).
bool isEndingKey(std::string_view key);

}  // namespace game
