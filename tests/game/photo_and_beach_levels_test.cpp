// The bedroom photo (scene group 3, chapter 22) and the beach in the sun (scene group 4,
// chapter 16) as they ship, played by their scenario files through the scenario runner. The
// scenarios check what is shown and when, and the result picture of every ending; these tests
// check what a scenario cannot see: the colours of the camera flash and the shutter sound.

#include <string>

#include "engine/ui/text.h"
#include "game/levels/group03/nan_zhu03.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

using PhotoAndBeachLevels = LevelScenarioTest;

constexpr engine::Color kShade = game::NanZhu03::kShadeTint;
constexpr engine::Color kWhite{1, 1, 1, 1};

// Colours compare to half a 255th: the scene file writes the shade as "#CDAB9D64".
testing::AssertionResult sameColour(engine::Color actual, engine::Color expected) {
    const float step = 0.5f / 255;
    if (engine::nearlyEqual(actual.r, expected.r, step) &&
        engine::nearlyEqual(actual.g, expected.g, step) &&
        engine::nearlyEqual(actual.b, expected.b, step) &&
        engine::nearlyEqual(actual.a, expected.a, step))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.r * 255 << ", " << actual.g * 255 << ", "
                                       << actual.b * 255 << ", " << actual.a * 255 << ")/255";
}

TEST_F(PhotoAndBeachLevels, ShadeIsTheDimTintOfTheShutRoom) {
    play("store ZQTutorial 1\nboot\nplay 22");
    EXPECT_TRUE(sameColour(image("zhedang").color, kShade));
    EXPECT_TRUE(sameColour(kShade, {205.f / 255, 171.f / 255, 157.f / 255, 100.f / 255}));
}

TEST_F(PhotoAndBeachLevels, CameraWithNothingPreparedFlashesWhiteThenTakesBackTheTint) {
    play("store ZQTutorial 1\nboot\nplay 22\npick 173\ntap TipPanel\ndrop 173 on nanzhu");
    wait(1.4);
    EXPECT_TRUE(sameColour(image("zhedang").color, kShade));
    EXPECT_EQ(audioEvents("play ZiPai.ogg"), 0);
    wait(0.2);
    EXPECT_TRUE(sameColour(image("zhedang").color, kWhite));
    EXPECT_EQ(audioEvents("play ZiPai.ogg on NanZhu03 vol 0.6"), 1);
    EXPECT_EQ(pictureOf("failed2"), "g03_no.png") << "the bad photo while the flash is on";
    wait(0.5);
    EXPECT_TRUE(sameColour(image("zhedang").color, kShade));
    EXPECT_EQ(pictureOf("failed2"), "g03_no2.png");
}

TEST_F(PhotoAndBeachLevels, CameraAfterOnlyTheWindowFlashesWhiteForHalfASecond) {
    play(
        "store ZQTutorial 1\nboot\nplay 22\npress OpenChuang.openC\npick 173\ntap TipPanel\n"
        "drop 173 on nanzhu");
    wait(1.6);
    EXPECT_TRUE(levelObject("zhedang").activeInHierarchy());
    EXPECT_TRUE(sameColour(image("zhedang").color, kWhite));
    wait(0.5);
    EXPECT_FALSE(levelObject("zhedang").activeSelf());
    EXPECT_EQ(pictureOf("failed2"), "g03_no.png");
}

// The result panel names the ending under its picture, in the player's language; an ending
// without a name shows the chapter's title instead.
TEST_F(PhotoAndBeachLevels, ResultPanelNamesTheEndingUnderItsPicture) {
    struct Case {
        const char* language;
        const char* playing;  // to the failure panel of chapter 22
        const char* title;
    };
    const Case cases[] = {
        {"en", "pick 173\ntap TipPanel\ndrop 173 on nvzhu", "Trying Too Hard"},
        {"ja", "pick 173\ntap TipPanel\ndrop 173 on nvzhu", "尽くしすぎ"},
        {"en", "pick 173\ntap TipPanel\ndrop 173 on nanzhu\nwait 2.5",
         "22. The Prettiest Photo Challenge"},
        {"ko", "pick 173\ntap TipPanel\ndrop 173 on nanzhu\nwait 2.5",
         "22. 최고의 예술 사진에 도전"},
    };
    for (const Case& c : cases) {
        runner.reset();
        SetUp();  // a fresh game for each
        play(std::string("language ") + c.language + "\nstore ZQTutorial 1\nboot\nplay 22\n" +
             c.playing + "\nwait 2.1\nexpect panel failure");
        engine::GameObject* title = runner->driver().world().find("Failed")->find("EndingTitle");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->getComponent<engine::Text>()->text, c.title) << c.playing;
    }
}

TEST_F(PhotoAndBeachLevels, ShutterIsSilentWhileEffectsAreOff) {
    play(
        "store ZQTutorial 1\nstore Effect 0\nboot\nplay 22\npick 173\ntap TipPanel\n"
        "drop 173 on nanzhu\nwait 1.6");
    EXPECT_EQ(audioEvents("play ZiPai.ogg on NanZhu03 vol 0"), 1);
}

}  // namespace
