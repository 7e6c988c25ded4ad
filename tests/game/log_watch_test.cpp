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

// The log writes a tab as \x09: `expect log` finds a text holding one as the log wrote it, and
// the escape as written too.
TEST(LogWatch, MatchesTextsAsTheLogWritesThem) {
    engine::Log::setEchoToStderr(false);
    engine::Log::clearCaptured();
    game::LogWatch watch({"name\tvalue", "name\\x09value"});
    engine::Log::info("a name\tvalue pair");

    EXPECT_TRUE(watch.seen("name\tvalue"));
    EXPECT_TRUE(watch.seen("name\\x09value"));
}

}  // namespace
