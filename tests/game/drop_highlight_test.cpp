#include <cstdlib>
#include <filesystem>

#include "engine/core/world.h"
#include "engine/input/hit_test.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/ui/image.h"
#include "tests/game/level_scenario_fixture.h"

// While an item is dragged over what would take it, a pulsing ring lies around that object,
// drawn over everything: chapter 1's umbrella held over the heroine. With the environment
// variable LOVEDROPS_SHOT_DIR set, the frame is saved there as drop_target.png (the screenshot
// script does so for the README).
namespace {

using DropHighlightTest = LevelScenarioTest;

TEST_F(DropHighlightTest, ARingLiesAroundWhatWouldTakeTheDropWhileTheItemIsOverIt) {
    play(R"(
        store ZQTutorial 1
        boot
        play 1
        pick 102
        tap TipPanel
    )");
    engine::HeadlessDriver& driver = runner->driver();
    engine::World& world = driver.world();
    auto ring = [&]() -> engine::GameObject* {
        return world.find("Canvas")->find(game::UIGameManager::kDropHighlightName);
    };
    const engine::Vec2 slot = engine::rectangleCentreOnScreen(*world.find("Slot1"));
    const engine::Vec2 heroine = engine::rectangleCentreOnScreen(levelObject("nvzhu"));
    driver.press(slot);
    for (int step = 1; step <= 10; ++step)
        driver.move(slot + (heroine + engine::Vec2{-slot.x, -slot.y}) * (float(step) / 10));
    driver.frames(2);
    ASSERT_NE(ring(), nullptr);
    EXPECT_TRUE(ring()->activeInHierarchy());
    const engine::Vec2 ringAt = engine::rectangleCentreOnScreen(*ring());
    EXPECT_LT(std::abs(ringAt.x - heroine.x), 200);
    EXPECT_GT(ring()->size().x, 150);
    EXPECT_EQ(ring()->parent()->children().back().get(), ring()) << "drawn over the item bar";
    if (const char* folder = std::getenv("LOVEDROPS_SHOT_DIR")) {
        engine::OffscreenCanvas canvas;
        canvas.draw(world);
        EXPECT_TRUE(canvas.savePng(std::filesystem::path(folder) / "drop_target.png"));
    }

    driver.move({540, 300});  // over the sky: nothing takes the drop there
    driver.frames(1);
    EXPECT_FALSE(ring()->activeInHierarchy());
    driver.move(heroine);
    driver.frames(1);
    EXPECT_TRUE(ring()->activeInHierarchy());
    driver.release(heroine);
    driver.frames(1);
    EXPECT_FALSE(ring()->activeInHierarchy()) << "let go, the ring goes";
}

}  // namespace
