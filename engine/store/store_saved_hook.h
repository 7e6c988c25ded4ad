#pragma once

#include <functional>

namespace engine {

// Called on the game loop once the store's files are at rest after writes that reached them:
// at the end of the frame that wrote, when its log has been emptied into the file, and at
// close. A platform whose files are not yet durable when SQLite's write returns (a web page,
// whose file system is copied into the browser's storage) makes them so here; a copy taken
// earlier could catch the file and its log half way through the emptying. None by default.
void setStoreSavedHook(std::function<void()> hook);
// Runs the hook, if one is set (the store calls it).
void storeSaved();

}  // namespace engine
