/*
 * Drives the speech bubble through its public calls and reads back the text, panel and portrait
 * that a player would see. Each test loads a scene holding only the bubble, speaks a line and
 * steps the clock by one character's time. The first character appears within the call itself, so
 * a line of n characters needs n - 1 steps.
 */
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "game/core/hud.h"
#include "tests/game/panels_fixture.h"

namespace {

using game::HUD;

// The play scene's speech bubble alone on a canvas.
class SpeechBubbleTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        scenes["Bubble"] = {{"objects",
                             {{{"name", "Canvas"},
                               {"components", {{{"type", "Canvas"}}}},
                               {"children", {include("stagehall/speech_bubble.json")}}}}}};
        load("Bubble");
        // A fatal failure in SetUp skips the test body, so bubble() never dereferences a null
        // instance.
        ASSERT_NE(HUD::GetInstance(), nullptr);
    }

    HUD& bubble() { return *HUD::GetInstance(); }
    std::string line() { return text("SpeechBubble/Text"); }
    bool panelShown() { return shown("SpeechBubble/Panel"); }
    engine::Image& portrait() {
        return *object("SpeechBubble/Portrait").getComponent<engine::Image>();
    }
    bool portraitShown() { return shown("SpeechBubble/Portrait"); }
    // One character's time, and a frame's worth of margin for the check.
    void nextCharacter() { driver->advance(HUD::kSecondsPerCharacter); }
};

TEST_F(SpeechBubbleTest, ALineAppearsOneCharacterAtATime) {
    EXPECT_FALSE(panelShown());
    bubble().AsideSpeak("abc");
    EXPECT_EQ(line(), "a");
    EXPECT_TRUE(panelShown()) << "with the first character";
    nextCharacter();
    EXPECT_EQ(line(), "ab");
    nextCharacter();
    EXPECT_EQ(line(), "abc");
    // One step past the end: a finished line stays as it is.
    nextCharacter();
    EXPECT_EQ(line(), "abc");
    EXPECT_FALSE(portraitShown()) << "narration has no portrait";

    // Chinese characters count one each, whatever their bytes.
    bubble().AsideSpeak("雨中");
    EXPECT_EQ(line(), "雨");
    nextCharacter();
    EXPECT_EQ(line(), "雨中");
}

TEST_F(SpeechBubbleTest, ASpeakerShowsTheirPortrait) {
    struct Case {
        std::string speaker;
        bool portrait;
    };
    const std::vector<Case> cases = {{"nvzhu", true}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speaker \"" + c.speaker + "\"");
        // Reloading gives each speaker a fresh bubble, so the empty speaker can't inherit the
        // portrait shown for nvzhu.
        load("Bubble");
        bubble().ShowSpeak(c.speaker, "x");
        EXPECT_EQ(line(), "x");
        EXPECT_EQ(portraitShown(), c.portrait);
        if (c.portrait) {
            EXPECT_EQ(portrait().picture, engine::Resources::picture("Image/Icon/nvzhu"));
        }
    }
}

TEST_F(SpeechBubbleTest, ASpeakerWithoutAPictureShowsAnEmptyPortrait) {
    bubble().PlayerSpeak("nobody", "x");
    // A speaker's name is enough to show the portrait; a picture that can't be found leaves it
    // without one.
    EXPECT_TRUE(portraitShown());
    EXPECT_EQ(portrait().picture, nullptr);
}

TEST_F(SpeechBubbleTest, EndSpeakClearsTheLineAndFadesThePortraitOut) {
    bubble().PlayerSpeak("nvzhu", "hi");
    nextCharacter();
    bubble().EndSpeak();
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(portraitShown());
    // Five waits of 0.02 s are 0.1 s, or six frames. At two frames a wait that is about three of
    // the eleven steps, so the portrait must be partly transparent.
    driver->advance(HUD::kFadeStepSeconds * 5);
    EXPECT_GT(portrait().color.a, 0.f);
    EXPECT_LT(portrait().color.a, 1.f);
    // Eleven steps; at 60 frames a second each 0.02 s wait lasts two frames.
    driver->advance(11 * 2 / 60.0);
    EXPECT_FALSE(portraitShown());
    EXPECT_TRUE(panelShown()) << "the bubble itself stays";

    // The next spoken line brings the portrait back opaque.
    bubble().PlayerSpeak("nanzhu", "ok");
    EXPECT_TRUE(portraitShown());
    EXPECT_EQ(portrait().color.a, 1.f);
}

TEST_F(SpeechBubbleTest, ANewLineReplacesOneStillAppearing) {
    bubble().AsideSpeak("first line");
    nextCharacter();
    bubble().AsideSpeak("xy");
    EXPECT_EQ(line(), "x");
    // "first line" has ten characters and two were out when it was replaced. Twelve steps outlast
    // the other eight, so an old line still running would show here.
    for (int i = 0; i < 12; ++i) nextCharacter();
    EXPECT_EQ(line(), "xy");
}

}  // namespace
