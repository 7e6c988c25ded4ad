#pragma once

// Kills this process at its Nth file-system step (a folder made or a file renamed), to test a
// start killed between any two of its steps. rename() and mkdir() of this binary stand in for
// the C library's, which std::filesystem calls.
namespace kill_at_step {

// Step `step` (counted from 1 from now on) raises SIGKILL before it is taken; 0: never.
void arm(int step);

}  // namespace kill_at_step
