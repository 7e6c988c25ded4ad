// Where the game's own files go beside the store, the same on the desktop and in a web page.

#include "engine/system/user_data_directory.h"

namespace engine {
namespace {

std::filesystem::path& playerFilesOverride() {
    static std::filesystem::path directory;
    return directory;
}

}  // namespace

void setPlayerFilesDirectory(std::filesystem::path directory) {
    playerFilesOverride() = std::move(directory);
}

std::filesystem::path playerFilesDirectory() {
    const std::filesystem::path& chosen = playerFilesOverride();
    return chosen.empty() ? userDataDirectory() : chosen;
}

}  // namespace engine
