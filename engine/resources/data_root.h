#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the authored data (pictures, sounds, tables, language files) lives when nobody set it.
// The first match wins:
//   1. the environment variable LOVEDROPS_DATA, when it is set and non-empty (taken as it
//      stands, so a wrong value shows up as missing files with that path in the log);
//   2. walking up from the executable's folder (that folder, its parent, ... up to the file
//      system root): the first `<folder>/data` that holds an `Image` folder. This finds
//      `<exe dir>/data`, an installed `<exe dir>/../data`, and the repo's `data/` from any
//      build output such as `build/debug/game/lovedrops`.
// None when nothing matches.
std::optional<std::filesystem::path> findDataRoot(const char* environmentValue,
                                                  const std::filesystem::path& executableDir);

// The folder of the running executable, empty when the platform cannot tell.
std::filesystem::path executableDir();

}  // namespace engine
