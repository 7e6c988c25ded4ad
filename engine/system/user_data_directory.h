#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps the player's files (saved progress, analytics):
// $XDG_DATA_HOME/lovedrops, or ~/.local/share/lovedrops when XDG_DATA_HOME is unset or relative.
// The directory is created when missing; a failure to create it is logged and the path is still
// returned, so the caller's own open fails softly.
std::filesystem::path userDataDirectory();

// Where the game writes its own files besides the store (analytics, screenshots): the folder of
// the store when the run names one (`--store FILE`), else userDataDirectory(). Set by the
// engine as it opens the store; an empty path goes back to the default.
void setPlayerFilesDirectory(std::filesystem::path directory);
std::filesystem::path playerFilesDirectory();

}  // namespace engine
