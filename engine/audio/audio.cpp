/*
 * Keeps the list of live audio sources, the back end that plays them and a bounded log of events,
 * all in one shared state. Sources add and remove themselves and record their own changes; advance
 * adds the "end" events, which no source reports itself.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio_backend.h"

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    std::vector<AudioSource*> sources;  // in creation order
    std::deque<std::string> events;
};

AudioState& state() {
    static AudioState instance;
    return instance;
}

}  // namespace

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    AudioState& s = state();
    s.backend = backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>();
    // The new back end has not seen these sources yet, as they were announced only to earlier
    // ones.
    for (AudioSource* source : s.sources) s.backend->sourceCreated(*source);
}

AudioBackend& Audio::backend() {
    return *state().backend;
}

void Audio::advance(double seconds) {
    // Taken before the clock moves: a source playing now but not afterwards has reached its clip's
    // end. A looping source that wraps around is still playing and gets no event.
    std::vector<const AudioSource*> wasPlaying = activeSources();
    backend().advance(seconds);
    for (const AudioSource* source : wasPlaying)
        if (!source->isPlaying()) record("end " + source->description());
}

std::vector<const AudioSource*> Audio::activeSources() {
    std::vector<const AudioSource*> playing;
    for (const AudioSource* source : state().sources)
        if (source->isPlaying()) playing.push_back(source);
    return playing;
}

const std::deque<std::string>& Audio::events() {
    return state().events;
}

void Audio::clearEvents() {
    state().events.clear();
}

void Audio::add(AudioSource& source) {
    AudioState& s = state();
    s.sources.push_back(&source);
    s.backend->sourceCreated(source);
}

void Audio::remove(AudioSource& source) {
    AudioState& s = state();
    s.backend->sourceDestroyed(source);
    // The source must be in the list, which holds because its constructor added it.
    s.sources.erase(std::find(s.sources.begin(), s.sources.end(), &source));
}

void Audio::record(std::string event) {
    std::deque<std::string>& events = state().events;
    events.push_back(std::move(event));
    if (events.size() > kEventsKept) events.pop_front();
}

}  // namespace engine
