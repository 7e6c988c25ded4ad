#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/headless_audio_backend.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

// Makes the audio sources heard through SDL_mixer. Each source has a mixer channel of its
// own, so the game's two music sources and its effect source play, pause, loop and change
// volume independently; clips (Ogg Vorbis or WAVE) are decoded whole on their first play and
// kept. Volume 0..1 maps to the mixer's 0..128.
//
// Playback state and position follow the game clock exactly as on the headless back end (so
// the game sees the same thing in a window as in a test); the mixer is kept in step with it:
// a sound the clock ends (a loop switched off) is cut there, and a looping sound the mixer
// played to its end (the loop switched on during play) starts again.
class SdlMixerAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; none, with one logged line, when there is no device.
    static std::unique_ptr<SdlMixerAudioBackend> open();
    ~SdlMixerAudioBackend() override;

    void sourceCreated(const AudioSource& source) override;
    void sourceDestroyed(const AudioSource& source) override;

    void play(const AudioSource& source) override;
    void pause(const AudioSource& source) override;
    void resume(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void setVolume(const AudioSource& source, float volume) override;
    void setLoop(const AudioSource& source, bool loop) override;

    void advance(double seconds) override;

    PlaybackState state(const AudioSource& source) const override;
    double time(const AudioSource& source) const override;

    // The mixer channel a source plays on, -1 for one it does not know (for tests).
    int channelOf(const AudioSource& source) const;

private:
    SdlMixerAudioBackend() = default;
    Mix_Chunk* chunkOf(const AudioClip& clip);
    void start(const AudioSource& source, int channel);

    HeadlessAudioBackend clock_;
    std::unordered_map<const AudioSource*, int> channels_;
    std::vector<int> freeChannels_;
    int channelsInUse_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null: cannot be decoded
};

}  // namespace engine
