/*
 * Holds one process-wide callback that setting replaces and storeSaved runs synchronously.
 */
#include "engine/store/store_saved_hook.h"

#include <utility>

namespace engine {
namespace {

std::function<void()>& savedHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void setStoreSavedHook(std::function<void()> hook) {
    savedHook() = std::move(hook);
}

void storeSaved() {
    // Calling an empty std::function would throw, hence the test.
    if (savedHook()) savedHook()();
}

}  // namespace engine
