/*
 * Reads one sound table entry from JSON, reporting problems through the load context.
 */
#include "game/audio/sound_data.h"

#include <nlohmann/json.hpp>

void engine::FieldTraits<game::SoundData>::read(const nlohmann::json& v, game::SoundData& out,
                                                LoadContext& context) {
    // Both keys must be present before the lookups below, because operator[] on a const JSON
    // object does not tolerate a missing key.
    if (!v.is_object() || !v.contains("soundType") || !v.contains("audioClip")) {
        context.fail("expected {\"soundType\": name, \"audioClip\": data path}");
        return;
    }
    {
        // The inner block ends this scope early, so a clip error is not reported under
        // "soundType".
        LoadContext::PathScope scope(context, "soundType");
        FieldTraits<game::SoundType>::read(v["soundType"], out.soundType, context);
    }
    LoadContext::PathScope scope(context, "audioClip");
    FieldTraits<std::shared_ptr<AudioClip>>::read(v["audioClip"], out.audioClip, context);
}
