#pragma once

#include <memory>
#include <string>

#include "engine/resources/audio_clip.h"
#include "engine/resources/resource_fields.h"
#include "game/audio/sound_type.h"

namespace game {

// One entry of the sound table: which clip a sound name plays.
struct SoundData {
    SoundType soundType = SoundType::playButton;
    std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace game

// In scene data an entry reads {"soundType": "bgm", "audioClip": "Audio/bgm"}.
template <>
struct engine::FieldTraits<game::SoundData> {
    static std::string kind() { return "sound entry"; }
    static void read(const nlohmann::json& v, game::SoundData& out, LoadContext& context);
    static void copy(const game::SoundData& from, game::SoundData& to, const CopyRemap&) {
        to = from;
    }
};
