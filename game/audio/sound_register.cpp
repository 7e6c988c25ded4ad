/*
 * Finds the clip for a sound name by searching the scene's sound list in order.
 */
#include "game/audio/sound_register.h"

namespace game {

std::shared_ptr<engine::AudioClip> SoundRegister::GetClip(SoundType soundType) const {
    // The first match ends the search even if its clip is empty; a later duplicate is not tried.
    for (const SoundData& entry : soundList)
        if (entry.soundType == soundType) return entry.audioClip;
    return nullptr;
}

void SoundRegister::bind(engine::Binder<SoundRegister>& b) {
    b.field("soundList", &SoundRegister::soundList);
}

}  // namespace game
