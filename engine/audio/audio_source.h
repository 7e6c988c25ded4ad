#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/resources/audio_clip.h"

namespace engine {

// One channel that plays one clip at a time, as a scene's music or effect player.
// The rules, the same on every back end:
//   play()     starts the clip from 0, whatever the source was doing (so playing a playing
//              source restarts it). Without a clip it logs a warning and changes nothing.
//   pause()    while playing: holds the position. Otherwise nothing.
//   unPause()  while paused: continues from the held position. Otherwise nothing.
//   stop()     back to the start; a later unPause() does nothing.
//   setClip()  stops what the source was playing; the new clip waits for play().
// A non-looping clip stops by itself at its end; a looping one starts over. Volume (0..1,
// default 1) never stops playback: a muted source plays on silently. isPlaying() is false
// while paused. Every change is written to the audio event log (audio.h).
// A source registers itself with Audio for its whole life, so it is neither copied nor moved.
class AudioSource {
public:
    explicit AudioSource(std::string name = "");
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Names the source in the event log, e.g. after its scene object ("bgm", "effect").
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return loop_; }
    void setLoop(bool loop);

    float volume() const { return volume_; }
    // Clamped to 0..1; NaN counts as 0.
    void setVolume(float volume);

    void play();
    void pause();
    void unPause();
    void stop();

    bool isPlaying() const;
    bool isPaused() const;
    // Playback position in seconds; 0 when stopped.
    double time() const;

    // "bgm.ogg on bgm": the clip and the source, as event log lines name them.
    std::string description() const;

private:
    // The name, or "(unnamed)" so log lines never name an empty source.
    std::string label() const;
    std::string name_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
};

}  // namespace engine
