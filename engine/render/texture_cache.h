#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/fonts.h"
#include "engine/render/text_raster.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Picture;
class PictureDecoder;

// The textures one renderer draws with: one per picture, uploaded on its first draw, and one
// per text label, drawn again only when its text, its style or the primary font face changes.
// What has not been drawn for kFramesKept frames is freed, and so is the texture of a picture
// nobody holds any more.
class TextureCache {
public:
    static constexpr long long kFramesKept = 120;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;  // unique to this texture among all the cache ever made
        bool opaque = false;  // every pixel fully opaque: drawn without blending when it can be
    };
    // Null when the picture's pixels cannot be decoded (the picture logged why).
    const PictureTexture* picture(const std::shared_ptr<Picture>& picture);

    // From now on, pictures named to requestDecode are decoded on `threads` worker threads.
    // Without it (headless and screenshots) every picture is decoded on its first draw.
    void decodeOnWorkers(unsigned threads);
    bool decodesOnWorkers() const { return decoder_ != nullptr; }
    // Starts decoding `picture` on a worker if it has no texture yet, for a draw to come.
    void requestDecode(const std::shared_ptr<Picture>& picture);

    struct TextTexture {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;
        int width = 0;  // pixels
        int height = 0;
        // With `style.outlinePixels`, the text's outline: that many pixels larger on every side.
        SDL_Texture* outline = nullptr;
        uint64_t outlineSerial = 0;
    };
    // The texture of `label`'s text drawn in `style`. Null when nothing would show. A text
    // beyond the raster's bounds (text_raster.h) is drawn cut, with an error naming the label.
    const TextTexture* text(const Text& label, const TextStyle& style);

    // Called once per frame, after drawing.
    void endFrame();

    // What was made so far, for benchmarks and tests.
    struct Counts {
        long long pictureUploads = 0;
        long long textRasterizations = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    struct PictureEntry {
        std::weak_ptr<Picture> picture;
        PictureTexture made;
        bool failed = false;
        long long lastDrawn = 0;
    };
    struct TextEntry {
        std::string text;
        TextStyle style;
        FontFace primaryFace = FontFace::SimplifiedChinese;
        bool rasterized = false;  // `made` is what text, style and face give (maybe nothing)
        TextTexture made;
        long long lastDrawn = 0;
    };

    SDL_Renderer* renderer_;
    long long frame_ = 0;
    uint64_t lastSerial_ = 0;
    Counts counts_;
    std::unordered_map<uint64_t, PictureEntry> pictures_;  // by Picture::id()
    std::unordered_map<const Text*, TextEntry> texts_;
    std::unique_ptr<PictureDecoder> decoder_;  // declared last: its workers stop first
};

}  // namespace engine
