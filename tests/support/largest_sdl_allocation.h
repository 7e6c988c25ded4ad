#pragma once

#include <SDL.h>

#include <atomic>
#include <cstddef>

namespace test_support {

// The largest block SDL (and SDL_image and SDL_ttf through it) is asked for while one is alive.
// Blocks over kRefused are refused, so a decoder that would take gigabytes fails at once instead.
class LargestSdlAllocation {
public:
    static constexpr size_t kRefused = size_t(256) << 20;

    LargestSdlAllocation() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        SDL_SetMemoryFunctions(
            [](size_t size) { return note(size) ? malloc_(size) : nullptr; },
            [](size_t count, size_t size) {
                return note(count * size) ? calloc_(count, size) : nullptr;
            },
            [](void* block, size_t size) { return note(size) ? realloc_(block, size) : nullptr; },
            free_);
    }
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    size_t bytes() const { return largest_; }

private:
    static bool note(size_t size) {
        size_t seen = largest_;
        while (size > seen && !largest_.compare_exchange_weak(seen, size)) {
        }
        return size <= kRefused;
    }
    static inline SDL_malloc_func malloc_;
    static inline SDL_calloc_func calloc_;
    static inline SDL_realloc_func realloc_;
    static inline SDL_free_func free_;
    static inline std::atomic<size_t> largest_ = 0;  // SDL may allocate on other threads
};

}  // namespace test_support
