/*
 * Makes the textures that one renderer draws pictures and labels with, and keeps them from frame
 * to frame. A picture is decoded by a worker after requestDecode, or else at its first draw, and
 * upload turns the surface into a texture; a label goes through rasterizeText and outlineOf into
 * up to two. Each draw stamps its entry with frame_, by which endFrame finds the stale ones before
 * it moves the counter on. Pictures, texts and outlines take their serials from the same counter,
 * so no two textures share one.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/log/startup_timing.h"
#include "engine/render/picture_decoder.h"
#include "engine/resources/picture.h"

namespace engine {
namespace {

void destroy(SDL_Texture* texture) {
    if (texture) SDL_DestroyTexture(texture);
}

// Every pixel fully opaque: a picture without an alpha channel, or one whose alpha is all 255.
// Palette pictures and colour keys may hide transparency: they count as see-through.
bool everyPixelOpaque(SDL_Surface* surface) {
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface))
        return false;
    if (surface->format->Amask == 0) return true;
    // The loop below reads whole 32-bit pixels. Other sizes with alpha count as see-through, which
    // costs only blending.
    if (surface->format->BytesPerPixel != 4) return false;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are stepped by the pitch, since SDL may pad a row beyond its width.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + size_t(y) * surface->pitch);
        for (int x = 0; x < surface->w && opaque; ++x)
            opaque = (row[x] & surface->format->Amask) == surface->format->Amask;
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// Decoded straight into the texture rather than through Picture::pixels(), which would keep
// a second copy of every drawn picture in memory for as long as the picture lives.
SurfacePtr decodeOnTheLoop(const Picture& picture) {
    StartupTiming::Scope decoding(StartupTiming::Phase::PictureDecode);
    return SurfacePtr(Picture::decodeSurface(picture.path()));
}

TextureCache::PictureTexture upload(SDL_Renderer* renderer, const Picture& picture,
                                    PictureDecoder* decoder) {
    // An empty optional means the workers have nothing to give, so the picture is decoded here.
    // One that holds a null surface is not decoded a second time: it ends in the empty result
    // below.
    std::optional<SurfacePtr> fromWorker = decoder ? decoder->take(picture) : std::nullopt;
    SurfacePtr decoded = fromWorker ? std::move(*fromWorker) : decodeOnTheLoop(picture);
    if (!decoded) return {};
    if (decoded->w != picture.width() || decoded->h != picture.height()) {
        Log::error("picture " + picture.path().string() +
                   " decodes to a size other than its header's");
        return {};
    }
    StartupTiming::Scope making(StartupTiming::Phase::TextureCreation);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, decoded.get());
    if (texture == nullptr) {
        Log::error("picture " + picture.name() + " cannot become a texture: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The serial stays 0 here; picture() numbers the texture.
    return {texture, 0, everyPixelOpaque(decoded.get())};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    // The entries hold raw pointers, so they are freed by hand, and while the renderer still
    // exists: SDL_DestroyRenderer frees its textures itself.
    for (auto& [id, entry] : pictures_) destroy(entry.made.texture);
    for (auto& [owner, entry] : texts_) {
        destroy(entry.made.texture);
        destroy(entry.made.outline);
    }
}

const TextureCache::PictureTexture* TextureCache::picture(const std::shared_ptr<Picture>& picture) {
    PictureEntry& entry = pictures_[picture->id()];
    // A failed picture is stamped too, so its entry stays while it is drawn and the decoding is
    // not tried again every frame.
    entry.lastDrawn = frame_;
    if (!entry.made.texture && !entry.failed) {
        entry.picture = picture;
        entry.made = upload(renderer_, *picture, decoder_.get());
        entry.made.serial = ++lastSerial_;
        ++counts_.pictureUploads;
        entry.failed = entry.made.texture == nullptr;
    }
    return entry.failed ? nullptr : &entry.made;
}

void TextureCache::decodeOnWorkers(unsigned threads) {
    decoder_ = std::make_unique<PictureDecoder>(threads);
}

void TextureCache::requestDecode(const std::shared_ptr<Picture>& picture) {
    if (!decoder_) return;
    // Looked up with find, as operator[] would add an entry that was never drawn.
    auto found = pictures_.find(picture->id());
    if (found == pictures_.end() || (!found->second.made.texture && !found->second.failed))
        decoder_->request(picture);
}

const TextureCache::TextTexture* TextureCache::text(const Text& label, const TextStyle& style) {
    const std::string& text = label.text;
    // The key is the label's address, which a later label may reuse; the comparison below then
    // redraws unless text, style and face all match.
    TextEntry& entry = texts_[&label];
    entry.lastDrawn = frame_;
    const FontFace primary = Fonts::primaryFace();
    const bool current = entry.rasterized && entry.text == text && entry.style == style &&
                         entry.primaryFace == primary;
    if (!current) {
        destroy(entry.made.texture);
        destroy(entry.made.outline);
        entry.made = {};
        entry.text = text;
        entry.style = style;
        entry.primaryFace = primary;
        // Set even if nothing comes out, so a blank label is not rasterized again every frame.
        entry.rasterized = true;
        ++counts_.textRasterizations;
        StartupTiming::Scope rasterizing(StartupTiming::Phase::TextRaster);
        std::string overLimit;
        SurfacePtr block = rasterizeText(text, style, &overLimit);
        if (!overLimit.empty())
            Log::error("text of label " + label.gameObject().path() + " is too large (" +
                       overLimit + ")");
        if (block) {
            entry.made.texture = SDL_CreateTextureFromSurface(renderer_, block.get());
            if (entry.made.texture == nullptr) {
                Log::error("text of label " + label.gameObject().path() +
                           " cannot become a texture: " + SDL_GetError());
            } else {
                // A new texture may get the address of the one just destroyed; the serial still
                // tells them apart.
                entry.made.serial = ++lastSerial_;
                entry.made.width = block->w;
                entry.made.height = block->h;
                SDL_SetTextureBlendMode(entry.made.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.made.texture, SDL_ScaleModeLinear);
            }
            if (SurfacePtr rim = outlineOf(*block, style.outlinePixels)) {
                entry.made.outline = SDL_CreateTextureFromSurface(renderer_, rim.get());
                if (entry.made.outline) {
                    entry.made.outlineSerial = ++lastSerial_;
                    SDL_SetTextureBlendMode(entry.made.outline, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(entry.made.outline, SDL_ScaleModeLinear);
                }
            }
        }
    }
    return entry.made.texture ? &entry.made : nullptr;
}

void TextureCache::endFrame() {
    if (decoder_) decoder_->dropUntaken();
    // In frame 500 this is 380: an entry last drawn in frame 380 stays, one from 379 goes.
    const long long oldestKept = frame_ - kFramesKept;
    std::erase_if(pictures_, [&](auto& item) {
        const PictureEntry& entry = item.second;
        // The weak pointer lets a picture's texture go as soon as its last holder does, however
        // recently it was drawn.
        if (entry.lastDrawn >= oldestKept && !entry.picture.expired()) return false;
        destroy(entry.made.texture);
        return true;
    });
    // Nothing here tells when a label dies, so its textures go by age alone.
    std::erase_if(texts_, [&](auto& item) {
        if (item.second.lastDrawn >= oldestKept) return false;
        destroy(item.second.made.texture);
        destroy(item.second.made.outline);
        return true;
    });
    ++frame_;
}

}  // namespace engine
