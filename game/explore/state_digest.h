#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// A digest (16 hex digits) of what decides a level's future: each object of the level scene
// (active, picture, position, rotation, scale, opacity, taking the pointer), the item bar and
// merge slot, the input gate and every stored key with its value. A script's flags are seen
// through what they show; two states with the same digest are explored once.
// With `withMoving` false, the place, turn, size and opacity of an object a tween drives are
// left out: at rest only endless motion is left (a rabbit that breathes for ever), and its
// phase at one moment says nothing of what can still happen.
std::string stateDigest(const engine::GameObject* levelRoot, bool withMoving = false);

// A digest of the level scene alone (what is shown where, things in motion aside), without
// the bar and the store: the states that differ only in items held share it.
std::string sceneDigest(const engine::GameObject* levelRoot);

// The names of the shown objects of the level that a tween drives, sorted: at rest, what
// moves for ever.
std::vector<std::string> movingObjects(const engine::GameObject* levelRoot);

// Whether a stored key names an ending: not an item record ("Item102"), not one of the game's
// own keys ("ZQ...", settings and flags).
bool isEndingKey(std::string_view key);

}  // namespace game
