/*
 * Drives the play scene frame by frame and checks what the play controller does from a level's
 * start to its end: which level it presents, the label, music and loading delay, the input gate,
 * the recorded progress, the result panel and the ways out. What the controller decides rests
 * mostly on stored keys, so tests write or delete those keys first and then load the scene. Time
 * is counted in frames, sixty to the second, which lets a test check the last frame before a
 * change and the frame of the change itself. A play accepts one ending, so a test that needs
 * another ending to count starts another play.
 */
#include "game/core/ui_game_manager.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "engine/log/log.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "game/ads/admob_interface.h"
#include "game/audio/sound_manager.h"
#include "game/core/game_manager.h"
#include "game/inventory/item_grid.h"
#include "game/language/localization_manager.h"
#include "tests/game/spine_fixture.h"

namespace {

class PlayControllerTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        useGameScenes();
    }

    // Looks Instance up at each call, so after a scene load it yields the controller registered
    // then; a reference kept across play() could outlive its object.
    static game::UIGameManager& controller() { return *game::UIGameManager::Instance; }
    // The panel's "new" mark is switched on; the panel itself shows two seconds later.
    bool marked(const std::string& path) { return object(path).activeSelf(); }
    std::string levelLabel() {
        return object("Title/LevelText").getComponent<engine::Text>()->text;
    }

    // Compares whole event lines, so a line that goes on with " loop" is not counted. A count of 1
    // for the plain line therefore also shows that the sound was started without looping.
    static int playEvents(const std::string& event) {
        const auto& events = engine::Audio::events();
        return int(std::count(events.begin(), events.end(), event));
    }
};

// An empty storedLevel means the key is absent, as on a first run. The tutorial is level 25.
struct StartCase {
    std::optional<int> storedLevel;
    bool tutorialSeen;
    int presented;
};

TEST_F(PlayControllerTest, FirstRunAndLevel25OpenTheTutorialWithoutTouchingTheStoredLevel) {
    // A stored 1 turns into 25 only while the tutorial is unseen: {1, false} presents 25, {1,
    // true} presents 1. A stored 7 stays 7 even when unseen, and a stored 25 opens the tutorial
    // even when seen.
    const StartCase cases[] = {
        {std::nullopt, false, 25}, {1, false, 25}, {1, true, 1}, {25, true, 25}, {7, false, 7}};
    for (const StartCase& c : cases) {
        if (c.storedLevel)
            store().setInt("ZQCurrentLevel", *c.storedLevel);
        else
            store().deleteKey("ZQCurrentLevel");
        // A stored 0 already counts as seen, so it is the key's presence that matters here and not
        // a non-zero value.
        if (c.tutorialSeen)
            store().setInt("ZQTutorial", 0);
        else
            store().deleteKey("ZQTutorial");
        // Loaded directly because play() takes a level number and cannot express the missing key.
        load("StageHall");
        driver->frames(1);
        const std::string label =
            std::to_string(c.storedLevel.value_or(0)) + (c.tutorialSeen ? " seen" : " unseen");
        EXPECT_EQ(controller().currentLevel, c.presented) << label;
        EXPECT_EQ(shown("TutorialPanel"), c.presented == 25) << label;
        EXPECT_EQ(shown("Title"), c.presented != 25) << label;
        // The replacement of 1 or of a missing level by 25 must stay out of the store: an absent
        // key stays absent and a 1 stays 1.
        EXPECT_EQ(store().hasKey("ZQCurrentLevel"), c.storedLevel.has_value()) << label;
        if (c.storedLevel) {
            EXPECT_EQ(store().getInt("ZQCurrentLevel"), *c.storedLevel) << label;
        }
        // The controller's scene has to belong to the same level as currentLevel, also where that
        // differs from the stored number.
        EXPECT_EQ(controller().scene.get(),
                  object("Levels/Level" + std::to_string(c.presented)).getComponent<game::Scene>())
            << label;
    }
}

TEST_F(PlayControllerTest, InputGateOpensOnlyWhenTheAdFacadeExists) {
    play(3);
    EXPECT_FALSE(controller().isGameStart);
    // Replaced before boot(), so that the boot already runs with the scene that brings the ad
    // facade.
    scenes["Init"] = initScene(true);
    boot();
    play(3);
    EXPECT_TRUE(controller().isGameStart);
    EXPECT_EQ(game::GameManager::Instance->canvas.get(), &controller().gameObject())
        << "tap rings go under the play screen";
}

// A stored language wins over the system's; an empty one leaves the choice to the system.
struct LabelCase {
    std::optional<std::string> stored;
    std::string system;
    int level;
    std::string expected;
};

TEST_F(PlayControllerTest, LevelLabelReadsChineseStyleOnlyForSimplifiedChinese) {
    boot();
    // Plain "zh" counts as simplified, and "fr", which has no texts of its own, falls back to
    // English. Only the simplified form puts the number inside the words; the others append it,
    // with a space except in Japanese.
    const LabelCase cases[] = {
        {"CN", "en", 12, "第12关"},
        {"CT", "en", 12, "關卡 12"},
        {std::nullopt, "zh-Hans", 7, "第7关"},
        {std::nullopt, "zh", 7, "第7关"},
        {std::nullopt, "zh-Hant", 7, "關卡 7"},
        {std::nullopt, "fr", 7, "Level 7"},
        {"EN", "zh-Hans", 9, "Level 9"},
        {"JP", "en", 3, "ステージ3"},
        {"KR", "en", 3, "레벨 3"},
    };
    for (const LabelCase& c : cases) {
        if (c.stored)
            store().setString("Language", *c.stored);
        else
            store().deleteKey("Language");
        engine::System::setLanguageOverride(c.system);
        // Called again after both the store and the system language are set, so that the language
        // is chosen anew for each row before play() builds the label.
        game::LocalizationManager::Instance->Init();
        play(c.level);
        EXPECT_EQ(levelLabel(), c.expected) << c.stored.value_or("none") << " on " << c.system;
    }
}

TEST_F(PlayControllerTest, MissingLevelEntryLeavesTheBareNumberAndLevel0HidesTheLabel) {
    boot();
    store().setString("Language", "EN");
    // Erased after boot(), and loading the play scene does not bring it back, so the label is left
    // with the number alone.
    game::LocalizationManager::Instance->dic.erase("Level");
    play(12);
    EXPECT_EQ(levelLabel(), "12");
    play(0);
    EXPECT_FALSE(shown("Title/LevelText"));
    // Level 0 is the opening, which goes on to chapter 1 when it ends.
    EXPECT_EQ(store().getInt("ZQCurrentLevel"), 1);
}

TEST_F(PlayControllerTest, FirstCompletionRecordsTheLevelAndUnlocksAChapterOnce) {
    boot();
    play(5);
    controller().GameCompelete("雨中浪漫");
    // The default of -1 tells a missing key from the 0 that a first completion writes.
    EXPECT_EQ(store().getInt("ZQComplete5", -1), 0);
    // The new maximum does not come from the level's number: the test below reaches the same 6 by
    // completing level 25.
    EXPECT_EQ(store().getInt("ZQcurrentMaxLevel"), 6);
    // The ending's name is itself the store key, and 1 marks it as found.
    EXPECT_EQ(store().getInt("雨中浪漫"), 1);
    // Both panels get the mark, although only one of them will be shown.
    EXPECT_TRUE(marked("Success/IsNew"));
    EXPECT_TRUE(marked("Failed/IsNew"));

    store().setInt("ZQComplete5", 1);  // level selection has stamped it
    play(5);
    controller().GameCompelete("雨中浪漫");
    // Completing the level again must not put the stamped 1 back to 0, nor raise the maximum a
    // second time.
    EXPECT_EQ(store().getInt("ZQComplete5"), 1);
    EXPECT_EQ(store().getInt("ZQcurrentMaxLevel"), 6);
    EXPECT_FALSE(marked("Success/IsNew")) << "an ending reached again is not new";
    EXPECT_FALSE(marked("Failed/IsNew"));
}

TEST_F(PlayControllerTest, EndingWithoutANameStillRecordsTheFirstCompletion) {
    boot();
    play(25);
    controller().GameCompelete("");
    EXPECT_EQ(store().getInt("ZQComplete25", -1), 0);
    EXPECT_EQ(store().getInt("ZQcurrentMaxLevel"), 6) << "the tutorial level unlocks one too";
    // An empty name must not become a key of its own, so the ending is skipped while the level
    // still counts as completed.
    EXPECT_FALSE(store().hasKey(""));
    EXPECT_FALSE(marked("Success/IsNew"));
    controller().GameOver("");
    EXPECT_FALSE(marked("Failed/IsNew"));
}

TEST_F(PlayControllerTest, AnEndingClosesTheGateForGoodSoNoSecondEndingFollowsBeforeThePanel) {
    // Each kind of ending gets its own boot and play, because the closed gate lasts for the rest
    // of a play.
    for (bool success : {true, false}) {
        boot();
        play(4);
        controller().isGameStart = true;  // as with the ad facade in the boot scene
        controller().openGate();
        EXPECT_TRUE(controller().isGameStart) << "before the ending a sequence opens it";
        if (success)
            controller().GameCompelete("");
        else
            controller().GameOver("");
        EXPECT_FALSE(controller().isGameStart) << (success ? "success" : "failure");
        // The result panel is still two seconds away here, so a gate that opened again would let
        // the player reach another ending in between.
        controller().openGate();  // a step that unlocks after its ending
        EXPECT_FALSE(controller().isGameStart) << (success ? "success" : "failure");
    }
}

TEST_F(PlayControllerTest, ResultPanelAndItsMusicComeExactlyTwoSecondsAfterTheEnd) {
    boot();
    play(4);
    // Starts a second piece on bgm2, so that the pause checked below has something to act on when
    // the result music begins.
    game::SoundManager::Instance->PlayBgm2(game::SoundType::bgm, true);
    controller().GameCompelete("");
    controller().GameCompelete("");  // reported twice: a play has one ending, the second is ignored
    // 119 frames and one more make 120, two seconds at sixty frames each; the panel and its music
    // must come on the last of them.
    driver->frames(119);
    EXPECT_FALSE(shown("Success"));
    EXPECT_EQ(playEvents("play GameCompelter.ogg on bgm vol 0.5"), 0);
    driver->frames(1);
    EXPECT_TRUE(shown("Success"));
    EXPECT_FALSE(shown("Failed"));
    EXPECT_EQ(playEvents("play GameCompelter.ogg on bgm vol 0.5"), 1) << "once, not looping";
    EXPECT_TRUE(engine::Log::contains("ignored the later success without a name"));
    EXPECT_TRUE(audioEvent("pause bgm.ogg on bgm2"));
    // The level's music loops on this same source, so the flag has to be cleared for the result
    // piece.
    EXPECT_FALSE(game::SoundManager::Instance->bgm.loop());

    play(6);
    controller().GameOver("被雨淋湿");
    driver->advance(2);
    EXPECT_TRUE(shown("Failed"));
    EXPECT_FALSE(shown("Success"));
    EXPECT_EQ(playEvents("play GameOver.ogg on bgm vol 0.5"), 1);
    EXPECT_EQ(store().getInt("被雨淋湿"), 1);
    EXPECT_FALSE(store().hasKey("ZQComplete6")) << "a failure completes nothing";
}

// storedAfter is the level the store holds once Next() is done. It moves 3 to 4 and 25 to 1, but
// stays 24 after the last chapter, where the player goes to level selection.
struct NextCase {
    int level;
    std::string scene;
    int storedAfter;
};

TEST_F(PlayControllerTest, NextGoesOnUntilTheLastChapterThenBackToLevelSelection) {
    boot();
    // After the tutorial its lesson is put to use in chapter 1.
    const NextCase cases[] = {{3, "StageHall", 4}, {24, "StartGame", 24}, {25, "StageHall", 1}};
    for (const NextCase& c : cases) {
        // Needed for the row that starts at 25: its next level is 1, which would open as the
        // tutorial again if that were unseen.
        store().setInt("ZQTutorial", 1);
        // Cleared so that a value left by an earlier row cannot satisfy the check below.
        store().deleteKey("OpenPanel");
        play(c.level);
        controller().Next();
        driver->frames(2);
        EXPECT_EQ(world().activeSceneName(), c.scene) << c.level;
        EXPECT_EQ(store().getInt("ZQCurrentLevel"), c.storedAfter) << c.level;
        if (c.scene == "StageHall")
            EXPECT_EQ(controller().currentLevel, c.storedAfter) << c.level;
        else
            EXPECT_EQ(store().getString("OpenPanel"), "ChoicePanel") << c.level;
    }
}

TEST_F(PlayControllerTest, ResetReplaysTheStoredLevelAndBackOpensLevelSelection) {
    boot();
    play(1);  // the tutorial, from a stored 1
    // Reset starts from the stored 1 and not from the presented 25. The tutorial key is still
    // absent, so 1 turns into 25 once more.
    controller().Reset();
    driver->frames(2);
    EXPECT_EQ(world().activeSceneName(), "StageHall");
    EXPECT_EQ(controller().currentLevel, 25) << "the first-run rule applies again";
    controller().OnBackBtn();
    driver->frames(1);
    EXPECT_EQ(world().activeSceneName(), "StartGame");
    EXPECT_EQ(store().getString("OpenPanel"), "ChoicePanel");
}

TEST_F(PlayControllerTest, LoadingPanelPresentsTheLevelAfterOneSecondWhicheverFigureHops) {
    // Where each figure's hop ends, in the panel's local coordinates. None of the ends is the
    // origin, where the figures start, so a figure at the origin is one that was not chosen.
    const std::map<std::string, engine::Vec3> targets = {{"game", {-18, 166, 0}},
                                                         {"game1", {397, -786, 0}},
                                                         {"game2", {179, -785.95f, 0}},
                                                         {"game3", {-50.4f, -795.65f, 0}},
                                                         {"game4", {-323.7f, -795.65f, 0}}};
    std::set<std::string> chosen;
    for (uint32_t seed = 0; seed < 12; ++seed) {
        // Seeded before play(), because the figure is drawn while the scene loads. Fixed seeds
        // make each run draw the same figures.
        engine::System::seedRandom(seed);
        play(6);
        EXPECT_TRUE(shown("LoadPanel")) << seed;
        // 59 frames and one more make the one second; the level must stay hidden until the panel
        // goes.
        driver->frames(59);
        EXPECT_TRUE(shown("LoadPanel")) << seed;
        EXPECT_FALSE(shown("Levels/Level6")) << seed;
        driver->frames(1);
        EXPECT_FALSE(shown("LoadPanel")) << seed;
        EXPECT_TRUE(shown("Levels/Level6")) << seed;
        EXPECT_FALSE(shown("Levels/Level5")) << seed;

        // One second has passed already, so four more bring the hop to its end.
        driver->advance(4);  // the hop goes on unseen for five seconds in all
        std::vector<std::string> moved;
        for (const auto& [figure, target] : targets) {
            const engine::Vec3 at = object("LoadPanel/" + figure).localPosition();
            if (at == engine::Vec3{0, 0, 0}) continue;
            moved.push_back(figure);
            EXPECT_NEAR(at.x, target.x, 1e-3) << figure;
            EXPECT_NEAR(at.y, target.y, 1e-3) << figure;
        }
        // Fatal, because front() below needs a figure that moved, and a second one would mean that
        // two were drawn.
        ASSERT_EQ(moved.size(), 1u) << seed;
        chosen.insert(moved.front());
    }
    EXPECT_EQ(chosen.size(), targets.size()) << "each figure is a possible choice";
}

TEST_F(PlayControllerTest, PresentedBackgroundGoesToTheFirstMovePositionUnlessCut) {
    // The indices count from zero and lead through the first child of the first object to its
    // second level, Level2. The change has to be in place before play() loads the scene.
    scenes["StageHall"]["objects"][0]["children"][0]["children"][1]["components"][0]["levelType"] =
        "Cut";
    play(2);
    driver->advance(1);
    // Being cut, the level keeps its background at the place the scene gives it.
    EXPECT_EQ(object("Levels/Level2/bg").localPosition(), (engine::Vec3{5, 5, 0}));
    play(3);
    driver->advance(1);
    // Level 3 is not cut and goes to the first entry of imagePosition, {0, 0, 0}; the second entry
    // lies 1440 to the left.
    EXPECT_EQ(object("Levels/Level3/bg").localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(controller().imagePosition, (std::vector<engine::Vec3>{{0, 0, 0}, {-1440, 0, 0}}));
}

TEST_F(PlayControllerTest, LevelMusicIsBgmExceptLevel21AndLevel10SwitchesToShiWhenShown) {
    boot();
    play(3);
    EXPECT_TRUE(audioEvent("play bgm.ogg on bgm vol 0.5 loop"));
    play(21);
    EXPECT_TRUE(audioEvent("play Hp.ogg on bgm vol 0.5 loop"));
    play(10);
    engine::Audio::clearEvents();
    // The loading panel takes these 60 frames, and the level's own music follows in the frame
    // after it, the 61st.
    driver->frames(60);
    EXPECT_FALSE(audioEvent("play Shi.ogg on bgm vol 0.5")) << "not before the scene is shown";
    driver->frames(1);
    EXPECT_TRUE(audioEvent("play Shi.ogg on bgm vol 0.5"));
    EXPECT_FALSE(game::SoundManager::Instance->bgm.loop());
}

TEST_F(PlayControllerTest, EveryLevelBeginIsReportedWithItsNumber) {
    play(7);
    play(1);  // the tutorial
    std::ifstream file(driver->analyticsFile());
    // The whole file is compared, so an additional or missing report fails too. The play stored as
    // 1 is reported as 25, the level actually presented.
    const std::string lines{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(lines,
              "{\"event\":\"level_begin\",\"level\":\"7\",\"time\":\"2026-01-01T00:00:00Z\"}\n"
              "{\"event\":\"level_begin\",\"level\":\"25\",\"time\":\"2026-01-01T00:00:00Z\"}\n");
}

TEST_F(PlayControllerTest, HeldItemIconFollowsTheFingerOnlyWhileTheGateIsOpen) {
    play(3);
    // A slot with an icon child, built by hand and given to the controller as the grid whose item
    // is held.
    engine::GameObject& slot = *world().createObject("slot", &object("Levels"));
    engine::GameObject& icon = *slot.createChild("icon");
    icon.addComponent<engine::Image>();
    controller().currentItemGrid = slot.addComponent<game::ItemGrid>();
    controller().isGameStart = true;
    driver->move({400, 1000});
    driver->frames(1);
    const engine::Vec3 finger = engine::Camera::screenToWorldMain({400, 1000});
    EXPECT_NEAR(icon.worldPosition().x, finger.x, 1e-4);
    // The icon sits 0.2 world units above the finger, and its depth stays 0 whatever the camera's.
    EXPECT_NEAR(icon.worldPosition().y, finger.y + 0.2f, 1e-4);
    EXPECT_NEAR(icon.worldPosition().z, 0, 1e-4);

    controller().isGameStart = false;
    driver->move({800, 300});
    driver->frames(1);
    EXPECT_NEAR(icon.worldPosition().x, finger.x, 1e-4) << "locked: it stays where it is";
    EXPECT_NEAR(icon.worldPosition().y, finger.y + 0.2f, 1e-4);
}

}  // namespace
