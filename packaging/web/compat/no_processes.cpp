// A web page starts no other programs. Emscripten declares posix_spawnp but has none; the one
// caller a page could reach (the explorer's drawing of its graph with dot) is told there is
// no such program, as on a desktop without it.

#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOENT;
}
