/*
 * Measures a sound file before making a clip of it, so a clip from load() has a length read from
 * its file.
 */
#include "engine/resources/audio_clip.h"

#include "engine/log/log.h"
#include "engine/resources/clip_length.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file) {
    std::optional<double> length = clipLengthSeconds(file);
    if (!length) {
        Log::error("audio clip " + file.string() + " is not a readable Ogg Vorbis or WAVE file");
        return nullptr;
    }
    return std::make_shared<AudioClip>(file, *length);
}

}  // namespace engine
