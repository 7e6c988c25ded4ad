// The SDL_mixer back end on SDL's dummy audio driver: every source on a channel of its own.

#include "engine/sdl/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/resources/audio_clip.h"

namespace engine {
namespace {

const std::filesystem::path kAudio = std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data/Audio";

// Plays real AudioSources through the mixer back end and compares what they report with what
// SDL_mixer says of their channels.
class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        // SDL reads the driver name when audio is initialised, so this has to come before open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::unique_ptr<SdlMixerAudioBackend> opened = SdlMixerAudioBackend::open();
        ASSERT_TRUE(opened);
        // Taken before the move, which leaves opened empty; from then on Audio owns the back end.
        mixer_ = opened.get();
        Audio::setBackend(std::move(opened));
    }

    void TearDown() override {
        // The sources are locals of the test bodies, so they are gone before their back end is
        // removed. mixer_ must not be used after this.
        Audio::setBackend(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }

    static std::shared_ptr<AudioClip> clip(const char* file) {
        return AudioClip::load(kAudio / file);
    }

    SdlMixerAudioBackend* mixer_ = nullptr;
};

TEST_F(SdlMixerAudioBackendTest, TwoMusicSourcesAndAnEffectPlayPauseAndMixIndependently) {
    AudioSource bgm("bgm");
    AudioSource bgm2("bgm2");
    AudioSource effect("effect");
    // The channels are asked for before any clip is set, so a channel belongs to the source and
    // not to one playback.
    const int channels[] = {mixer_->channelOf(bgm), mixer_->channelOf(bgm2),
                            mixer_->channelOf(effect)};
    EXPECT_NE(channels[0], channels[1]);
    EXPECT_NE(channels[1], channels[2]);
    EXPECT_NE(channels[0], channels[2]);

    bgm.setClip(clip("bgm.ogg"));
    bgm.setLoop(true);
    bgm2.setClip(clip("Rain.ogg"));
    effect.setClip(clip("playButton.ogg"));
    bgm.play();
    bgm2.play();
    effect.play();
    // Mix_Playing also counts paused channels, which is why the pause below is checked with
    // Mix_Paused.
    for (int channel : channels) EXPECT_TRUE(Mix_Playing(channel)) << channel;

    bgm2.pause();
    EXPECT_TRUE(Mix_Paused(channels[1]));
    EXPECT_FALSE(Mix_Paused(channels[0]));
    EXPECT_TRUE(bgm2.isPaused());
    bgm2.unPause();
    EXPECT_FALSE(Mix_Paused(channels[1]));

    bgm.setVolume(0.5f);
    effect.setVolume(0);
    // A volume of -1 only queries. Half of MIX_MAX_VOLUME, 128, is 64; bgm2 was never changed and
    // stays at full.
    EXPECT_EQ(Mix_Volume(channels[0], -1), 64);
    EXPECT_EQ(Mix_Volume(channels[1], -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(channels[2], -1), 0);
    EXPECT_TRUE(Mix_Playing(channels[2])) << "a muted source plays on";

    effect.stop();
    EXPECT_FALSE(Mix_Playing(channels[2]));
    EXPECT_TRUE(Mix_Playing(channels[0]));
}

TEST_F(SdlMixerAudioBackendTest, TheGameClockEndsWhatTheMixerWouldLoop) {
    AudioSource music("bgm");
    music.setClip(clip("playButton.ogg"));
    music.setLoop(true);
    music.play();
    const int channel = mixer_->channelOf(music);
    const double length = music.clip()->lengthSeconds();
    // With a length of 0 the two advances below would not move the clock.
    ASSERT_GT(length, 0);

    music.setLoop(false);  // the mixer was told to loop; the clock ends this pass
    // For a clip of length L the clock stands at L/2, inside the pass. The next advance brings it
    // to 1.5 L, past the end, and the channel must be halted although the mixer would go on
    // looping.
    Audio::advance(length / 2);
    EXPECT_TRUE(Mix_Playing(channel));
    Audio::advance(length);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(Mix_Playing(channel));
}

TEST_F(SdlMixerAudioBackendTest, ChannelsOfDestroyedSourcesAreReused) {
    // Declared outside the block so the number outlives the source that held the channel.
    int first;
    {
        AudioSource effect("effect");
        effect.setClip(clip("ZiPai.ogg"));
        effect.play();
        first = mixer_->channelOf(effect);
    }
    EXPECT_FALSE(Mix_Playing(first)) << "a destroyed source falls silent";
    AudioSource next("next");
    EXPECT_EQ(mixer_->channelOf(next), first);
}

TEST_F(SdlMixerAudioBackendTest, AnUndecodableClipIsLoggedOnceAndKeepsTime) {
    AudioSource effect("effect");
    // Built directly with a length of 1 second, not loaded, so the missing file first matters when
    // the mixer needs its sound.
    effect.setClip(std::make_shared<AudioClip>(kAudio / "no-such-sound.ogg", 1.0));
    effect.play();
    // The second play meets the same failure, yet the error count must stay at 1.
    effect.play();
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(effect.isPlaying());  // the game still sees the clip play for its length
}

// Does without the fixture, whose SetUp needs a device that opens. An unknown driver name makes
// opening fail, which gives an empty pointer and a log line.
TEST(SdlMixerAudioBackendOpenTest, WithoutAnAudioDeviceThereIsNone) {
    Log::setEchoToStderr(false);
    Log::clearCaptured();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(SdlMixerAudioBackend::open());
    EXPECT_TRUE(Log::contains("no audio device"));
    // Put back so that later tests do not inherit the bad driver name.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
