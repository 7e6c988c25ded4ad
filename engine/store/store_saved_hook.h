#pragma once

#include <functional>

namespace engine {

// Called after every write that reached the store's file, on the game loop. A platform whose
// files are not yet durable when SQLite's write returns (a web page, whose file system is
// copied into the browser's storage) makes them so here. None by default.
void setStoreSavedHook(std::function<void()> hook);
// Runs the hook, if one is set (the store calls it).
void storeSaved();

}  // namespace engine
