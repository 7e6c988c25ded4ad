#pragma once

namespace engine {

class AudioSource;

enum class PlaybackState { Stopped, Playing, Paused };

// What makes (or pretends to make) the sound of the audio sources. AudioSource decides the
// rules (what play, pause, unPause and stop mean, see audio_source.h) and tells the back end
// only the transitions that happen, so every back end behaves alike:
//   play     start the source's clip from 0 with its current loop flag and volume (the source
//            always has a clip when this is called)
//   pause    only called while playing; keep the position
//   resume   only called while paused; continue from the kept position
//   stop     back to Stopped at position 0
// The headless back end is the default (headless_audio_backend.h); the one that makes sound
// plugs in through Audio::setBackend.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void sourceCreated(const AudioSource& source) = 0;
    virtual void sourceDestroyed(const AudioSource& source) = 0;

    virtual void play(const AudioSource& source) = 0;
    virtual void pause(const AudioSource& source) = 0;
    virtual void resume(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void setVolume(const AudioSource& source, float volume) = 0;
    virtual void setLoop(const AudioSource& source, bool loop) = 0;

    // The game clock moved on by `seconds` (once per fixed step of 1/60 s).
    virtual void advance(double seconds) = 0;

    virtual PlaybackState state(const AudioSource& source) const = 0;
    // Playback position in seconds; 0 when stopped.
    virtual double time(const AudioSource& source) const = 0;
};

}  // namespace engine
