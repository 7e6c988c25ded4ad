/*
 * Checks the sound manager's channels and the clip table they look names up in. Requests go to the
 * manager singleton; their outcome is read from its channels, the captured log and the list of
 * audio events. Each test starts on the start screen after a boot, with that list emptied, so
 * sounds of the boot itself don't count.
 */
#include "game/audio/sound_manager.h"

#include "engine/resources/resources.h"
#include "game/audio/sound_register.h"
#include "tests/game/spine_fixture.h"

namespace {

class SoundTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        useGameScenes();
        // Without a fixture entry the scene builder falls back to the scene file, so the erase
        // must come before boot() loads "Init".
        scenes.erase("Init");  // the game's own boot scene and its sound table
        boot();
        engine::Audio::clearEvents();
    }

    static game::SoundManager& sound() { return *game::SoundManager::Instance; }
    static game::SoundRegister& sounds() { return *game::SoundRegister::Instance; }
};

TEST_F(SoundTest, EveryNameHasItsClipAndTheFirstEntryOfANameWins) {
    // The loop ends at Hp, so a sound added after it in the enum would go unchecked.
    for (int type = 0; type <= int(game::SoundType::Hp); ++type) {
        const auto clip = sounds().GetClip(game::SoundType(type));
        ASSERT_TRUE(clip) << type;
        EXPECT_EQ(clip->name(),
                  std::string(engine::EnumNames<game::SoundType>::names[type]) + ".ogg");
    }
    // Hp's own entry stays further down the list, so a lookup that took the last match would still
    // give Hp.ogg.
    sounds().soundList.insert(sounds().soundList.begin(),
                              {game::SoundType::Hp, engine::Resources::audioClip("Audio/Shi")});
    EXPECT_EQ(sounds().GetClip(game::SoundType::Hp)->name(), "Shi.ogg");
}

TEST_F(SoundTest, NameWithoutAClipSilencesTheChannelAndSaysSo) {
    // Music must be playing first, or the silence checked below would prove nothing.
    sound().PlayBgm(game::SoundType::bgm, true);
    std::erase_if(sounds().soundList, [](const game::SoundData& entry) {
        return entry.soundType == game::SoundType::Hp;
    });
    sound().PlayBgm(game::SoundType::Hp, true);
    EXPECT_FALSE(sound().bgm.isPlaying());
    EXPECT_EQ(sound().bgm.clip(), nullptr);
    EXPECT_TRUE(engine::Log::contains("SoundRegister has no clip for the sound Hp"));
}

TEST_F(SoundTest, WithoutTheSoundTableEveryRequestIsIgnored) {
    world().destroy(&sounds().gameObject());
    sound().PlayEffect(game::SoundType::playButton);
    sound().PlayBgm(game::SoundType::bgm, true);
    EXPECT_TRUE(engine::Audio::events().empty());
}

TEST_F(SoundTest, OneEffectChannelANewEffectCutsTheOneBefore) {
    sound().PlayEffect(game::SoundType::ZiPai);
    sound().PlayEffect(game::SoundType::CloseWindows);
    EXPECT_TRUE(audioEvent("stop ZiPai.ogg on effect"));
    EXPECT_EQ(sound().effect.clip()->name(), "CloseWindows.ogg");
    EXPECT_TRUE(sound().effect.isPlaying());
}

TEST_F(SoundTest, JinglesStopAtTheirEndAndLoopingMusicGoesOn) {
    sound().PlayBgm(game::SoundType::GameOver, false);
    sound().PlayBgm2(game::SoundType::bgm, true);
    // At 40 s the loop is 8 s into its second pass.
    driver->advance(40);  // past the 3.6 s jingle and the 32 s loop
    EXPECT_FALSE(sound().bgm.isPlaying());
    EXPECT_TRUE(sound().bgm2.isPlaying());
    sound().PauseBgm2();
    EXPECT_TRUE(sound().bgm2.isPaused());
}

}  // namespace
