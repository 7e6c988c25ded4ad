#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// What loading a scene file gave: its root objects, detached from any world (none of their
// lifecycle moments has run), or the errors that stopped it.
struct SceneFileResult {
    std::vector<std::unique_ptr<GameObject>> roots;  // empty when the load failed
    std::vector<std::string> errors;                 // "file: /json/path: problem", as logged
    bool ok() const { return errors.empty(); }
};

// Builds scene objects from the JSON scene-file format described in engine/README.md (objects,
// components with their fields, includes of other files, references by path). A file either
// loads whole or not at all: every error of it is logged and listed, and nothing it built is
// kept.
class SceneFile {
public:
    static SceneFileResult load(const std::filesystem::path& file);
    // Loads JSON text as if it were the file `path` (which names it in errors, and from
    // whose folder its includes are read).
    static SceneFileResult loadString(std::string_view json, const std::filesystem::path& path);
};

}  // namespace engine
