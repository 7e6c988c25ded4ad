#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/resources/audio_clip.h"

namespace engine {

// Plays nothing aloud but keeps every source's position with the game clock and the real
// clip lengths, so tests and headless runs see music end and loop when it would.
// On advance, a playing source moves on by the step; when its position reaches the clip's
// length (within a microsecond, so a 0.5 s clip ends on exactly the 30th step of 1/60 s):
// a looping one wraps around to the remainder, any other one stops at position 0.
// A clip of length 0 ends on the next step, or stays at 0 when looping.
class HeadlessAudioBackend : public AudioBackend {
public:
    void sourceCreated(const AudioSource& source) override;
    void sourceDestroyed(const AudioSource& source) override;

    void play(const AudioSource& source) override;
    void pause(const AudioSource& source) override;
    void resume(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void setVolume(const AudioSource&, float) override {}  // nothing is heard anyway
    void setLoop(const AudioSource& source, bool loop) override;

    void advance(double seconds) override;

    PlaybackState state(const AudioSource& source) const override;
    double time(const AudioSource& source) const override;

private:
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        PlaybackState state = PlaybackState::Stopped;
        double position = 0;
        bool loop = false;
    };

    std::unordered_map<const AudioSource*, Playback> playbacks_;
};

}  // namespace engine
