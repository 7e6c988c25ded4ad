#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// A sound file the game plays: its file and its real length. Samples are decoded by the
// back end that makes sound (SDL_mixer reads path()); the headless back end needs only the
// length. Get clips through Resources::audioClip.
class AudioClip {
public:
    // Reads the length of `file` (Ogg Vorbis or WAVE); none, with a logged error naming the
    // file, when it cannot be read.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file);

    AudioClip(std::filesystem::path path, double lengthSeconds)
        : path_(std::move(path)), lengthSeconds_(lengthSeconds) {}

    const std::filesystem::path& path() const { return path_; }
    // The file name, e.g. "bgm.ogg", as the audio event log shows it.
    std::string name() const { return path_.filename().string(); }
    double lengthSeconds() const { return lengthSeconds_; }

private:
    std::filesystem::path path_;
    double lengthSeconds_;
};

}  // namespace engine
