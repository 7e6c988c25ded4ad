/*
 * Plays sounds on three channels by looking up each clip in the SoundRegister, and carries the
 * on/off switches as channel volumes. The public Play methods differ only in channel and looping
 * and share play(), which never touches the volume, so music started while muted stays silent
 * until ListenBgm().
 */
#include "game/audio/sound_manager.h"

#include <string>

#include "engine/log/log.h"
#include "game/audio/sound_register.h"
#include "game/base/game_state.h"

namespace game {

void SoundManager::awake() {
    Singleton1::awake();
    Init();
}

void SoundManager::Init() {
    // Only 1 counts as on: a stored 0 and a stored 2 both mute here.
    if (GameState::get().bgm == 1)
        ListenBgm();
    else
        MuteBgm();
    if (GameState::get().effect == 1)
        ListenEffect();
    else
        MuteEffect();
}

void SoundManager::play(engine::AudioSource& channel, SoundType soundType, bool isLoop) {
    SoundRegister* sounds = SoundRegister::Instance.get();
    if (!sounds) return;
    std::shared_ptr<engine::AudioClip> clip = sounds->GetClip(soundType);
    channel.setClip(clip);  // a missing clip still silences what the channel played
    if (!clip) {
        // The name list is indexed by the enum value, so the values must run from 0 without gaps,
        // in the order of the names: Shi = 11 reads names[11].
        engine::Log::warning("SoundRegister has no clip for the sound " +
                             std::string(engine::EnumNames<SoundType>::names[int(soundType)]));
        return;
    }
    channel.setLoop(isLoop);
    channel.play();
}

void SoundManager::PlayEffect(SoundType soundType) {
    play(effect, soundType, false);
}

void SoundManager::PlayBgm(SoundType soundType, bool isLoop) {
    play(bgm, soundType, isLoop);
}

void SoundManager::PlayBgm2(SoundType soundType, bool isLoop) {
    play(bgm2, soundType, isLoop);
}

void SoundManager::PauseBgm2() {
    bgm2.pause();
}

void SoundManager::MuteBgm() {
    bgm.setVolume(0);
    bgm2.setVolume(0);
}

void SoundManager::ListenBgm() {
    bgm.setVolume(kMusicVolume);
    bgm2.setVolume(kMusicVolume);
}

void SoundManager::MuteEffect() {
    effect.setVolume(0);
}

void SoundManager::ListenEffect() {
    effect.setVolume(kEffectVolume);
}

void SoundManager::bind(engine::Binder<SoundManager>& b) {
    b.method("Init", &SoundManager::Init)
        .method("PauseBgm2", &SoundManager::PauseBgm2)
        .method("MuteBgm", &SoundManager::MuteBgm)
        .method("ListenBgm", &SoundManager::ListenBgm)
        .method("MuteEffect", &SoundManager::MuteEffect)
        .method("ListenEffect", &SoundManager::ListenEffect);
}

}  // namespace game
