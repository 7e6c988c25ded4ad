#include "game/base/build_info.h"

// The three values come from game/CMakeLists.txt, for this file only, so that a new version
// recompiles one file.
namespace game {

std::string BuildInfo::version() {
    return LOVEDROPS_VERSION;
}

engine::InstalledData BuildInfo::installedData() {
    return {LOVEDROPS_DATA_BESIDE_EXECUTABLE, LOVEDROPS_INSTALLED_DATA};
}

}  // namespace game
