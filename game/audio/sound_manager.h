#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/binder.h"
#include "game/audio/sound_type.h"
#include "game/base/singleton1.h"

namespace game {

// Music on two channels and effects on one, in the boot scene for the whole run. The music
// and effect switches mute and unmute by volume only, so a muted channel plays on silently
// and is heard again, where it has got to, when switched back on.
class SoundManager : public Singleton1<SoundManager> {
    ENGINE_COMPONENT(SoundManager, Singleton1<SoundManager>)
public:
    static constexpr float kMusicVolume = 0.5f;   // music channels while music is on
    static constexpr float kEffectVolume = 0.6f;  // effect channel while effects are on

    engine::AudioSource bgm{"bgm"};    // the main music channel
    engine::AudioSource bgm2{"bgm2"};  // the second music channel
    engine::AudioSource effect{"effect"};

    // Applies the music and effect switches of the game-wide manager, which must be set up
    // first in the boot scene.
    void Init();

    // An effect replaces the one playing: there is one effect channel.
    void PlayEffect(SoundType soundType);
    // New music replaces whatever the channel was playing and starts from the beginning.
    void PlayBgm(SoundType soundType, bool isLoop);
    void PlayBgm2(SoundType soundType, bool isLoop);
    void PauseBgm2();

    void MuteBgm();
    void ListenBgm();
    void MuteEffect();
    void ListenEffect();

    static void bind(engine::Binder<SoundManager>& b);

protected:
    void awake() override;

private:
    // Gives `channel` the clip of `soundType` and plays it from the start; without a sound
    // table nothing happens.
    void play(engine::AudioSource& channel, SoundType soundType, bool isLoop);
};

}  // namespace game
