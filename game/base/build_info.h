#pragma once

#include <string>

#include "engine/resources/data_root.h"

namespace game {

// What the build knows of itself. The version is set in one place, the top CMakeLists.txt
// (`project(... VERSION ...)`); the install layout comes from CMake's install directories.
struct BuildInfo {
    static std::string version();
    // Where `cmake --install` and the Debian package put the data: beside the executable
    // ("../share/lovedrops" from "bin"), and under the configured install prefix.
    static engine::InstalledData installedData();
};

}  // namespace game
