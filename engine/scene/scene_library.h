#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// The scene files of the game by scene name: the scene "Init" is <data root>/scenes/Init.json.
std::filesystem::path sceneFilePath(std::string_view sceneName);

// The world's scene builder (World::setSceneBuilder): loads the scene's file. A name that is
// not a plain file name ("../x", "a/b", empty) is refused, so a scene name never reaches
// outside the scenes folder.
bool buildSceneFromFile(const std::string& sceneName,
                        std::vector<std::unique_ptr<GameObject>>& roots);

}  // namespace engine
