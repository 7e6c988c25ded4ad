/*
 * Drives HeadlessDriver with taps and drags, by position or by object name, and checks the clicks,
 * log lines and files that result. The tests that send input build a small canvas in the driver's
 * own world and read the outcome from click counters, the captured log or the analytics file.
 * playDice() wraps one whole run in a function so that two runs can be compared. The fixture
 * clears the captured log before each test, because messages left by an earlier one could satisfy
 * a search.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analytics/analytics.h"
#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/input/pointer_handlers.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/system/system_services.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"

namespace {

using engine::GameObject;
using engine::HeadlessDriver;
using engine::Vec2;

// A shown object with a button over its image; counts its clicks.
engine::Button* addButton(GameObject* parent, std::string name, Vec2 position, int& clicks) {
    // The listener keeps a reference to `clicks`, so the caller's counter has to live for as long
    // as the button can be clicked.
    GameObject* o = parent->createChild(std::move(name));
    o->setLocalPosition({position.x, position.y, 0});
    o->addComponent<engine::Image>();
    auto* button = o->addComponent<engine::Button>();
    button->onClick.addListener([&clicks] { ++clicks; });
    return button;
}

// A file that cannot be opened reads as an empty string. Two such results would compare equal, so
// SameInputGivesTheSameRun also looks for text inside.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HeadlessDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::Log::clearCaptured();
    }
};

TEST_F(HeadlessDriverTest, TapObjectTapsShownObjectsAndReportsOthers) {
    HeadlessDriver driver;
    GameObject* canvas = driver.world().createObject("canvas");
    canvas->addComponent<engine::Canvas>();
    int clicks = 0;
    engine::Button* ok = addButton(canvas, "ok", {200, -300}, clicks);

    EXPECT_TRUE(driver.tapObject("ok"));
    EXPECT_EQ(clicks, 1);

    // Once hidden, the object is treated like one that does not exist: the calls fail, a line is
    // logged and no tap is sent, so clicks stays at 1.
    ok->gameObject().setActive(false);
    EXPECT_FALSE(driver.tapObject("ok"));
    EXPECT_FALSE(driver.dragObject("ok", "canvas"));
    EXPECT_FALSE(driver.centreOf("nowhere"));
    EXPECT_TRUE(engine::Log::contains("headless: no shown object named \"ok\""));
    EXPECT_TRUE(engine::Log::contains("headless: no shown object named \"nowhere\""));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HeadlessDriverTest, CentresAreSeenThroughTheMainCamera) {
    HeadlessDriver driver;
    GameObject* cameraObject = driver.world().createObject("camera");
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<engine::Camera>()->orthographicSize = 10;  // 96 units a world unit
    GameObject* canvas = driver.world().createObject("canvas");
    canvas->addComponent<engine::Canvas>();
    int clicks = 0;
    addButton(canvas, "onCanvas", {100, 100}, clicks);
    // An object of the world itself, in world units: its centre is at (2, 2.5).
    GameObject* sign = driver.world().createObject("sign");
    // With the pivot at (0, 0) the position is the lower left corner, so the centre is (1 + 2/2, 2
    // + 1/2), seen at canvas point (732, 720).
    sign->setLocalPosition({1, 2, 0});
    sign->setSize({2, 1});
    sign->setPivot({0, 0});
    sign->addComponent<engine::Image>();
    // Counts ten a click against one for the canvas button, so a total of 11 shows that each was
    // clicked once.
    sign->addComponent<engine::Button>()->onClick.addListener([&clicks] { clicks += 10; });
    driver.frames(1);

    EXPECT_EQ(driver.centreOf("onCanvas"), (Vec2{540 + 100, 960 - 100}));
    EXPECT_EQ(driver.centreOf("sign"), (Vec2{540 + 2 * 96, 960 - 2.5f * 96}));
    EXPECT_TRUE(driver.tapObject("sign"));
    EXPECT_TRUE(driver.tapObject("onCanvas"));
    EXPECT_EQ(clicks, 11);
}

// A little game: each tap logs the time and a random number, and begins a level.
class Dice : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(Dice, engine::Component)
public:
    // The line holds the position, the game time and a random number, so a difference in any of
    // them between two runs makes their lines differ.
    void onPointerClick(const engine::PointerEvent& e) override {
        engine::Log::info("tap at " + std::to_string(e.position.x) + " after " +
                          std::to_string(world()->time()) +
                          " s: " + std::to_string(engine::System::randomRange(0, 1000000)));
        engine::Analytics::levelBegin(std::to_string(world()->frameCount()));
    }
};

struct RunRecord {
    std::vector<std::string> lines;
    std::string analytics;
};

RunRecord playDice() {
    HeadlessDriver driver;
    size_t mark = driver.logMark();
    GameObject* canvas = driver.world().createObject("canvas");
    canvas->addComponent<engine::Canvas>();
    GameObject* dice = canvas->createChild("dice");
    // As large as the canvas, so the taps at (100, 100) and around (300, 300) both land on it.
    dice->setSize({1080, 1920});
    dice->addComponent<engine::Image>();
    dice->addComponent<Dice>();
    driver.tap({100, 100});
    driver.advance(0.5);
    driver.drag({300, 300}, {302, 305}, 3);  // pressed and released on the dice: a tap
    driver.tapObject("dice");
    // The log and the file are read before the driver is destroyed, since its scratch folder goes
    // with it.
    return {driver.logSince(mark), fileText(driver.analyticsFile())};
}

TEST_F(HeadlessDriverTest, SameInputGivesTheSameRun) {
    RunRecord first = playDice();
    RunRecord second = playDice();
    EXPECT_EQ(first.lines.size(), 3u);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.analytics, second.analytics);
    EXPECT_NE(first.analytics.find("\"time\":\"2026-01-01T00:00:00Z\""), std::string::npos)
        << first.analytics;
}

TEST_F(HeadlessDriverTest, RunKeepsAwayFromThePlayersFiles) {
    // The player's data directory, as the engine finds it, points into a folder of this test.
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may invalidate the text that getenv returned; after that,
    // `saved` only tells whether the variable was set.
    std::string savedValue = saved ? saved : "";
    std::filesystem::path playerData =
        std::filesystem::temp_directory_path() / ("lovedrops-player-" + std::to_string(getpid()));
    std::filesystem::remove_all(playerData);
    setenv("XDG_DATA_HOME", playerData.c_str(), 1);

    std::filesystem::path scratch;
    {
        // The inner block ends the driver's life before the checks that follow it, one of which
        // needs the clean-up to have happened.
        HeadlessDriver driver;
        scratch = driver.analyticsFile().parent_path();
        engine::Store::instance().setInt("Level", 3);
        engine::Analytics::levelBegin("3");
        EXPECT_TRUE(engine::Store::instance().isPersistent());
        EXPECT_TRUE(std::filesystem::exists(scratch / "store.sqlite"));
        EXPECT_TRUE(std::filesystem::exists(driver.analyticsFile()));
    }
    EXPECT_FALSE(std::filesystem::exists(scratch)) << "the scratch folder goes with the driver";
    EXPECT_FALSE(std::filesystem::exists(playerData / "lovedrops" / "store.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(playerData / "lovedrops" / "analytics.jsonl"));

    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(playerData);
}

}  // namespace
