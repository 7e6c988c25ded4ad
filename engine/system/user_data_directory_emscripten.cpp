// The player's files in a web page: the folder the page keeps in the browser's IndexedDB (see
// packaging/web/pre.js, which mounts it and reads it back before the game starts).

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/log/log.h"
#include "engine/system/user_data_directory.h"

namespace engine {
namespace {

constexpr const char* kStorageFolder = "/persistent";
// Stands where a folder would be when the browser refused its storage (private browsing, no
// quota, storage turned off): nothing can be made under a plain file, so the store finds no
// usable file there, keeps the run's progress in memory and the game tells the player.
constexpr const char* kNoStorage = "/no-storage-in-this-browser";

// Why the browser refused the page its storage; empty when it gave it.
std::string storageRefusal() {
    if (EM_ASM_INT({ return Module.storageReady ? 1 : 0; })) return {};
    char why[256] = {};
    EM_ASM({ stringToUTF8(String(Module.storageRefusal || "IndexedDB is not available"), $0, $1); },
           why, int(sizeof why));
    return why;
}

}  // namespace

std::filesystem::path userDataDirectory() {
    const std::string refusal = storageRefusal();
    if (refusal.empty()) return kStorageFolder;
    Log::error("browser storage refused (" + refusal + "); progress is kept in memory only");
    if (std::FILE* marker = std::fopen(kNoStorage, "w")) std::fclose(marker);
    return kNoStorage;
}

}  // namespace engine
