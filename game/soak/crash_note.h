#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Under the sanitizer build, a crash report is followed by the line "soak: the crash came at
// frame F of seed N": where to look in the replay (the same command); elsewhere a crash is
// the system's own. `frame` must stay callable until `forgetCrashNote`.
void noteCrashFrame(std::function<long long()> frame, uint32_t seed);
void forgetCrashNote();

}  // namespace game
