#pragma once

#include <string>
#include <vector>

namespace game {

// One thing a player can do in a level, as the scenario lines that do it: `pick 102`
// (followed by `tap TipPanel` when the popup shows), `tap nvzhu`, `press NvZhu99.onClick`,
// `drop 102 on nanzhu`, `merge 174`.
struct PlayerAction {
    // Unmerge: the merge slot's item dropped back onto a free slot of the bar.
    enum class Kind { Pick, Tap, Drop, Merge, Unmerge };
    Kind kind = Kind::Tap;
    int item = 0;        // the item picked, dropped or merged; 0 for a tap
    std::string target;  // what is tapped or dropped on ("nanzhu"); empty for pick and merge
    std::string line;    // the scenario line

    // "tap:nvzhu", "pick:102": what the findings about taps and items speak of.
    std::string subject() const;
    // One line of text, and back (for the worker pipes).
    std::string encode() const;
    static PlayerAction decode(const std::string& text);
};

// The lines of one step of a path: the action's lines and the waits that let the level settle.
using StepLines = std::vector<std::string>;

}  // namespace game
