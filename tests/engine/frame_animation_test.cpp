/*
 * Steps a world at 60 steps a second and checks which picture an Image shows under a
 * FrameAnimation. The fixture builds a hidden object with both components; its tests change the
 * fields they care about, call show(), then let time pass with seconds(). shown() turns the
 * Image's current picture back into an index. A separate test checks that the registry knows the
 * animation's fields.
 */
#include "engine/ui/frame_animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/log/log.h"
#include "engine/resources/picture.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;

// Three of the game's horse walk pictures: any three distinct pictures serve.
std::vector<std::shared_ptr<Picture>> threePictures() {
    const std::filesystem::path props =
        std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data/Image/Props";
    return {Picture::load(props / "ma1.png"), Picture::load(props / "ma2.png"),
            Picture::load(props / "ma3.png")};
}

class FrameAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        pictures = threePictures();
        // A missing picture ends SetUp here and the test body is then not run, so the pointers
        // still null at this point are not used.
        for (const auto& picture : pictures) ASSERT_NE(picture, nullptr);
        // Set up hidden and then shown, as a scene file loads it: fields first, then awake.
        object = world.createObject("hero");
        object->setActive(false);
        image = object->addComponent<Image>();
        animation = object->addComponent<FrameAnimation>();
        animation->pictures = pictures;
        animation->secondsPerFrame = 0.5f;
    }
    void show() { object->setActive(true); }
    // Rounds to the nearest whole number of steps, because the float division can fall just under
    // one: 0.45 s gives int(27.5), so 27 steps.
    void seconds(float s) {
        for (int i = 0; i < int(s / kStep + 0.5f); ++i) world.step(kStep);
    }
    // The index among `pictures` of what the image shows, -1 for anything else.
    int shown() const {
        // Compares pointers, not pixels, and the first match wins, so the three entries must be
        // different objects.
        for (size_t i = 0; i < pictures.size(); ++i)
            if (image->picture == pictures[i]) return int(i);
        return -1;
    }

    World world;
    GameObject* object = nullptr;
    std::vector<std::shared_ptr<Picture>> pictures;
    Image* image = nullptr;
    FrameAnimation* animation = nullptr;
};

TEST_F(FrameAnimationTest, LoopingShowsEachPictureForItsTimeAndStartsOver) {
    show();
    world.step(kStep);
    EXPECT_EQ(shown(), 0);
    // 1 + 27 steps make 0.467 s, short of the change at 0.5 s; the next 6 make 0.567 s. Staying
    // some steps away from a change keeps rounding from deciding the result.
    seconds(0.45f);
    EXPECT_EQ(shown(), 0);
    seconds(0.1f);
    EXPECT_EQ(shown(), 1);
    seconds(0.5f);
    EXPECT_EQ(shown(), 2);
    seconds(0.5f);
    EXPECT_EQ(shown(), 0) << "a loop starts over after the last picture";
}

TEST_F(FrameAnimationTest, WithoutLoopItStaysOnTheLastPicture) {
    animation->loop = false;
    show();
    seconds(1.1f);
    EXPECT_EQ(shown(), 2);
    seconds(3);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(animation->frame(), 2);
}

TEST_F(FrameAnimationTest, WaitsWhileDisabledAndStartsFromTheFirstWhenEnabled) {
    animation->setEnabled(false);
    show();
    seconds(2);
    EXPECT_EQ(image->picture, nullptr) << "a disabled animation leaves the picture alone";
    animation->setEnabled(true);
    // No step runs between enabling and this check, so enabling itself has to put up the first
    // picture.
    EXPECT_EQ(shown(), 0);
    seconds(0.55f);
    EXPECT_EQ(shown(), 1);

    animation->setEnabled(false);
    seconds(2);
    EXPECT_EQ(shown(), 1);
    animation->setEnabled(true);
    EXPECT_EQ(shown(), 0) << "enabled again, it plays from the beginning";
}

TEST_F(FrameAnimationTest, NoFrameTimeHoldsTheFirstPicture) {
    animation->secondsPerFrame = 0;
    show();
    seconds(2);
    EXPECT_EQ(shown(), 0);
}

TEST(FrameAnimationRegistrationTest, SceneFilesKnowItsFields) {
    registerEngineComponents();
    const TypeInfo* type = Registry::find("FrameAnimation");
    ASSERT_NE(type, nullptr);
    for (const char* field : {"pictures", "secondsPerFrame", "loop"})
        EXPECT_NE(type->findField(field), nullptr) << field;
}

}  // namespace
}  // namespace engine
