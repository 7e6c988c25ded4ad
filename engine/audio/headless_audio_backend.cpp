/*
 * Simulates playback by keeping a state and a position for each source and moving the playing ones
 * on with the game clock. Play copies the clip and the loop flag from the source, and advance
 * works from these copies alone. Entries are keyed by the source's address and live until the
 * source is destroyed.
 */
#include "engine/audio/headless_audio_backend.h"

#include <cmath>

#include "engine/audio/audio_source.h"

namespace engine {
namespace {

// Sums of 1/60 s steps miss round lengths by a few ulps; this much short of the end counts
// as the end.
constexpr double kEndTolerance = 1e-6;

}  // namespace

void HeadlessAudioBackend::sourceCreated(const AudioSource& source) {
    // Indexing creates the entry in its default state: stopped, at 0, without a clip.
    playbacks_[&source];
}

void HeadlessAudioBackend::sourceDestroyed(const AudioSource& source) {
    playbacks_.erase(&source);
}

void HeadlessAudioBackend::play(const AudioSource& source) {
    Playback& playback = playbacks_[&source];
    // Shares ownership, so the clip stays alive for advance even if the source lets go of it.
    playback.clip = source.clip();
    playback.loop = source.loop();
    playback.position = 0;
    playback.state = PlaybackState::Playing;
}

void HeadlessAudioBackend::pause(const AudioSource& source) {
    playbacks_[&source].state = PlaybackState::Paused;
}

void HeadlessAudioBackend::resume(const AudioSource& source) {
    playbacks_[&source].state = PlaybackState::Playing;
}

void HeadlessAudioBackend::stop(const AudioSource& source) {
    Playback& playback = playbacks_[&source];
    playback.state = PlaybackState::Stopped;
    playback.position = 0;
}

void HeadlessAudioBackend::setLoop(const AudioSource& source, bool loop) {
    // Needed because play took a copy of the flag; this lets a change during playback decide what
    // happens at the clip's end.
    playbacks_[&source].loop = loop;
}

void HeadlessAudioBackend::advance(double seconds) {
    if (!(seconds > 0)) return;  // also refuses NaN
    for (auto& [source, playback] : playbacks_) {
        if (playback.state != PlaybackState::Playing) continue;
        const double length = playback.clip->lengthSeconds();
        playback.position += seconds;
        if (length - playback.position > kEndTolerance) continue;
        if (!playback.loop) {
            playback.state = PlaybackState::Stopped;
            playback.position = 0;
        } else if (length <= 0) {
            // Handled apart because fmod with a length of 0 gives NaN.
            playback.position = 0;
        } else {
            // Keeps the overshoot: a 0.5 s clip at 0.51 goes on from 0.01. A step longer than the
            // clip wraps several times at once.
            playback.position = std::fmod(playback.position, length);
            // A position just short of the end, such as 0.4999999 of 0.5, passes through fmod
            // unchanged; it counts as the end, so it becomes the start.
            if (length - playback.position <= kEndTolerance) playback.position = 0;
        }
    }
}

PlaybackState HeadlessAudioBackend::state(const AudioSource& source) const {
    // Looked up with find, as indexing would insert an entry and is not possible in a const
    // method.
    auto found = playbacks_.find(&source);
    return found == playbacks_.end() ? PlaybackState::Stopped : found->second.state;
}

double HeadlessAudioBackend::time(const AudioSource& source) const {
    auto found = playbacks_.find(&source);
    return found == playbacks_.end() ? 0 : found->second.position;
}

}  // namespace engine
