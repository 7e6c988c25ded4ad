#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where an installed copy of the game keeps its data: `besideExecutable` relative to the
// executable's folder (e.g. "../share/lovedrops" from "<prefix>/bin"), and `absolute`, the
// install prefix's own folder (e.g. "/usr/share/lovedrops"). Either may be empty.
struct InstalledData {
    std::filesystem::path besideExecutable;
    std::filesystem::path absolute;
};

// Where the authored data (pictures, sounds, tables, language files) lives when nobody set it.
// A data folder is one that holds an `Image` folder. The first match wins:
//   1. the environment variable LOVEDROPS_DATA, when it is set and non-empty (taken as it
//      stands, so a wrong value shows up as missing files with that path in the log);
//   2. the installed layout beside the executable (`installed.besideExecutable`), so an
//      installed or unpacked copy finds its own data wherever it was put;
//   3. walking up from the executable's folder (that folder, its parent, ... up to the file
//      system root): the first `<folder>/data`. This finds `<exe dir>/data`, an installed
//      `<exe dir>/../data`, and the repo's `data/` from any build output such as
//      `build/debug/game/lovedrops`;
//   4. the install prefix's data folder (`installed.absolute`).
// None when nothing matches.
std::optional<std::filesystem::path> findDataRoot(const char* environmentValue,
                                                  const std::filesystem::path& executableDir,
                                                  const InstalledData& installed = {});

// The folder of the running executable, empty when the platform cannot tell.
std::filesystem::path executableDir();

}  // namespace engine
