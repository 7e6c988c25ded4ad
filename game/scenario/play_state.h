#pragma once

#include <string>
#include <vector>

namespace game {

class ItemGrid;

// The play scene's state as a scenario reads it: the item bar's slots and the result panels.

// The item bar's slots, the merge slot last; empty without a play scene.
std::vector<ItemGrid*> barSlots();
// The first slot holding item `id`, or none.
ItemGrid* slotHolding(int id);
// "the bar holds 102, 174" / "the bar is empty" / "there is no item bar".
std::string describeBar();

// Which result panel is shown: "success", "failure", "both" or "none".
std::string shownPanel();

// A stored value as a report shows it: 4, "CN", or "absent".
std::string describeStored(const std::string& key);

}  // namespace game
