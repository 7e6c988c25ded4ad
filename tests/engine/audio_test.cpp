/*
 * Pins down playback timing, pausing, looping, volume and event logging of audio sources without a
 * sound device. Playback moves when a test calls Audio::advance, here in steps of 1/60 s, so
 * outcomes can be stated as step counts. Sources are known to the static Audio class while they
 * live, and their state changes leave text lines in its event log, which the tests compare. The
 * fixture resets the back end and the event log before each test because both are shared by the
 * process.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// Not exactly representable in binary, so positions summed over many steps are compared with a
// tolerance.
constexpr double kStep = 1.0 / 60;

std::shared_ptr<AudioClip> clipOf(const char* name, double seconds) {
    return std::make_shared<AudioClip>(name, seconds);
}

void advanceSteps(int steps) {
    for (int i = 0; i < steps; ++i) Audio::advance(kStep);
}

// Both calls must refer to the same container for the iterators to match, so events() has to hand
// out a reference. The result is a copy that later events do not change.
std::vector<std::string> eventList() {
    return {Audio::events().begin(), Audio::events().end()};
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        // Null has to select a default back end that keeps time, since the tests play and advance
        // right after this.
        Audio::setBackend(nullptr);
        Audio::clearEvents();
    }
};

struct LengthCase {
    double seconds;
    int stepsToEnd;  // the first 1/60 s step at which the clock has reached the length
};

TEST_F(AudioTest, NonLoopingClipStopsOnTheStepThatReachesItsLength) {
    // 0.26 s is 15.6 steps, so the end falls on step 16, while 0.5 s is 30 steps. A clip of length
    // 0 still counts as playing until the first advance, because play itself does not end it.
    const LengthCase cases[] = {{0.5, 30}, {1.25, 75}, {0.26, 16}, {kStep, 1}, {0, 1}};
    for (const LengthCase& c : cases) {
        AudioSource source("effect");
        source.setClip(clipOf("lose.ogg", c.seconds));
        source.play();
        advanceSteps(c.stepsToEnd - 1);
        EXPECT_TRUE(source.isPlaying()) << c.seconds;
        // Drops the play line, so the last step must log the end line and nothing else.
        Audio::clearEvents();
        advanceSteps(1);
        EXPECT_FALSE(source.isPlaying()) << c.seconds;
        EXPECT_EQ(source.time(), 0) << c.seconds;
        EXPECT_EQ(eventList(), std::vector<std::string>{"end lose.ogg on effect"}) << c.seconds;
    }
}

TEST_F(AudioTest, RealClipLengthDrivesTheClock) {
    Resources::setRoot(std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "tests/fixtures/resources");
    AudioSource source("bgm");
    source.setClip(Resources::audioClip("Sound/theme"));  // 1.25 s
    source.play();
    // 1.25 s is 75 steps. The length comes from the loaded fixture clip here, not from a number
    // passed by the test.
    advanceSteps(74);
    EXPECT_TRUE(source.isPlaying());
    advanceSteps(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopingClipWrapsAround) {
    AudioSource source("bgm");
    source.setClip(clipOf("bgm.ogg", 0.5));
    source.setLoop(true);
    source.play();
    advanceSteps(30);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0, 1e-9);
    // 100 whole passes of 30 steps plus 15 more put the clock at 15/60 = 0.25 s, and the rounding
    // error gathered over the wraps must stay below 1e-6.
    advanceSteps(15 + 30 * 100);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25, 1e-6);

    source.setLoop(false);  // the running pass is the last
    // From 0.25 s, 15 of the 30 steps remain: still playing after 14, ended on the next.
    advanceSteps(14);
    EXPECT_TRUE(source.isPlaying());
    advanceSteps(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseContinues) {
    AudioSource source("bgm2");
    source.setClip(clipOf("bgm.ogg", 0.5));
    source.play();
    advanceSteps(10);
    source.pause();
    // These steps must not count: 10 before the pause and 20 after it make up the 30 steps of the
    // clip.
    advanceSteps(100);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_NEAR(source.time(), 10 * kStep, 1e-9);
    EXPECT_TRUE(Audio::activeSources().empty());

    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    advanceSteps(19);
    EXPECT_TRUE(source.isPlaying());
    advanceSteps(1);
    EXPECT_FALSE(source.isPlaying()) << "30 steps of playing in all";
}

TEST_F(AudioTest, UnPauseOnlyResumesAPausedSource) {
    AudioSource source("bgm");
    source.setClip(clipOf("bgm.ogg", 0.5));
    source.unPause();
    EXPECT_FALSE(source.isPlaying()) << "never played";
    source.play();
    source.pause();
    source.stop();
    source.unPause();
    EXPECT_FALSE(source.isPlaying()) << "stopped";
    // Neither unPause call adds a line, so a resume that has nothing to resume leaves no trace in
    // the event log.
    EXPECT_EQ(eventList(),
              (std::vector<std::string>{"play bgm.ogg on bgm vol 1", "pause bgm.ogg on bgm",
                                        "stop bgm.ogg on bgm"}));
}

TEST_F(AudioTest, MutedSourcePlaysOnSilently) {
    AudioSource source("bgm");
    source.setClip(clipOf("bgm.ogg", 0.5));
    source.play();
    source.setVolume(0);
    advanceSteps(10);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 10 * kStep, 1e-9);
    // Volume 0 keeps the source in the active list and its clock running, whereas a paused source
    // leaves the list.
    ASSERT_EQ(Audio::activeSources().size(), 1u);
    EXPECT_EQ(Audio::activeSources()[0], &source);

    source.setVolume(0.5f);
    EXPECT_NEAR(source.time(), 10 * kStep, 1e-9) << "unmuting does not restart";
}

TEST_F(AudioTest, VolumeIsClampedToZeroToOne) {
    // NaN is neither below 0 nor above 1, so a plain range clamp would let it through; the
    // expected result is 0.
    const std::pair<float, float> cases[] = {
        {0.6f, 0.6f}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [asked, kept] : cases) {
        AudioSource source;
        source.setVolume(asked);
        EXPECT_EQ(source.volume(), kept) << asked;
    }
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
    AudioSource source("effect");
    source.setClip(clipOf("click.ogg", 0.5));
    source.play();
    advanceSteps(20);
    source.play();
    EXPECT_EQ(source.time(), 0);
    advanceSteps(10);
    source.pause();
    // A paused source can go on in two ways: unPause keeps the position, play goes back to 0.
    source.play();
    EXPECT_TRUE(source.isPlaying()) << "play also restarts a paused source";
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioTest, SourceWithoutClipLogsAndDoesNothing) {
    AudioSource source("effect");
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Log::contains("audio source effect: play without a clip"));
    EXPECT_TRUE(Audio::events().empty());
}

TEST_F(AudioTest, MissingClipFileLeavesTheChannelSilent) {
    Resources::setRoot(std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "tests/fixtures/resources");
    AudioSource source("bgm");
    source.setClip(clipOf("bgm.ogg", 0.5));
    source.play();

    // The failed load still replaces the clip, so the play below must not fall back to bgm.ogg.
    source.setClip(Resources::audioClip("Sound/missing"));
    EXPECT_TRUE(Log::contains("Sound/missing"));
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "the old clip was replaced by none";
}

TEST_F(AudioTest, EventLogTellsWhatPlaysWhereAtWhichVolume) {
    AudioSource bgm("bgm");
    bgm.setVolume(0.5f);
    bgm.setClip(clipOf("bgm.ogg", 2));
    bgm.play();
    bgm.setLoop(true);
    bgm.setVolume(0);
    bgm.setVolume(0);  // no change, no line
    bgm.pause();
    bgm.unPause();
    // Changing the clip during playback stops the old one first, which is why the stop line names
    // bgm.ogg and the loop line after it names win.ogg.
    bgm.setClip(clipOf("win.ogg", 0.5));
    bgm.setLoop(false);
    bgm.play();
    advanceSteps(30);
    EXPECT_EQ(eventList(), (std::vector<std::string>{
                               "volume 0.5 on bgm",
                               "play bgm.ogg on bgm vol 0.5",
                               "loop bgm.ogg on bgm",
                               "volume 0 on bgm",
                               "pause bgm.ogg on bgm",
                               "resume bgm.ogg on bgm",
                               "stop bgm.ogg on bgm",
                               "no loop win.ogg on bgm",
                               "play win.ogg on bgm vol 0",
                               "end win.ogg on bgm",
                           }));
}

TEST_F(AudioTest, EventLogKeepsTheLatestLines) {
    AudioSource source("effect");
    // A source starts at volume 1, so alternating from 0 changes the value on each call and logs a
    // line each time. The last index is kEventsKept + 4, which is even as long as kEventsKept is
    // even, and that makes volume 0 the newest line.
    for (int i = 0; i < int(Audio::kEventsKept) + 5; ++i)
        source.setVolume(i % 2 == 0 ? 0.0f : 1.0f);
    EXPECT_EQ(Audio::events().size(), Audio::kEventsKept);
    EXPECT_EQ(Audio::events().back(), "volume 0 on effect");
}

TEST_F(AudioTest, DestroyedSourceLeavesTheAudioSystem) {
    {
        AudioSource source("effect");
        source.setClip(clipOf("click.ogg", 0.5));
        source.play();
        EXPECT_EQ(Audio::activeSources().size(), 1u);
    }
    // The source was still playing when its scope ended, so its destructor has to take it off the
    // active list.
    EXPECT_TRUE(Audio::activeSources().empty());
    advanceSteps(40);  // must not touch the freed source
}

// Records what reaches the back end, keeping time like the headless one.
class RecordingBackend : public HeadlessAudioBackend {
public:
    // Keeps a reference, so the vector must outlive the back end.
    explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
    void sourceCreated(const AudioSource& source) override {
        calls_.push_back("created " + source.name());
        HeadlessAudioBackend::sourceCreated(source);
    }
    void play(const AudioSource& source) override {
        calls_.push_back("play " + source.name());
        HeadlessAudioBackend::play(source);
    }
    void resume(const AudioSource& source) override {
        calls_.push_back("resume " + source.name());
        HeadlessAudioBackend::resume(source);
    }

private:
    std::vector<std::string>& calls_;
};

TEST_F(AudioTest, AnotherBackendPlugsInAndLearnsTheLiveSources) {
    AudioSource bgm("bgm");
    bgm.setClip(clipOf("bgm.ogg", 0.5));
    bgm.play();

    std::vector<std::string> calls;
    // bgm exists before this back end does, so installing it has to report the live sources:
    // "created bgm" comes first, ahead of the source constructed below.
    Audio::setBackend(std::make_unique<RecordingBackend>(calls));
    EXPECT_FALSE(bgm.isPlaying()) << "what the old back end played is gone";
    AudioSource effect("effect");
    bgm.unPause();  // not paused on this back end: nothing to resume
    bgm.play();
    EXPECT_EQ(calls, (std::vector<std::string>{"created bgm", "created effect", "play bgm"}));
    // Audio owns the back end, which refers to the local calls vector, so it is replaced before
    // that vector goes out of scope.
    Audio::setBackend(nullptr);
}

}  // namespace
}  // namespace engine
