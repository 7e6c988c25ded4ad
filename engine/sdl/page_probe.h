#pragma once

namespace engine {

class GameWindow;
class World;

// What the page's own scripts and the browser tests may ask the running game, through functions
// exported to JavaScript (page_probe_emscripten.cpp): where a shown object is on the page, what
// the store holds, which scene is active. They read and never change anything; the tests play
// with real pointer events at the places these answers give.
void probePage(const World& world, const GameWindow& window);

}  // namespace engine
