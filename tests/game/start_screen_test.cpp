/*
 * Plays the shipped start scene headless and checks what a player would meet there: the panel that
 * opens, the music, the ad banner, the legal pages, the animations and the language switch. The
 * tests leave the fixture's scene map empty, so scenes are built from the data folder. Store
 * values written before a boot or a scene load decide the state the scene comes up in. After an
 * action some frames are run before anything is read, because scene changes and panel set-up take
 * frames to finish.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/audio/sound_manager.h"
#include "game/base/settings.h"
#include "game/core/game_manager.h"
#include "game/core/ui_game_manager.h"
#include "game/language/change_language.h"
#include "game/language/localization_manager.h"
#include "game/screens/start_panel.h"
#include "tests/game/start_scene_fixture.h"

namespace {

using StartScreenTest = StartSceneTest;

TEST_F(StartScreenTest, OpensThePanelNamedByOpenPanel) {
    struct Case {
        std::string openPanel;
        bool startPanel, choicePanel;
    };
    // A name that is neither of the two panels, such as "SettingsPanel", opens neither of them.
    const std::vector<Case> cases = {{"StartPanel", true, false},
                                     {"ChoicePanel", false, true},
                                     {"", false, false},
                                     {"SettingsPanel", false, false}};
    bootToStartScene();
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_TRUE(game::SoundManager::Instance->bgm.isPlaying());
    EXPECT_TRUE(game::SoundManager::Instance->bgm.loop());
    for (const Case& c : cases) {
        enterStartScene(c.openPanel);
        EXPECT_EQ(shown("StartPanel"), c.startPanel) << '"' << c.openPanel << '"';
        EXPECT_EQ(shown("ChoicePanel"), c.choicePanel) << '"' << c.openPanel << '"';
    }
}

TEST_F(StartScreenTest, BackFromALevelOpensLevelSelectionWhoseBackButtonLeadsToTheStartPanel) {
    bootToStartScene();
    openLevelSelection();
    // Chapter 2 is on page 1 at place 2, so this taps "Content1/level2".
    tap(chapter(2));
    driver->frames(2);
    ASSERT_EQ(world().activeSceneName(), "StageHall");
    // Called on the controller directly; the frames after it carry out the return to the start
    // scene and let its panels set themselves up.
    game::UIGameManager::Instance->OnBackBtn();
    driver->frames(4);
    ASSERT_EQ(world().activeSceneName(), "StartGame");
    EXPECT_TRUE(shown("ChoicePanel"));
    EXPECT_FALSE(shown("StartPanel"));
    // Without the start panel beneath, level selection's back button must bring it up.
    tap("ChoicePanel/BackBtn");
    EXPECT_FALSE(shown("ChoicePanel"));
    EXPECT_TRUE(shown("StartPanel"));
}

TEST_F(StartScreenTest, SoundButtonSwitchesTheMusicAndItsOffMark) {
    // Written before the boot, so the scene comes up muted with the off mark showing: 0 is off, 1
    // is on.
    store().setInt("Bgm", 0);
    bootToStartScene();
    const engine::AudioSource& music = game::SoundManager::Instance->bgm;
    EXPECT_TRUE(shown("StartPanel/SoundBtn/SoundOff"));
    EXPECT_EQ(music.volume(), 0);
    tap("StartPanel/SoundBtn");
    EXPECT_FALSE(shown("StartPanel/SoundBtn/SoundOff"));
    EXPECT_EQ(store().getInt("Bgm"), 1);
    EXPECT_GT(music.volume(), 0);
    EXPECT_TRUE(music.isPlaying());
    tap("StartPanel/SoundBtn");
    EXPECT_TRUE(shown("StartPanel/SoundBtn/SoundOff"));
    EXPECT_EQ(store().getInt("Bgm"), 0);
}

TEST_F(StartScreenTest, StartButtonPutsUpTheBannerAndOpensLevelSelectionOverThePanel) {
    bootToStartScene();
    // Marked just before the tap, so a banner line logged during the boot cannot satisfy the
    // check.
    const size_t mark = driver->logMark();
    openLevelSelection();
    EXPECT_TRUE(shown("ChoicePanel"));
    EXPECT_TRUE(shown("StartPanel"));
    const auto lines = driver->logSince(mark);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ad banner"), lines.end());
}

TEST_F(StartScreenTest, TheBannerShowsTheNewLanguageRightAfterASwitch) {
    store().setString("Language", "EN");
    bootToStartScene();
    openLevelSelection();
    // Looks the title up anew on each call, so no pointer is kept across the language switch, and
    // returns a copy, so `english` keeps the old wording. The overlay is reached through the world
    // because object() searches only under the canvas.
    auto bannerTitle = [&] {
        return world()
            .find("AdOverlay")
            ->find("Banner")
            ->find("Title")
            ->getComponent<engine::Text>()
            ->text;
    };
    const std::string english = bannerTitle();
    world().findObjectOfType<game::ChangeLanguage>(true)->ChangeJapanese();
    driver->frames(3);
    EXPECT_TRUE(shown("StartPanel"));
    // Both checks are needed: if the switch did nothing, the title would still equal the manager's
    // current text, and only this comparison would fail.
    EXPECT_NE(bannerTitle(), english) << "the banner stayed up in English";
    EXPECT_EQ(bannerTitle(), game::LocalizationManager::Instance->GetValue("Ad.Banner.Title"));
}

TEST_F(StartScreenTest, LegalButtonsOpenTheTwoPagesFromTheSettings) {
    bootToStartScene();
    tap("StartPanel/UserAgreementBtn");
    tap("StartPanel/PrivacyPolicyBtn");
    // Stops the test here if a page is missing, since the lines below index both entries. They
    // stand in the order of the taps.
    ASSERT_EQ(openedUrls.size(), 2u);
    EXPECT_EQ(openedUrls[0], game::Settings::text("legalPage1"));
    EXPECT_TRUE(openedUrls[0].ends_with("p1.html"));
    EXPECT_EQ(openedUrls[1], game::Settings::text("legalPage2"));
    EXPECT_TRUE(openedUrls[1].ends_with("p2.html"));
}

TEST_F(StartScreenTest, BackgroundBreathesAndTheCoupleSlidesIn) {
    bootToStartScene();
    engine::GameObject& heart = object("StartPanel/MainBg/Heart1");
    engine::GameObject& couple = object("StartPanel/Couple");
    EXPECT_GT(couple.localPosition().x, 800);
    // Each step of 1.3 seconds is half a breath: the heart goes from 1 to 0.8, back to 1, then to
    // 0.8 again. The tolerance leaves room for the frames already run during the boot.
    driver->advance(1.3);
    EXPECT_NEAR(heart.localScale().x, 0.8f, 0.02f);
    EXPECT_NEAR(couple.localPosition().x, 0, 0.01f);
    driver->advance(1.3);
    EXPECT_NEAR(heart.localScale().x, 1, 0.02f);
    driver->advance(1.3);
    EXPECT_NEAR(heart.localScale().x, 0.8f, 0.02f);
}

// The settings' language buttons restart the game at the start panel, every label in the new
// language; chapters opened for testers close again because the restart re-reads the store.
// The button of the language in use carries a tick.
TEST_F(StartScreenTest, LanguageButtonsRestartAtTheStartPanelInTheNewLanguage) {
    struct Case {
        std::string button, code, startLabel, firstTitle;
    };
    // English comes last because the test starts in English; that way every row, the first
    // included, is a real change of language.
    const std::vector<Case> cases = {{"LanguageJP", "JP", "スタート", "1. 雨の中のロマンス"},
                                     {"LanguageKR", "KR", "시작하기", "1. 빗속의 로맨스"},
                                     {"LanguageCT", "CT", "開始遊戲", "一、雨中的浪漫"},
                                     {"LanguageCN", "CN", "开始游戏", "一、雨中的浪漫"},
                                     {"LanguageEN", "EN", "Start", "1. Romance in the Rain"}};
    bootToStartScene();
    object("StartPanel").getComponent<game::StartPanel>()->OpenLevel();
    openLevelSelection();
    // Chapter 24 is the sixth on page 4. It is open only because of OpenLevel, called above.
    EXPECT_FALSE(chapterLocked(24));
    // Joins the codes of all ticked buttons, so a tick left behind shows up as well: "JPKR" would
    // not equal "JP".
    const auto marked = [&] {
        std::string found;
        for (const Case& c : cases)
            if (shown("TipPanel/Panel/" + c.button + "/Current")) found += c.code;
        return found;
    };
    std::string previous = "EN";  // the test's system language
    // Each round must begin with level selection open, since the settings are opened from there;
    // hence the call before the loop and the one near its end.
    for (const Case& c : cases) {
        openSettings();
        // The tick is checked one round late: the round that switches to KR first expects to see
        // JP marked.
        EXPECT_EQ(marked(), previous) << "settings mark the language in use";
        previous = c.code;
        tap("TipPanel/Panel/" + c.button);
        driver->frames(4);
        ASSERT_EQ(world().activeSceneName(), "StartGame") << c.code;
        EXPECT_EQ(store().getString("Language"), c.code);
        EXPECT_TRUE(shown("StartPanel")) << c.code;
        EXPECT_FALSE(shown("ChoicePanel")) << c.code;
        EXPECT_EQ(label("StartPanel/StartBtn/Label"), c.startLabel);
        openLevelSelection();
        EXPECT_EQ(chapterTitle(1), c.firstTitle);
        // Chapter 6 locked again shows that the opening done by OpenLevel did not outlast the
        // restart.
        EXPECT_TRUE(chapterLocked(6)) << c.code;
    }
}

}  // namespace
