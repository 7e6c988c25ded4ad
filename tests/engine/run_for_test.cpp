#include <cmath>

#include <gtest/gtest.h>

#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"

namespace {

// Game time is played in whole fixed steps, and only as much as a run can ever end: a time
// that is not a number from 0 to an hour is refused before it is turned into a count of steps
// (which for 1e300 s would not fit any integer).
TEST(RunFor, PlaysWholeStepsAndRefusesTimesOutsideAnHour) {
    engine::Log::setEchoToStderr(false);
    engine::Log::clearCaptured();
    engine::HeadlessDriver driver;
    engine::World& world = driver.world();
    driver.advance(1);
    EXPECT_NEAR(world.time(), 1.0, 1e-6);

    for (double refused : {1e300, 1e9, 3600.01, -1.0, double(NAN), double(INFINITY)}) {
        const double before = world.time();
        const size_t errors = engine::Log::errorCount();
        driver.advance(refused);
        EXPECT_EQ(world.time(), before) << refused;
        EXPECT_EQ(engine::Log::errorCount(), errors + 1) << refused;
    }
    EXPECT_TRUE(engine::Log::contains("runFor: 1e+300 s refused (from 0 to 3600 s)"));
}

}  // namespace
