#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>

namespace engine {

// Playing time of a sound file in seconds, read without an audio device so the headless
// audio back end can keep time with real clips. Recognises the format by its content
// (Ogg Vorbis or RIFF WAVE), not by the file name. None for a missing, unknown or broken file.
std::optional<double> clipLengthSeconds(const std::filesystem::path& file);

// Ogg Vorbis: the sample rate from the identification header of the first Vorbis stream,
// the sample count from the granule position of that stream's last complete page. A file cut
// off mid-page counts up to its last complete page, as a decoder would play it.
std::optional<double> oggVorbisLengthSeconds(std::istream& in);

// WAVE, from the file's bytes: decoded by SDL (PCM, float and ADPCM alike); sample bytes over
// the byte rate.
std::optional<double> wavLengthSeconds(const std::string& bytes);

}  // namespace engine
