/*
 * Turns PNG files into sizes and pixels in two stages. Picture::load reads just the first 24 bytes
 * and keeps the size they claim; pixels() later reads the whole file, checks its header again, has
 * SDL_image decode it and copies the result into RGBA rows. Both stages pass through readPngSize,
 * so the size limits apply before any decoding. The Picture then keeps the rows, or the fact that
 * decoding failed.
 */
#include "engine/resources/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log/log.h"
#include "engine/resources/data_files.h"

namespace engine {
namespace {

struct PictureSize {
    int width;
    int height;
};

// A PNG starts with its signature and then the IHDR chunk: its length, its type, the width
// and the height, each 4 bytes.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// 8 bytes of signature, then 4 each of chunk length, type, width and height: the type starts at
// byte 12, the width at 16 and the height at 20.
constexpr size_t kPngHeaderBytes = 24;

// The bytes are read as unsigned char, since a negative char would be sign-extended over the
// higher bits. Example: 00 00 04 38 gives 4 * 256 + 56 = 1080.
uint32_t readBigEndian32(const char* data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The size the header at the start of `bytes` claims; none, with why in `failure`, when it is
// no PNG or claims no pixels or more than a picture may have.
std::optional<PictureSize> readPngSize(std::string_view bytes, const std::filesystem::path& file,
                                       std::string& failure) {
    // The length is tested first: substr(12, 4) throws on fewer than 12 bytes, and the reads at 16
    // and 20 need all 24.
    if (bytes.size() < kPngHeaderBytes || !bytes.starts_with(kPngSignature) ||
        bytes.substr(12, 4) != "IHDR") {
        failure = "picture " + file.string() + " is no PNG";
        return std::nullopt;
    }
    const uint32_t width = readBigEndian32(&bytes[16]);
    const uint32_t height = readBigEndian32(&bytes[20]);
    const std::string claimed = std::to_string(width) + " x " + std::to_string(height);
    if (width == 0 || height == 0) {
        failure = "picture " + file.string() + " has no pixels (its header claims " + claimed + ")";
        return std::nullopt;
    }
    // The sides are compared unsigned, before they become int, so a huge claim cannot turn
    // negative. The product is taken in 64 bits: 8192 x 2048 is exactly the 16777216 pixels
    // allowed, 8192 x 2049 is refused.
    if (width > uint32_t(Picture::kLargestSide) || height > uint32_t(Picture::kLargestSide) ||
        int64_t(width) * height > Picture::kMostPixels) {
        failure = "picture " + file.string() + " is refused: its header claims " + claimed +
                  " pixels, more than a picture may have (" +
                  std::to_string(Picture::kLargestSide) + " a side, " +
                  std::to_string(Picture::kMostPixels) + " in all)";
        return std::nullopt;
    }
    return PictureSize{int(width), int(height)};
}

// Decodes `file` to tightly packed RGBA rows; empty (with the decoder's message) on failure.
std::vector<uint8_t> decodeRgba(const std::filesystem::path& file, PictureSize& size) {
    SDL_Surface* loaded = Picture::decodeSurface(file);
    if (loaded == nullptr) return {};
    // RGBA32 means the bytes R, G, B, A in memory order, whatever the machine's endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::error("picture " + file.string() + " cannot be converted to RGBA: " + SDL_GetError());
        return {};
    }
    // The size comes from the decoded surface, not the header, so that pixels() can compare the
    // two.
    size = PictureSize{rgba->w, rgba->h};
    const size_t rowBytes = size_t(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * size_t(rgba->h));
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row, because a surface's pitch may be larger than width * 4 and the padding
    // must not end up in the result.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&pixels[row * rowBytes], source + size_t(row) * rgba->pitch, rowBytes);
    SDL_FreeSurface(rgba);
    return pixels;
}

uint64_t nextPictureId() {
    static uint64_t lastId = 0;
    return ++lastId;
}

}  // namespace

SDL_Surface* Picture::decodeSurface(const std::filesystem::path& file, std::string& failure) {
    std::optional<std::string> bytes = DataFiles::read(file);
    if (!bytes) {
        failure = "picture " + file.string() + " cannot be read";
        return nullptr;
    }
    // The header is checked on every decode, not only when the picture was loaded: the file
    // may have been replaced since.
    if (!readPngSize(*bytes, file, failure)) return nullptr;
    // The stream borrows the memory of `bytes`, which must outlive the decoding. The 1 makes
    // SDL_image close the stream, on failure too.
    SDL_Surface* decoded =
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, "PNG");
    if (decoded == nullptr)
        failure = "picture " + file.string() + " cannot be decoded: " + IMG_GetError();
    return decoded;
}

SDL_Surface* Picture::decodeSurface(const std::filesystem::path& file) {
    std::string failure;
    SDL_Surface* decoded = decodeSurface(file, failure);
    if (decoded == nullptr) Log::error(failure);
    return decoded;
}

Picture::Picture(std::filesystem::path path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height), id_(nextPictureId()) {}

std::shared_ptr<Picture> Picture::load(const std::filesystem::path& file) {
    // Stands for the case that the read gives nothing; readPngSize replaces it when the header is
    // at fault.
    std::string failure = "picture " + file.string() + " cannot be read";
    std::optional<std::string> header = DataFiles::read(file, kPngHeaderBytes);
    std::optional<PictureSize> size = header ? readPngSize(*header, file, failure) : std::nullopt;
    if (!size) {
        Log::error(failure);
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<Picture>(new Picture(file, size->width, size->height));
}

const std::vector<uint8_t>& Picture::pixels() const {
    if (decodeTried_) return pixels_;
    // Set before decoding, so a failed file is neither decoded nor logged again; an empty pixels_
    // alone could not tell a failure from a first call.
    decodeTried_ = true;
    PictureSize decoded{0, 0};
    pixels_ = decodeRgba(path_, decoded);
    // The file may have changed since load. Callers index the rows by width() and height(), so a
    // buffer of another size is dropped rather than handed out.
    if (!pixels_.empty() && (decoded.width != width_ || decoded.height != height_)) {
        Log::error("picture " + path_.string() + " decodes to a size other than its header's");
        pixels_.clear();
    }
    return pixels_;
}

}  // namespace engine
