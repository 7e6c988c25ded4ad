#include "engine/resources/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/log/log.h"
#include "engine/resources/data_files.h"

namespace engine {
namespace {

struct PictureSize {
    int width;
    int height;
};

uint32_t readBigEndian32(const unsigned char* data) {
    return uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3];
}

// The size from a PNG's header chunk (signature, then IHDR with width and height first).
std::optional<PictureSize> readPngSize(const std::filesystem::path& file) {
    std::array<unsigned char, 24> header{};
    std::optional<std::string> start = DataFiles::read(file, header.size());
    if (!start || start->size() < header.size()) return std::nullopt;
    std::memcpy(header.data(), start->data(), header.size());
    if (std::memcmp(header.data(), "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(&header[12], "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = readBigEndian32(&header[16]);
    const uint32_t height = readBigEndian32(&header[20]);
    constexpr uint32_t kLargestSide = 1u << 24;  // far beyond any screen; rejects garbage
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return std::nullopt;
    return PictureSize{int(width), int(height)};
}

// Decodes `file` to tightly packed RGBA rows; empty (with the decoder's message) on failure.
std::vector<uint8_t> decodeRgba(const std::filesystem::path& file, PictureSize& size) {
    SDL_Surface* loaded = Picture::decodeSurface(file);
    if (loaded == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::error("picture " + file.string() + " cannot be converted to RGBA: " + SDL_GetError());
        return {};
    }
    size = PictureSize{rgba->w, rgba->h};
    const size_t rowBytes = size_t(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * size_t(rgba->h));
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&pixels[row * rowBytes], source + size_t(row) * rgba->pitch, rowBytes);
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

SDL_Surface* Picture::decodeSurface(const std::filesystem::path& file) {
    std::optional<std::string> bytes = DataFiles::read(file);
    SDL_Surface* decoded =
        bytes ? IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1) : nullptr;
    if (decoded == nullptr)
        Log::error("picture " + file.string() +
                   " cannot be decoded: " + (bytes ? IMG_GetError() : "it cannot be read"));
    return decoded;
}

namespace {

uint64_t nextPictureId() {
    static uint64_t lastId = 0;
    return ++lastId;
}

}  // namespace

Picture::Picture(std::filesystem::path path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height), id_(nextPictureId()) {}

std::shared_ptr<Picture> Picture::load(const std::filesystem::path& file) {
    if (std::optional<PictureSize> size = readPngSize(file))
        return std::shared_ptr<Picture>(new Picture(file, size->width, size->height));

    // Not a PNG we can size from its header: decode it now to learn its size.
    PictureSize size{0, 0};
    std::vector<uint8_t> pixels = decodeRgba(file, size);
    if (pixels.empty()) return nullptr;
    std::shared_ptr<Picture> picture(new Picture(file, size.width, size.height));
    picture->pixels_ = std::move(pixels);
    picture->decodeTried_ = true;
    return picture;
}

const std::vector<uint8_t>& Picture::pixels() const {
    if (decodeTried_) return pixels_;
    decodeTried_ = true;
    PictureSize decoded{0, 0};
    pixels_ = decodeRgba(path_, decoded);
    if (!pixels_.empty() && (decoded.width != width_ || decoded.height != height_)) {
        Log::error("picture " + path_.string() + " decodes to a size other than its header's");
        pixels_.clear();
    }
    return pixels_;
}

}  // namespace engine
