/*
 * Drives the settings panel by taps on a running start scene and checks what is shown, stored and
 * played afterwards. The tests reach the panel from level selection, so closing it must lead back
 * there, while its other buttons go to the start panel, the tutorial level, the store page or the
 * how-to-play panel. Values a test puts in the store before booting stand for an earlier session.
 */
#include <string>
#include <vector>

#include "game/audio/sound_manager.h"
#include "game/base/settings.h"
#include "game/core/game_manager.h"
#include "game/core/ui_game_manager.h"
#include "game/screens/start_game.h"
#include "tests/game/start_scene_fixture.h"

namespace {

class SettingsPanelTest : public StartSceneTest {
protected:
    void openSettingsFromLevelSelection() {
        bootToStartScene();
        openLevelSelection();
        openSettings();
    }
    // Ends in a slash so that a row or button name can follow directly. It is a plain C string:
    // joining it to a literal needs std::string around it first.
    static constexpr const char* kPanel = "TipPanel/Panel/";
};

TEST_F(SettingsPanelTest, PopsInOverAClearBackdropThatDarkensOnArrival) {
    bootToStartScene();
    openLevelSelection();
    tap("ChoicePanel/ConfigBtn");
    engine::GameObject& panel = object("TipPanel");
    const engine::Image& backdrop = *panel.getComponent<engine::Image>();
    EXPECT_TRUE(panel.activeSelf());
    // No time has been advanced since the tap, so the panel is still near the start of its growth
    // and the backdrop fully clear.
    EXPECT_LT(panel.localScale().x, 0.2f);
    EXPECT_EQ(backdrop.color.a, 0);
    driver->advance(0.6);
    EXPECT_EQ(panel.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(backdrop.color, (engine::Color{0, 0, 0, 0.5f}));
}

// Each switch shows its mark while off; the click plays before the switch flips.
TEST_F(SettingsPanelTest, SwitchesFlipTheStoredSettingAndTheirMarks) {
    struct Case {
        std::string key, row;
        // A pointer to member lets the table name a channel before the sound manager exists; it is
        // applied to the live instance inside the loop.
        engine::AudioSource game::SoundManager::*channel;
    };
    const std::vector<Case> cases = {{"Bgm", "MusicRow", &game::SoundManager::bgm},
                                     {"Effect", "EffectRow", &game::SoundManager::effect}};
    // Both settings start as off before the scene boots, so the first tap in each round must
    // switch on and the second off again.
    for (const Case& c : cases) store().setInt(c.key, 0);
    openSettingsFromLevelSelection();
    for (const Case& c : cases) {
        const std::string mark = kPanel + c.row + "/Switch/Off";
        const engine::AudioSource& channel = game::SoundManager::Instance.get()->*c.channel;
        EXPECT_TRUE(shown(mark)) << c.key;
        tap(kPanel + c.row + "/Switch");
        EXPECT_FALSE(shown(mark)) << c.key;
        EXPECT_EQ(store().getInt(c.key), 1) << c.key;
        EXPECT_GT(channel.volume(), 0) << c.key;
        tap(kPanel + c.row + "/Switch");
        EXPECT_TRUE(shown(mark)) << c.key;
        EXPECT_EQ(store().getInt(c.key), 0) << c.key;
        EXPECT_EQ(channel.volume(), 0) << c.key;
    }
}

TEST_F(SettingsPanelTest, BackUnderTheNameTipPanelReturnsToTheStartPanelInPlace) {
    openSettingsFromLevelSelection();
    // The controller belongs to the scene, so a reload would create another one. The same pointer
    // afterwards shows that the scene stayed.
    const game::StartGame* controller = world().findObjectOfType<game::StartGame>();
    tap(std::string(kPanel) + "HomeBtn");
    driver->frames(2);
    EXPECT_EQ(world().findObjectOfType<game::StartGame>(), controller);  // no scene load
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_FALSE(shown("ChoicePanel"));
    EXPECT_FALSE(shown("TipPanel"));
}

TEST_F(SettingsPanelTest, BackUnderAnyOtherNameReloadsTheStartScene) {
    openSettingsFromLevelSelection();
    // The button's behaviour depends on the object's name, so the rename alone selects the reload.
    // The tap path below has to use the new name.
    object("TipPanel").setName("ConfigPanel");
    const game::StartGame* controller = world().findObjectOfType<game::StartGame>();
    // Seeded with the other panel, so that the "StartPanel" read back later must have been written
    // by the button.
    store().setString("OpenPanel", "ChoicePanel");
    tap("ConfigPanel/Panel/HomeBtn");
    driver->frames(3);
    EXPECT_NE(world().findObjectOfType<game::StartGame>(), controller);
    EXPECT_EQ(store().getString("OpenPanel"), "StartPanel");
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_FALSE(shown("ChoicePanel"));
}

TEST_F(SettingsPanelTest, CloseReturnsToLevelSelection) {
    openSettingsFromLevelSelection();
    tap(std::string(kPanel) + "CloseBtn");
    EXPECT_FALSE(shown("TipPanel"));
    EXPECT_TRUE(shown("ChoicePanel"));
}

TEST_F(SettingsPanelTest, TutorialButtonStartsLevel25EvenAfterTheTutorial) {
    store().setInt("ZQTutorial", 1);
    openSettingsFromLevelSelection();
    tap(std::string(kPanel) + "TutorialBtn");
    driver->frames(2);
    // An ASSERT, since the level manager read below belongs to the play scene and is only looked
    // at once that scene is active.
    ASSERT_EQ(world().activeSceneName(), "StageHall");
    EXPECT_EQ(store().getInt("ZQCurrentLevel"), 25);
    EXPECT_EQ(game::UIGameManager::Instance->currentLevel, 25);
}

TEST_F(SettingsPanelTest, ReviewOpensTheStorePageAndClosesThePanel) {
    openSettingsFromLevelSelection();
    tap(std::string(kPanel) + "ReviewBtn");
    // Stops the test here if no page was opened, before the first entry is read.
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], game::Settings::text("storePage"));
    EXPECT_FALSE(shown("TipPanel"));
}

TEST_F(SettingsPanelTest, HowToPlayPopsInAndCloses) {
    openSettingsFromLevelSelection();
    tap(std::string(kPanel) + "HowToPlayBtn");
    // Long enough for the pop-in to finish; the scale must then be exactly 1.
    driver->advance(0.6);
    EXPECT_TRUE(shown("PlayWayPanel"));
    EXPECT_EQ(object("PlayWayPanel").localScale().x, 1);
    tap("PlayWayPanel/Panel/CloseBtn");
    EXPECT_FALSE(shown("PlayWayPanel"));
    EXPECT_TRUE(shown("TipPanel"));
}

}  // namespace
