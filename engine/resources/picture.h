#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// A PNG file the game draws. Its size is known at once, from the file's header; its pixels
// are decoded on first use, so loading a scene for layout or a headless test decodes nothing.
// Decoding needs no video device. Get pictures through Resources::picture.
class Picture {
public:
    // A header can claim any size: 89 bytes claiming 30000 x 30000 would take 3.4 GB to
    // decode. A picture beyond these is refused before decoding. The game's largest are
    // 1080 x 1920 (the backgrounds, 2.1 million pixels): the limits leave 4 times that side
    // and 8 times those pixels, within the texture size renderers take.
    static constexpr int kLargestSide = 8192;            // pixels
    static constexpr int64_t kMostPixels = 4096 * 4096;  // 64 MB as RGBA

    // Reads the size of `file` from its header; none (with a logged error naming the file)
    // when it is missing, is no PNG, or is larger than the limits above.
    static std::shared_ptr<Picture> load(const std::filesystem::path& file);

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The file name, e.g. "nvzhu.png": short enough for logs and scene dumps.
    std::string name() const { return path_.filename().string(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the whole run and never reused, so a texture cache keyed by it cannot mistake
    // a picture loaded again for one that was freed.
    uint64_t id() const { return id_; }

    // RGBA, 8 bits per channel, row-major, top row first, stride width() * 4. Decoded on the
    // first call; empty when the file cannot be decoded (logged once), so callers draw nothing.
    const std::vector<uint8_t>& pixels() const;

    // The file decoded into a new SDL surface (the caller frees it), read through DataFiles;
    // null when it cannot be, or is no PNG within the limits, with why in `failure` (a
    // sentence naming the file). Decodes nothing before the header passed.
    static SDL_Surface* decodeSurface(const std::filesystem::path& file, std::string& failure);
    // The same, with the failure logged.
    static SDL_Surface* decodeSurface(const std::filesystem::path& file);

private:
    Picture(std::filesystem::path path, int width, int height);

    std::filesystem::path path_;
    int width_;
    int height_;
    uint64_t id_;
    mutable std::vector<uint8_t> pixels_;
    mutable bool decodeTried_ = false;
};

}  // namespace engine
