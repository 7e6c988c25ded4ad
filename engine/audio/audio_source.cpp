/*
 * Turns calls on a source into back end transitions and event log lines. The source itself holds
 * only name, clip, loop flag and volume; whether it plays, and where, is asked of the current back
 * end each time. Methods check that state first, so a call that would change nothing reaches
 * neither the back end nor the log.
 */
#include "engine/audio/audio_source.h"

#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/log/log.h"

namespace engine {
namespace {

std::string formatVolume(float volume) {
    char text[16];
    // Six significant digits at most, so 0.5 prints as "0.5" and a tiny volume in exponent form
    // still fits the buffer.
    std::snprintf(text, sizeof text, "%g", double(volume));
    return text;
}

PlaybackState stateOf(const AudioSource& source) {
    return Audio::backend().state(source);
}

}  // namespace

AudioSource::AudioSource(std::string name) : name_(std::move(name)) {
    Audio::add(*this);
}

AudioSource::~AudioSource() {
    Audio::remove(*this);
}

std::string AudioSource::label() const {
    return name_.empty() ? "(unnamed)" : name_;
}

std::string AudioSource::description() const {
    return (clip_ ? clip_->name() : "no clip") + " on " + label();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Must come before the clip is replaced, so that the "stop" line names the clip that was
    // playing.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    Audio::backend().setLoop(*this, loop);
    Audio::record((loop ? "loop " : "no loop ") + description());
}

void AudioSource::setVolume(float volume) {
    // 1.5 becomes 1 and -0.2 becomes 0. The comparison below uses the clamped value, so going from
    // 1 to 1.5 logs nothing.
    const float clamped = volume > 1 ? 1 : volume > 0 ? volume : 0;  // NaN fails both tests
    if (clamped == volume_) return;
    volume_ = clamped;
    Audio::backend().setVolume(*this, clamped);
    Audio::record("volume " + formatVolume(clamped) + " on " + label());
}

void AudioSource::play() {
    if (!clip_) {
        Log::warning("audio source " + label() + ": play without a clip");
        return;
    }
    // No state check here: a playing or paused source restarts, and the log shows a new "play"
    // without a "stop" before it.
    Audio::backend().play(*this);
    Audio::record("play " + description() + " vol " + formatVolume(volume_) +
                  (loop_ ? " loop" : ""));
}

void AudioSource::pause() {
    if (stateOf(*this) != PlaybackState::Playing) return;
    Audio::backend().pause(*this);
    Audio::record("pause " + description());
}

void AudioSource::unPause() {
    if (stateOf(*this) != PlaybackState::Paused) return;
    Audio::backend().resume(*this);
    Audio::record("resume " + description());
}

void AudioSource::stop() {
    if (stateOf(*this) == PlaybackState::Stopped) return;
    Audio::backend().stop(*this);
    Audio::record("stop " + description());
}

bool AudioSource::isPlaying() const {
    return stateOf(*this) == PlaybackState::Playing;
}

bool AudioSource::isPaused() const {
    return stateOf(*this) == PlaybackState::Paused;
}

double AudioSource::time() const {
    return Audio::backend().time(*this);
}

}  // namespace engine
