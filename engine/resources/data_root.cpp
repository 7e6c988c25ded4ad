/*
 * Looks for the folder of authored data by trying candidates in a fixed order and probing each for
 * an Image folder, except that a non-empty environment value is returned unprobed. The caller
 * supplies the environment value and the executable's folder.
 */
#include "engine/resources/data_root.h"

#include <SDL.h>

namespace engine {

namespace {

bool isDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder / "Image", error);
}

}  // namespace

std::optional<std::filesystem::path> findDataRoot(const char* environmentValue,
                                                  const std::filesystem::path& executableDir,
                                                  const InstalledData& installed) {
    if (environmentValue != nullptr && *environmentValue != '\0')
        return std::filesystem::path(environmentValue);

    if (!executableDir.empty()) {
        // Absolute, because the walk below climbs by parent_path: a relative folder would run out
        // of parents at the working folder.
        std::error_code error;
        std::filesystem::path folder =
            std::filesystem::absolute(executableDir, error).lexically_normal();
        if (folder.filename().empty()) folder = folder.parent_path();  // "/a/b/" names "/a/b"
        if (!installed.besideExecutable.empty()) {
            std::filesystem::path beside = (folder / installed.besideExecutable).lexically_normal();
            if (isDataFolder(beside)) return beside;
        }
        while (true) {
            if (isDataFolder(folder / "data")) return folder / "data";
            // Tested after the probe, so /data is tried too. The root is its own parent, so
            // without this the loop would never end.
            if (!folder.has_relative_path()) break;  // reached the file system root
            folder = folder.parent_path();
        }
    }
    if (isDataFolder(installed.absolute)) return installed.absolute;
    return std::nullopt;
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
