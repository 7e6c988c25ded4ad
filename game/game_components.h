#pragma once

namespace game {

// Makes every game component type known by name to scene files.
void registerGameComponents();

}  // namespace game
