#pragma once

#include <string>

namespace game {

// What the player reads about an ending, in the current language. The language files hold an
// ending's title under "Ending." + its name and its clue (what to try, never the solution)
// under "Clue." + its name.

// The ending's title; without one, the name itself (the Chinese name is the title in Chinese).
std::string endingTitle(const std::string& name);
// The ending's clue; without one, the gallery's clue for every ending ("Gallery.Clue").
std::string endingClue(const std::string& name);
// The chapter's title as level selection shows it ("Choice.Chapter" + level), empty without.
std::string chapterTitle(int level);
// The title line of a result panel: the ending's title, or for an ending without a name the
// level's own title (its chapter's; "Choice.Tutorial" for the tutorial level), so that every
// panel names what was played.
std::string resultTitle(const std::string& name, int level);
// An item's name ("Item." + its id), empty without.
std::string itemName(int id);

}  // namespace game
