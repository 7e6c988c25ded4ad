/*
 * Holds one process-wide list behind a mutex; post() appends to it and takeAll() empties it in one
 * step.
 */
#include "engine/bridge/native_messages.h"

#include <mutex>

namespace engine {
namespace {

struct MessageQueue {
    std::mutex mutex;
    std::vector<NativeMessage> waiting;
};

MessageQueue& queue() {
    static MessageQueue instance;
    return instance;
}

}  // namespace

void NativeMessages::post(NativeMessage message) {
    MessageQueue& q = queue();
    std::lock_guard lock(q.mutex);
    q.waiting.push_back(std::move(message));
}

std::vector<NativeMessage> NativeMessages::takeAll() {
    MessageQueue& q = queue();
    std::vector<NativeMessage> taken;
    std::lock_guard lock(q.mutex);
    // Swapping with an empty vector keeps the lock short; a message posted afterwards waits for
    // the next takeAll().
    taken.swap(q.waiting);
    return taken;
}

}  // namespace engine
