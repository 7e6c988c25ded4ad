#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "game/scenario/log_watch.h"

namespace {

// `expect log` holds for a line from the run's first seconds, long after the log's ring has
// dropped it.
TEST(LogWatch, SeesLinesTheRingNoLongerKeeps) {
    engine::Log::setEchoToStderr(false);
    engine::Log::clearCaptured();
    engine::Log::info("AdCon:CSJ");
    game::LogWatch watch({"AdCon:", "ad InitBanner", "never logged"});
    engine::Log::info("ad InitBanner");
    for (size_t i = 0; i < engine::Log::kKeptLines; ++i) engine::Log::info("filler");

    EXPECT_FALSE(engine::Log::contains("ad InitBanner"));
    EXPECT_TRUE(watch.seen("AdCon:"));  // kept in the ring when the watch began
    EXPECT_TRUE(watch.seen("ad InitBanner"));
    EXPECT_FALSE(watch.seen("never logged"));
}

}  // namespace
