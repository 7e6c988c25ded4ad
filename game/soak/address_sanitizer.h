#pragma once

// LOVEDROPS_ASAN is defined in a build with AddressSanitizer, under GCC (which defines
// __SANITIZE_ADDRESS__) and clang (which answers __has_feature) alike.
#if defined(__SANITIZE_ADDRESS__)
#define LOVEDROPS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOVEDROPS_ASAN 1
#endif
#endif
