#pragma once

namespace engine {
class Engine;
}

namespace game {

// Makes an engine run this game: registers the game's component types and installs the
// boot redirect. Call once, before the first scene loads.
void installGame(engine::Engine& engine);

}  // namespace game
