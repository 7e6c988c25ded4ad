#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioSource;

// The audio system: the back end every source plays through, the game clock that drives it,
// and a log of what was played, for tests and headless runs.
class Audio {
public:
    // Installs a back end; null installs a fresh headless one (the default). Live sources are
    // announced to it and start out stopped there: what the old back end played is gone.
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();

    // Called by the game loop once per fixed step with the step's length (1/60 s). Sources
    // whose clip ended in this step get an "end" event.
    static void advance(double seconds);

    // The sources playing now (not paused, not stopped), muted ones included, oldest first.
    static std::vector<const AudioSource*> activeSources();

    // One line per change, oldest first, e.g. "play bgm.ogg on bgm vol 0.5 loop",
    // "volume 0 on bgm", "loop bgm.ogg on bgm", "pause bgm.ogg on bgm2",
    // "resume bgm.ogg on bgm2", "stop click.ogg on effect", "end lose.ogg on bgm".
    // Keeps the latest kEventsKept lines so a long run does not grow without bound.
    static constexpr size_t kEventsKept = 1000;
    static const std::deque<std::string>& events();
    static void clearEvents();

private:
    friend class AudioSource;
    static void add(AudioSource& source);
    static void remove(AudioSource& source);
    static void record(std::string event);
};

}  // namespace engine
