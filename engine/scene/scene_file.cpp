/*
 * Gives each load a fresh SceneLoader, since a loader carries the state of its one load to the
 * end.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/scene_loader.h"

namespace engine {

SceneFileResult SceneFile::load(const std::filesystem::path& file) {
    return SceneLoader().loadFile(file);
}

SceneFileResult SceneFile::loadString(std::string_view json, const std::filesystem::path& path) {
    return SceneLoader().loadText(json, path);
}

}  // namespace engine
