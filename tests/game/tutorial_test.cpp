/*
 * Plays the tutorial level in simulated time and checks the two layers that teach the player: a
 * timed introduction that ends at an enter button, and a guide whose steps are moved on by Next
 * and closed by Action. Tests start from a booted game, advance the driver to just past the moment
 * of interest and then look at what is shown. The advances within a test add up, so a check
 * depends on those before it. The stored key ZQTutorial links the layers: while it is absent
 * chapter 1 leads to level 25, the enter button writes 0, and Action writes 1.
 */
#include <string>
#include <vector>

#include "game/core/ui_game_manager.h"
#include "game/hints/tutorial.h"
#include "game/hints/tutorial_panel.h"
#include "game/language/localization_manager.h"
#include "tests/game/panels_fixture.h"

namespace {

// The tutorial level of a first run: the introduction over it, and the guide of its scene.
class TutorialTest : public PanelsTest {
protected:
    static constexpr const char* kIntro = "TutorialPanel";
    static constexpr const char* kGuide = "Levels/Level25/TutorialGuide";
    // The introduction's timeline, from its start to the enter button: 0.5 + 1 + 1 (the
    // caption's fade) + 1 (the ring's blink) + 3.2 + 3.2 + 2 s, and a frame or two.
    static constexpr double kTimelineSeconds = 12;

    void SetUp() override {
        PanelsTest::SetUp();
        boot();
    }

    // A first run's chapter 1: the play controller switches to the tutorial level.
    void playTutorial() {
        // Needs a store without the ZQTutorial key; once it is there the same call opens level 1.
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        play(1);
        ASSERT_EQ(game::UIGameManager::Instance->currentLevel, 25);
    }

    // Builds the object's path below the introduction's card: "Hand" becomes
    // "TutorialPanel/bg/Hand".
    std::string intro(const std::string& name) { return std::string(kIntro) + "/bg/" + name; }
    std::string caption() { return text(intro("Caption")); }
    // A missing key gives "?", while the panel shows an empty caption for it, so a comparison
    // fails instead of matching two empty texts.
    static std::string language(const std::string& key) {
        return game::LocalizationManager::Instance->GetValue(key).value_or("?");
    }
    bool stepShown(int number) {
        return shown(std::string(kGuide) + "/Step" + std::to_string(number));
    }
};

TEST_F(TutorialTest, TheIntroductionPlaysItsTimelineToTheEnterButton) {
    playTutorial();
    ASSERT_TRUE(shown(kIntro));
    EXPECT_FALSE(shown(intro("Caption")));
    driver->advance(1.6);
    EXPECT_TRUE(shown(intro("Caption")));
    EXPECT_EQ(caption(), language("游戏介绍"));
    // 2.7 s in all: the fade ended at 2.5 s and the second text has replaced the first.
    driver->advance(1.1);
    EXPECT_EQ(caption(), language("点击特别的物品"));
    // 5.2 s in all: the hand's stroke began at 3.5 s and is still under way.
    driver->advance(2.5);
    EXPECT_TRUE(shown(intro("Hand")));
    // 7.2 s in all: the first 3.2 s part ended at 6.7 s, so the second one is running with its own
    // caption.
    driver->advance(2);
    EXPECT_FALSE(shown(intro("JianDao"))) << "the hand has tapped the special object";
    EXPECT_TRUE(shown(intro("itemPack")));
    EXPECT_EQ(caption(), language("选中道具栏中道具"));
    EXPECT_FALSE(shown(intro("EnterBtn")));
    // The advances so far make 7.2 s (1.6 + 1.1 + 2.5 + 2), so this brings the total to 12 s, just
    // past the 11.9 s of the whole timeline.
    driver->advance(kTimelineSeconds - 7.2);
    EXPECT_EQ(caption(), language("将道具拖到场景中的物品中"));
    EXPECT_TRUE(shown(intro("badBeer")));
    EXPECT_FALSE(shown(intro("beer")));
    EXPECT_FALSE(shown(intro("Hand")));
    EXPECT_FALSE(shown(intro("itemPack")));
    EXPECT_TRUE(shown(intro("EnterBtn")));
}

TEST_F(TutorialTest, ReEnablingTheIntroductionRestartsItCleanly) {
    playTutorial();
    // Halfway through the hand's first stroke towards the special object (3.5 s to 5.5 s).
    driver->advance(4.5);
    ASSERT_TRUE(shown(intro("Hand")));
    engine::GameObject& panel = object(kIntro);
    // Other routines may be counted too, so the number is compared with itself: switching off must
    // end the old timeline and switching on must start just one.
    const size_t routinesBefore = world().scheduler().runningRoutineCount();
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(world().scheduler().runningRoutineCount(), routinesBefore) << "one timeline, not two";
    EXPECT_FALSE(shown(intro("Hand")));
    EXPECT_FALSE(shown(intro("Caption")));
    EXPECT_FALSE(shown(std::string(kIntro) + "/bg"));  // the card waits half a second again
    // Asks for the object's own flag, because the card around it is still hidden.
    EXPECT_TRUE(object(intro("JianDao")).activeSelf());

    // The earlier stroke would have ended now; it must not hide the special object.
    driver->advance(1.7);
    // The old stroke had 1 s left (5.5 - 4.5), so 1.7 s is past its end; the new timeline is past
    // 1.5 s, with its first caption up and no stroke begun.
    EXPECT_TRUE(shown(intro("JianDao")));
    EXPECT_FALSE(shown(intro("itemPack")));
    EXPECT_EQ(caption(), language("游戏介绍"));
    driver->advance(kTimelineSeconds - 1.7);
    EXPECT_TRUE(shown(intro("EnterBtn")));
    EXPECT_TRUE(shown(intro("badBeer")));
}

TEST_F(TutorialTest, TheEnterButtonMarksTheTutorialSeen) {
    playTutorial();
    driver->advance(kTimelineSeconds);
    ASSERT_FALSE(store().hasKey("ZQTutorial"));
    tap(intro("EnterBtn"));
    EXPECT_FALSE(shown(kIntro));
    EXPECT_TRUE(store().hasKey("ZQTutorial"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store().getInt("ZQTutorial", -1), 0);

    // The key's presence is enough, even with the value 0, for chapter 1 to open as itself.
    play(1);
    EXPECT_EQ(game::UIGameManager::Instance->currentLevel, 1);
    EXPECT_FALSE(shown(kIntro));
}

TEST_F(TutorialTest, ACaptionMissingFromTheLanguageFileShowsEmpty) {
    // Erased before the level opens, so the timeline meets the gap at its second caption, due at
    // 2.5 s.
    game::LocalizationManager::Instance->dic.erase("点击特别的物品");
    playTutorial();
    driver->advance(2.7);
    EXPECT_TRUE(shown(intro("Caption")));
    EXPECT_EQ(caption(), "");
    driver->advance(kTimelineSeconds);
    EXPECT_TRUE(shown(intro("EnterBtn"))) << "the timeline goes on";
}

TEST_F(TutorialTest, TheGuideAdvancesItsStepsAndShowsTheDrag) {
    playTutorial();
    driver->advance(1.1);  // the tutorial level shows
    game::Tutorial& guide = *game::Tutorial::Instance;
    EXPECT_TRUE(stepShown(1));
    EXPECT_FALSE(stepShown(2));
    guide.Next();
    EXPECT_FALSE(stepShown(1));
    EXPECT_TRUE(stepShown(2));
    engine::GameObject& hand = *guide.hand;
    EXPECT_FALSE(hand.activeInHierarchy());
    // Drawn last of the play screen, over the item bar where its strokes start.
    EXPECT_EQ(hand.parent(), &game::UIGameManager::Instance->gameObject());
    EXPECT_EQ(hand.parent()->children().back().get(), &hand);
    // Taken before step 3 sets the hand moving, since each stroke must begin again from this spot.
    const engine::Vec3 start = hand.worldPosition();
    const engine::Vec3 target = object(std::string(kGuide) + "/HandTarget").worldPosition();
    guide.Next();
    EXPECT_TRUE(stepShown(3));
    for (int stroke = 0; stroke < 2; ++stroke) {
        SCOPED_TRACE("stroke " + std::to_string(stroke + 1));
        EXPECT_TRUE(hand.activeSelf());
        // Exact equality holds because the hand waits out its delay before it moves; on the second
        // pass it also proves that the hand was put back.
        EXPECT_EQ(hand.worldPosition(), start);
        // Each check a little after the moment it looks at.
        driver->advance(game::Tutorial::kHandDelaySeconds + game::Tutorial::kHandMoveSeconds +
                        0.05);
        EXPECT_FALSE(hand.activeSelf()) << "hidden at the end of the stroke";
        EXPECT_NEAR(hand.worldPosition().x, target.x, 1e-4);
        EXPECT_NEAR(hand.worldPosition().y, target.y, 1e-4);
        driver->advance(game::Tutorial::kHandDelaySeconds);  // the next stroke's delay
    }
    guide.StopMove();
    EXPECT_FALSE(hand.activeSelf());
    // Two whole repeats give a stroke that was still scheduled time to show the hand again.
    driver->advance(game::Tutorial::kHandRepeatSeconds * 2);
    EXPECT_FALSE(hand.activeSelf()) << "no stroke after StopMove";

    // The mark limits the search to lines logged from here on. The guide stands on step 3, so this
    // Next asks for step 4.
    const size_t mark = driver->logMark();
    engine::runStep("Tutorial.Next", [&guide] { guide.Next(); });
    bool reported = false;
    for (const std::string& line : driver->logSince(mark))
        reported |= line.find("has no step 4") != std::string::npos;
    EXPECT_TRUE(reported) << "a step past the last is a data error";
}

TEST_F(TutorialTest, ActionCompletesTheTutorialOnce) {
    store().setInt("ZQTutorial", 0);  // seen at the introduction
    play(25);
    driver->advance(1.1);
    game::UIGameManager& controller = *game::UIGameManager::Instance;
    // isGameStart is the lock Action obeys: while it is false, neither key may change.
    controller.isGameStart = false;
    game::Tutorial::Instance->Action();
    EXPECT_EQ(store().getInt("ZQTutorial", -1), 0);
    EXPECT_FALSE(store().hasKey("ZQComplete25")) << "locked: nothing happens";

    // With the key gone, the 1 read below shows that Action needs no earlier value to write its
    // own.
    store().deleteKey("ZQTutorial");
    controller.isGameStart = true;
    game::Tutorial::Instance->Action();
    // Action closes the lock itself, which is what turns away the second call below.
    EXPECT_FALSE(controller.isGameStart);
    EXPECT_EQ(store().getInt("ZQTutorial", -1), 1);
    EXPECT_TRUE(store().hasKey("ZQComplete25"));
    game::Tutorial::Instance->Action();  // during the ending: ignored
    driver->advance(game::UIGameManager::kResultDelaySeconds + 0.1);
    EXPECT_TRUE(shown("Success"));
}

}  // namespace
