/*
 * Passes a coroutine frame between owners, emptying the source handle so that the frame is
 * destroyed once.
 */
#include "engine/core/routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// From here on the caller must destroy the frame.
Routine::Handle Routine::release() {
    Handle handle = handle_;
    handle_ = {};
    return handle;
}

}  // namespace engine
