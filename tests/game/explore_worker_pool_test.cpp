#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "game/explore/worker_pool.h"

namespace {

// Echoes its job; "kill" kills the worker, "abort" aborts it (signals the sanitizers leave
// alone, as they turn a SIGSEGV into an exit status of their own).
game::Message echoOrCrash(const game::Message& job) {
    if (job[0] == "kill") ::raise(SIGKILL);
    if (job[0] == "abort") ::raise(SIGABRT);
    return {"echo", job[0]};
}

// A worker that dies answers its own job with why, and only its own: the jobs around it keep
// their answers in order, and the replaced worker serves the jobs after it.
TEST(WorkerPool, ACrashAnswersOnlyItsOwnJobWithItsSignal) {
    game::WorkerPool pool(2, echoOrCrash);
    const std::vector<game::Message> answers =
        pool.run({{"a"}, {"kill"}, {"b"}, {"abort"}, {"c"}, {"d"}});
    const std::vector<game::Message> expected = {
        {"echo", "a"}, {"crashed", "killed by signal 9 (Killed)"},
        {"echo", "b"}, {"crashed", "killed by signal 6 (Aborted)"},
        {"echo", "c"}, {"echo", "d"}};
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(pool.workerCount(), 2);
    const std::vector<game::Message> echoed = {{"echo", "e"}};
    EXPECT_EQ(pool.run({{"e"}}), echoed);
}

// No pipe can be made (no file descriptor is left): the pool says why instead of aborting,
// and jobs answer that they failed.
TEST(WorkerPool, NoPipeIsReportedWithTheSystemsReason) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit none = before;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    game::WorkerPool pool(2, echoOrCrash);
    ::setrlimit(RLIMIT_NOFILE, &before);
    const std::string why = "pipe: Too many open files";
    EXPECT_EQ(pool.workerCount(), 0);
    EXPECT_EQ(pool.problem().value_or(""), why);
    const std::vector<game::Message> failed = {{"failed", why}};
    EXPECT_EQ(pool.run({{"a"}}), failed);
}

}  // namespace
