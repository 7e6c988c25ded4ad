/*
 * Boots the game headless and checks how its manager turns stored settings into progress, sound
 * volumes and hint texts, and how switches, taps and buttons act on it afterwards. Starting
 * values, the language and scene changes go in ahead of boot(), since they are read while it runs;
 * the later steps go through the manager and sound singletons. Results are read back from the
 * store, the audio events, the scene objects or handlers that the test installs.
 */
#include "game/core/game_manager.h"

#include <cmath>

#include "engine/ui/camera.h"
#include "game/ads/admob_interface.h"
#include "game/audio/sound_manager.h"
#include "game/base/settings.h"
#include "tests/game/spine_fixture.h"

namespace {

class GameManagerTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        useGameScenes();
    }

    // Both accessors dereference a singleton, so the tests call them only after boot().
    static game::GameManager& gameManager() { return *game::GameManager::Instance; }
    static game::SoundManager& sound() { return *game::SoundManager::Instance; }
};

TEST_F(GameManagerTest, FreshInstallOnAJapaneseSystemOpensFiveChaptersWithSoundOn) {
    engine::System::setLanguageOverride("ja");
    EXPECT_EQ(store().getString("OpenPanel"), "") << "before the first boot: open neither";
    boot();
    EXPECT_EQ(gameManager().currenMaxLevel, 5);
    EXPECT_EQ(gameManager().maxPage, 4);
    EXPECT_EQ(gameManager().multiple, 1);
    EXPECT_EQ(gameManager().bgm, 1);
    EXPECT_EQ(gameManager().effect, 1);
    // Tables count from 0 in the order CN, CT, EN, JP, KR, so Japanese reads index 3.
    EXPECT_EQ(gameManager().GetTip(25), "まずは風車をタップして、雨を降らせてみよう。")
        << "hint table 3";
    EXPECT_EQ(store().getString("OpenPanel"), "StartPanel");
    for (const char* key : {"Language", "Bgm", "Effect", "ZQCurrentLevel", "ZQcurrentMaxLevel"})
        EXPECT_FALSE(store().hasKey(key)) << key << ": reading leaves a fresh store as it is";
    EXPECT_EQ(sound().bgm.volume(), 0.5f);
    EXPECT_EQ(sound().bgm2.volume(), 0.5f);
    EXPECT_EQ(sound().effect.volume(), 0.6f);
}

TEST_F(GameManagerTest, StoredSwitchesAndProgressAreReadAtBoot) {
    store().setInt("ZQcurrentMaxLevel", 9);
    store().setInt("Bgm", 0);
    store().setInt("Effect", 0);
    boot();
    EXPECT_EQ(gameManager().currenMaxLevel, 9);
    // One music switch governs two sources, so a stored 0 has to silence both bgm and bgm2.
    EXPECT_EQ(sound().bgm.volume(), 0);
    EXPECT_EQ(sound().bgm2.volume(), 0);
    EXPECT_EQ(sound().effect.volume(), 0);
}

TEST_F(GameManagerTest, TextStoredWhereAnIntegerIsReadGivesTheDefault) {
    // Text under an integer key counts as no value: progress falls back to 5 and the music switch
    // to 1, as on a fresh store.
    store().setString("ZQcurrentMaxLevel", "twelve");
    store().setString("Bgm", "off");
    boot();
    EXPECT_EQ(gameManager().currenMaxLevel, 5);
    EXPECT_EQ(gameManager().bgm, 1);
}

TEST_F(GameManagerTest, NextUnlocksOneChapterUpToTheLast) {
    store().setInt("ZQcurrentMaxLevel", 23);
    boot();
    gameManager().Next();
    EXPECT_EQ(store().getInt("ZQcurrentMaxLevel"), 24);
    // With the key removed, a second write of 24 would show up as a new key; comparing the stored
    // number alone could not tell a rewrite from no write.
    store().deleteKey("ZQcurrentMaxLevel");
    gameManager().Next();
    EXPECT_EQ(gameManager().currenMaxLevel, 24);
    EXPECT_FALSE(store().hasKey("ZQcurrentMaxLevel")) << "at 24 nothing is stored";
}

TEST_F(GameManagerTest, SwitchesMuteByVolumeAndNeverStopTheMusic) {
    boot();
    sound().PlayBgm(game::SoundType::bgm, true);
    sound().PlayEffect(game::SoundType::playButton);
    // Drops the event of the first PlayBgm, so that the check at the end can only find a play
    // event caused by the switches.
    engine::Audio::clearEvents();

    gameManager().OnBgmBtn();
    gameManager().OnEffectBtn();
    // The default of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(store().getInt("Bgm", -1), 0);
    EXPECT_EQ(store().getInt("Effect", -1), 0);
    EXPECT_TRUE(audioEvent("volume 0 on bgm"));
    EXPECT_TRUE(audioEvent("volume 0 on bgm2"));
    EXPECT_TRUE(audioEvent("volume 0 on effect"));
    EXPECT_TRUE(sound().bgm.isPlaying()) << "muted music plays on silently";

    driver->advance(3);
    gameManager().OnBgmBtn();
    gameManager().OnEffectBtn();
    EXPECT_EQ(store().getInt("Bgm", -1), 1);
    EXPECT_EQ(store().getInt("Effect", -1), 1);
    EXPECT_EQ(sound().bgm.volume(), 0.5f);
    EXPECT_EQ(sound().bgm2.volume(), 0.5f);
    EXPECT_EQ(sound().effect.volume(), 0.6f);
    EXPECT_TRUE(sound().bgm.isPlaying());
    // The three seconds passed while muted, so a position beyond 2.9 shows that playback kept
    // running under volume 0.
    EXPECT_GT(sound().bgm.time(), 2.9) << "heard again where it had got to, not restarted";
    EXPECT_FALSE(audioEvent("play bgm.ogg on bgm vol 0.5 loop"));
}

TEST_F(GameManagerTest, EveryReleaseMakesOneTapRingWhereTheFingerLifted) {
    boot();
    engine::GameObject* layer = world().find("StartCanvas");
    // Rings become children of this canvas, which starts without any, so the child count equals
    // the number of rings made so far.
    gameManager().canvas = layer;
    const engine::Vec2 point{300, 1500};
    driver->tap(point);
    ASSERT_EQ(layer->childCount(), 1u);
    engine::GameObject& ring = *layer->child(0);
    EXPECT_TRUE(ring.activeSelf());
    const engine::Vec3 expected = engine::Camera::screenToWorldMain(point);
    EXPECT_NEAR(ring.worldPosition().x, expected.x, 1e-4);
    EXPECT_NEAR(ring.worldPosition().y, expected.y, 1e-4);
    EXPECT_NEAR(ring.worldPosition().z, 0, 1e-4);

    driver->press({500, 500});
    driver->frames(5);
    EXPECT_EQ(layer->childCount(), 1u) << "a press alone makes none";
    driver->release({500, 500});
    EXPECT_EQ(layer->childCount(), 2u);
    // The ring belongs to the release point (700, 900), not to the press at (500, 500); as the
    // third ring it is child 2.
    driver->drag({500, 500}, {700, 900});
    ASSERT_EQ(layer->childCount(), 3u) << "a drag makes one, at its release";
    const engine::Vec3 released = engine::Camera::screenToWorldMain({700, 900});
    EXPECT_NEAR(layer->child(2)->worldPosition().x, released.x, 1e-4);
}

TEST_F(GameManagerTest, ShareAndCommentUseTheStorePageSetting) {
    boot();
    std::string shared, opened;
    engine::System::setShareHandler([&](const std::string& text) { shared = text; });
    engine::System::setUrlOpener([&](const std::string& url) { opened = url; });
    gameManager().Share();
    gameManager().Comment();
    EXPECT_EQ(shared, game::Settings::text("storePage"));
    EXPECT_EQ(opened, game::Settings::text("storePage"));
    // Without this, a missing setting would pass as well, because all three texts would be equal
    // and empty.
    EXPECT_FALSE(shared.empty());
}

TEST_F(GameManagerTest, ShowAdsCaAsksTheFacadeForAnInterstitial) {
    // Swaps in the boot scene with the ad facade, which has to be there before boot() loads it.
    scenes["Init"] = initScene(true);
    boot();
    ASSERT_TRUE(game::AdmobInterface::instance);
    // Booting may already have raised the counter, so only the increase by one is checked.
    const int before = game::AdmobInterface::instance->AdOnFial;
    gameManager().ShowAdsCa();
    EXPECT_EQ(game::AdmobInterface::instance->AdOnFial, before + 1);
}

TEST_F(GameManagerTest, HintAssetWithoutTheChosenTableStillReachesTheStartScreen) {
    // Takes the whole table list away from the boot scene; a lookup then has to yield nullopt and
    // leave a log line instead of stopping the boot.
    scenes["Init"]["objects"][0]["components"][0]["tipDataAll"] = nullptr;
    boot();  // asserts "StartGame"
    EXPECT_EQ(gameManager().GetTip(25), std::nullopt);
    EXPECT_TRUE(engine::Log::contains("GameManager: the hint asset has no table 2"));
}

}  // namespace
