/*
 * Maps a scene name to its file under the data root and hands the caller the root objects built
 * from it.
 */
#include "engine/scene/scene_library.h"

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_file.h"

namespace engine {
namespace {

// Refusing a leading dot rules out ".." as well as "."; both slashes are refused on each platform.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == name.npos;
}

}  // namespace

std::filesystem::path sceneFilePath(std::string_view sceneName) {
    return Resources::root() / "scenes" / (std::string(sceneName) + ".json");
}

bool buildSceneFromFile(const std::string& sceneName,
                        std::vector<std::unique_ptr<GameObject>>& roots) {
    if (!isPlainName(sceneName)) {
        Log::error("scene name \"" + sceneName + "\" refused: it must be a plain file name");
        return false;
    }
    SceneFileResult result = SceneFile::load(sceneFilePath(sceneName));
    // The caller's `roots` are left as they were.
    if (!result.ok()) return false;
    roots = std::move(result.roots);
    return true;
}

}  // namespace engine
