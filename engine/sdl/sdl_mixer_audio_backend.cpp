/*
 * Plays audio sources through SDL_mixer while a headless back end keeps the time. Starting,
 * pausing, resuming and stopping go to the clock first and then to the source's mixer channel;
 * state and position are answered by the clock alone. open() starts the device and leaves the
 * mixer without channels, so sourceCreated() has to give a source its channel before playback
 * calls on it can be heard. advance() then compares clock and mixer and corrects the mixer where
 * the two disagree.
 */
#include "engine/sdl/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/data_files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;   // Hz
constexpr int kBufferFrames = 1024;  // about 23 ms of latency at 44.1 kHz

// Rounds to the nearest mixer step instead of cutting off: 0.3 gives 38.4 and so 38, 0.999 gives
// about 127.9 and so 128.
int mixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

// SDL's audio subsystem stays started after a failure: stopping it costs a tenth of a second
// (SDL joins its device-detection thread), and the game is starting up.
std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("no audio device (") + SDL_GetError() +
                  "); the game runs silent on the headless audio back end");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Log::info(std::string("no audio device (") + Mix_GetError() +
                  "); the game runs silent on the headless audio back end");
        Mix_Quit();
        return nullptr;
    }
    Mix_AllocateChannels(0);  // channels are made as sources appear
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioBackend::sourceCreated(const AudioSource& source) {
    clock_.sourceCreated(source);
    int channel;
    if (!freeChannels_.empty()) {
        channel = freeChannels_.back();
        freeChannels_.pop_back();
    } else {
        channel = channelsInUse_++;
        // Mix_AllocateChannels(-1) only reports the current count. With no channel freed in
        // between, the first source makes 2, the third finds 2 < 3 and makes 6, and the seventh
        // makes 14. channelsInUse_ does not fall when a source goes; its channel waits in
        // freeChannels_.
        if (Mix_AllocateChannels(-1) < channelsInUse_) Mix_AllocateChannels(channelsInUse_ * 2);
    }
    channels_[&source] = channel;
    // A reused channel still has the volume of its former source.
    Mix_Volume(channel, mixerVolume(source.volume()));
}

void SdlMixerAudioBackend::sourceDestroyed(const AudioSource& source) {
    clock_.sourceDestroyed(source);
    auto found = channels_.find(&source);
    if (found == channels_.end()) return;
    Mix_HaltChannel(found->second);
    freeChannels_.push_back(found->second);
    channels_.erase(found);
}

void SdlMixerAudioBackend::play(const AudioSource& source) {
    clock_.play(source);
    start(source, channelOf(source));
}

void SdlMixerAudioBackend::start(const AudioSource& source, int channel) {
    Mix_Chunk* chunk = chunkOf(*source.clip());
    // A clip that failed to load stays silent while the clock runs on. A channel of -1 must not
    // get through, because Mix_PlayChannel would then pick any free channel.
    if (chunk == nullptr || channel < 0) return;
    Mix_Volume(channel, mixerVolume(source.volume()));
    Mix_PlayChannel(channel, chunk, source.loop() ? -1 : 0);
}

// An unknown source gives -1, which SDL_mixer reads as all channels; without the check, pausing it
// would pause every sound. resume(), stop() and setVolume() need the check for the same reason.
void SdlMixerAudioBackend::pause(const AudioSource& source) {
    clock_.pause(source);
    if (int channel = channelOf(source); channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioBackend::resume(const AudioSource& source) {
    clock_.resume(source);
    if (int channel = channelOf(source); channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioBackend::stop(const AudioSource& source) {
    clock_.stop(source);
    if (int channel = channelOf(source); channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::setVolume(const AudioSource& source, float volume) {
    if (int channel = channelOf(source); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

// The mixer takes its loop count when a sound starts, so a change during play reaches only the
// clock here.
void SdlMixerAudioBackend::setLoop(const AudioSource& source, bool loop) {
    clock_.setLoop(source, loop);
}

void SdlMixerAudioBackend::advance(double seconds) {
    clock_.advance(seconds);
    // Mix_Playing also counts paused channels, and a paused source matches neither branch, so it
    // is left alone. A sound without loop that the mixer finishes before the clock is not started
    // again. A looping clip that cannot be decoded reaches start() on each call and returns there
    // on the remembered null.
    for (const auto& [source, channel] : channels_) {
        const PlaybackState state = clock_.state(*source);
        const bool sounding = Mix_Playing(channel) != 0;
        if (state == PlaybackState::Stopped && sounding)
            Mix_HaltChannel(channel);
        else if (state == PlaybackState::Playing && source->loop() && !sounding)
            start(*source, channel);
    }
}

PlaybackState SdlMixerAudioBackend::state(const AudioSource& source) const {
    return clock_.state(source);
}

double SdlMixerAudioBackend::time(const AudioSource& source) const {
    return clock_.time(source);
}

int SdlMixerAudioBackend::channelOf(const AudioSource& source) const {
    auto found = channels_.find(&source);
    return found == channels_.end() ? -1 : found->second;
}

Mix_Chunk* SdlMixerAudioBackend::chunkOf(const AudioClip& clip) {
    const std::string file = clip.path().string();
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    std::optional<std::string> bytes = DataFiles::read(clip.path());
    // The bytes are needed only during this call, as Mix_LoadWAV_RW decodes into memory of its
    // own; the final 1 makes it close the SDL_RWops too.
    Mix_Chunk* chunk =
        bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1) : nullptr;
    if (chunk == nullptr)
        Log::error("sound " + file +
                   " cannot be decoded: " + (bytes ? Mix_GetError() : "it cannot be read"));
    chunks_[file] = chunk;  // a failure is remembered, so it is logged once
    return chunk;
}

}  // namespace engine
