#pragma once

#include <memory>
#include <vector>

#include "engine/core/binder.h"
#include "engine/resources/audio_clip.h"
#include "game/audio/sound_data.h"
#include "game/audio/sound_type.h"
#include "game/base/singleton1.h"

namespace game {

// The sound table of the boot scene: which clip each sound name plays. A name may be listed
// more than once; the first entry wins.
class SoundRegister : public Singleton1<SoundRegister> {
    ENGINE_COMPONENT(SoundRegister, Singleton1<SoundRegister>)
public:
    std::vector<SoundData> soundList;  // scene data

    // The clip of the first entry for `soundType`, or none.
    std::shared_ptr<engine::AudioClip> GetClip(SoundType soundType) const;

    static void bind(engine::Binder<SoundRegister>& b);
};

}  // namespace game
