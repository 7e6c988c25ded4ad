// The window front end's pure parts: how real frame times become game steps, and how the
// mouse or a finger becomes the game's one pointer.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/sdl/frame_clock.h"
#include "engine/sdl/primary_pointer.h"

namespace engine {
namespace {

struct PacingCase {
    const char* display;
    double frameSeconds;
    int frames;
    int expectedSteps;  // in total
    int mostStepsInAFrame;
};

TEST(FrameClockTest, GameTimeKeepsToTheWallClockAtAnyFrameRate) {
    const PacingCase cases[] = {
        {"60 Hz", 1.0 / 60, 600, 600, 1}, {"59.94 Hz", 1 / 59.94, 599, 600, 1},
        {"61 Hz", 1.0 / 61, 610, 600, 1}, {"144 Hz", 1.0 / 144, 1440, 600, 1},
        {"30 Hz", 1.0 / 30, 300, 600, 2}, {"20 Hz", 1.0 / 20, 200, 600, 3},
    };
    for (const PacingCase& c : cases) {
        FrameClock clock;
        int total = 0;
        int most = 0;
        for (int i = 0; i < c.frames; ++i) {
            const int steps = clock.stepsFor(c.frameSeconds);
            total += steps;
            most = std::max(most, steps);
        }
        EXPECT_NEAR(total, c.expectedSteps, 1) << c.display;
        EXPECT_EQ(most, c.mostStepsInAFrame) << c.display;
    }
}

TEST(FrameClockTest, AStallAdvancesTheGameByAtMostTheLongestFrame) {
    FrameClock clock;
    EXPECT_EQ(clock.stepsFor(2.5), 3);       // a dragged window: 1/20 s of game time, not 2.5 s
    EXPECT_EQ(clock.stepsFor(1.0 / 60), 1);  // and then on as before
    EXPECT_EQ(clock.stepsFor(0), 0);
    EXPECT_EQ(clock.stepsFor(-1), 0);
    EXPECT_EQ(clock.stepsFor(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clock.stepsFor(1.0 / 60), 1);
}

TEST(PrimaryPointerTest, PressesStartOnTheCanvasAndReleasesAlwaysEnd) {
    PrimaryPointer pointer;
    EXPECT_FALSE(pointer.press({-5, 100})) << "a press on the bar beside the canvas";
    EXPECT_FALSE(pointer.release({500, 500})) << "no press to end";
    EXPECT_FALSE(pointer.move({1200, 100})) << "a move over the bar";

    const auto down = pointer.press({100, 200});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->change, PrimaryPointer::Change::Down);
    EXPECT_EQ(down->position, (Vec2{100, 200}));
    EXPECT_FALSE(pointer.press({300, 300})) << "one pointer at a time";
    const auto move = pointer.move({1080, 1920});
    ASSERT_TRUE(move);
    EXPECT_EQ(move->change, PrimaryPointer::Change::Move);

    const auto up = pointer.release({1500, -40});  // dragged off the canvas and let go
    ASSERT_TRUE(up);
    EXPECT_EQ(up->change, PrimaryPointer::Change::Up);
    EXPECT_EQ(up->position, (Vec2{1080, 0}));
    EXPECT_FALSE(pointer.pressed());
    EXPECT_FALSE(pointer.release({100, 100}));
}

}  // namespace
}  // namespace engine
