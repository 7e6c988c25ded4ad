/*
 * Gives a player action a short subject, and turns it into one tab-separated line of text that
 * decode reads back.
 */
#include "game/explore/player_action.h"

#include <sstream>

namespace game {

std::string PlayerAction::subject() const {
    switch (kind) {
        case Kind::Pick:
            return "pick " + std::to_string(item);
        case Kind::Tap:
            return "tap " + target;
        case Kind::Drop:
        case Kind::Merge:
        case Kind::Unmerge:
            return "item " + std::to_string(item);
    }
    return line;
}

// The target must hold no tab, as decode splits at the first three; the line comes last and may
// hold tabs but no newline.
std::string PlayerAction::encode() const {
    return std::to_string(int(kind)) + "\t" + std::to_string(item) + "\t" + target + "\t" + line;
}

PlayerAction PlayerAction::decode(const std::string& text) {
    PlayerAction action;
    std::istringstream in(text);
    std::string kind, item;
    std::getline(in, kind, '\t');
    std::getline(in, item, '\t');
    std::getline(in, action.target, '\t');
    std::getline(in, action.line);
    // stoi throws when the kind or item field is empty or no number.
    action.kind = Kind(std::stoi(kind));
    action.item = std::stoi(item);
    return action;
}

}  // namespace game
