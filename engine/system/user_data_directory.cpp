#include "engine/system/user_data_directory.h"

#ifdef __ANDROID__
#include <SDL.h>
#endif
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/log/log.h"

namespace engine {
namespace {

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // A service started without HOME still has an account entry.
    if (const passwd* account = getpwuid(getuid());
        account != nullptr && account->pw_dir != nullptr)
        return account->pw_dir;
    return {};
}

// The XDG base directory rules ignore a relative XDG_DATA_HOME.
std::filesystem::path dataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return xdg;
    return homeDirectory() / ".local" / "share";
}

}  // namespace

std::filesystem::path userDataDirectory() {
#ifdef __ANDROID__
    // The app's own storage, which SDL knows (the preferences path); it exists already.
    if (char* pref = SDL_GetPrefPath("lovedrops", "lovedrops")) {
        std::filesystem::path directory(pref);
        SDL_free(pref);
        return directory;
    }
#endif
    std::filesystem::path directory = dataHome() / "lovedrops";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        Log::error("user data directory " + directory.string() +
                   " cannot be created: " + error.message());
    return directory;
}

}  // namespace engine
