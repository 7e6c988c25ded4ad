#include "engine/resources/data_root.h"

#include <SDL.h>

namespace engine {

std::optional<std::filesystem::path> findDataRoot(const char* environmentValue,
                                                  const std::filesystem::path& executableDir) {
    if (environmentValue != nullptr && *environmentValue != '\0')
        return std::filesystem::path(environmentValue);
    if (executableDir.empty()) return std::nullopt;

    std::error_code error;
    std::filesystem::path folder =
        std::filesystem::absolute(executableDir, error).lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();  // "/a/b/" names "/a/b"
    while (true) {
        std::filesystem::path candidate = folder / "data";
        if (std::filesystem::is_directory(candidate / "Image", error)) return candidate;
        if (!folder.has_relative_path()) return std::nullopt;  // reached the file system root
        folder = folder.parent_path();
    }
}

std::filesystem::path executableDir() {
    // SDL_GetBasePath needs no SDL_Init and knows each platform's way to ask.
    char* base = SDL_GetBasePath();
    if (base == nullptr) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

}  // namespace engine
