/*
 * Keeps each owner's quad as a texture already turned, scaled and tinted, so a frame in which only
 * its position changed costs one plain copy. draw compares the quad's shape, tint and source
 * serial with the kept ones and calls redraw when one differs; a false result leaves the drawing
 * to the caller. endFrame, called once after a frame's draws, advances the frame count and frees
 * quads that have gone unused.
 */
#include "engine/render/software_quads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/software_geometry.h"

namespace engine {
namespace {

// A kept quad may be a few times the canvas, not more (a huge scaled-up picture is drawn
// directly instead).
constexpr int kLargestSide = 4096;  // pixels

bool isWhole(float value) {
    return value == std::floor(value);
}

}  // namespace

// The textures belong to the SDL renderer, so this has to run while that renderer still exists.
SoftwareQuads::~SoftwareQuads() {
    for (auto& [owner, quad] : quads_)
        if (quad.drawn) SDL_DestroyTexture(quad.drawn);
}

bool SoftwareQuads::draw(const void* owner, const Source& source,
                         const std::array<Vec2, 4>& corners, Tint tint) {
    // In 1/64 pixels, so that moving a quad (which changes the float rounding of its corners)
    // keeps its shape and its drawn texture.
    constexpr float kSubpixels = 64;
    // Relative to the first corner, so position plays no part in the comparison. An offset of
    // 10.30 becomes 659 / 64 = 10.296875, and so does one that rounding has shifted slightly.
    std::array<Vec2, 4> shape;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 relative = corners[i] - corners[0];
        shape[i] = {std::round(relative.x * kSubpixels) / kSubpixels,
                    std::round(relative.y * kSubpixels) / kSubpixels};
    }

    // The first draw creates an empty entry; its null texture makes it count as not current.
    Quad& quad = quads_[owner];
    quad.lastDrawn = frame_;
    const bool current = quad.drawn && quad.sourceSerial == source.serial && quad.shape == shape &&
                         quad.tint == tint;
    if (!current) {
        quad.sourceSerial = source.serial;
        quad.shape = shape;
        quad.tint = tint;
        // After a failure the texture is null, so the next draw tries again even if nothing
        // changed.
        if (!redraw(quad, source)) return false;
    }
    // The first corner lies at (0, 0) of the shape, so the box's offset is added to its real
    // position. Rounding to whole pixels at the texture's own size makes the copy unscaled: corner
    // x 100.4 with offset -20 lands at 80.
    const SDL_Rect at{int(std::lround(corners[0].x + quad.boxOffset.x)),
                      int(std::lround(corners[0].y + quad.boxOffset.y)), quad.width, quad.height};
    SDL_RenderCopy(renderer_, quad.drawn, nullptr, &at);
    return true;
}

bool SoftwareQuads::redraw(Quad& quad, const Source& source) {
    if (quad.drawn) SDL_DestroyTexture(quad.drawn);
    quad.drawn = nullptr;

    float left = 0, top = 0, right = 0, bottom = 0;
    for (Vec2 corner : quad.shape) {
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    // Rounded outwards so that partly covered edge pixels have room: from -3.5 to 10.25 the offset
    // is -4 and the width 11 + 4 = 15.
    quad.boxOffset = {std::floor(left), std::floor(top)};
    quad.width = int(std::ceil(right) - quad.boxOffset.x);
    quad.height = int(std::ceil(bottom) - quad.boxOffset.y);
    if (quad.width < 1 || quad.height < 1 || quad.width > kLargestSide ||
        quad.height > kLargestSide)
        return false;

    quad.drawn = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   quad.width, quad.height);
    if (quad.drawn == nullptr) return false;

    // Drawn without blending onto transparent pixels, so the texture holds the tinted source
    // itself, alpha included; the copy each frame blends it.
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, quad.drawn);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_Vertex vertices[4];
    constexpr SDL_FPoint kTextureCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Shifted by the box's offset, so that its top-left lies at the texture's origin even when
    // corners lie left of or above the first one.
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{quad.shape[i].x - quad.boxOffset.x, quad.shape[i].y - quad.boxOffset.y},
                       {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a},
                       kTextureCorners[i]};
    if (source.texture) SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    renderSoftwareQuad(renderer_, source.texture, vertices);
    if (source.texture) SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
    // Without this the rest of the frame would be drawn into the kept texture.
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // An opaque source filling its whole box needs no blending: a straight copy.
    const bool fillsBox = std::all_of(quad.shape.begin(), quad.shape.end(),
                                      [](Vec2 c) { return isWhole(c.x) && isWhole(c.y); }) &&
                          quad.shape[1].y == 0 && quad.shape[3].x == 0;
    // A turned quad leaves transparent corners in its box, and a straight copy would overwrite
    // what lies beneath them.
    const bool opaque = source.opaque && quad.tint.a == 255 && fillsBox;
    SDL_SetTextureBlendMode(quad.drawn, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

void SoftwareQuads::endFrame() {
    const long long oldestKept = frame_ - kFramesKept;
    // Erasing an entry does not free its texture, so that is done here first. Owners that are no
    // longer drawn lose their textures this way, without having to report it.
    std::erase_if(quads_, [&](auto& item) {
        if (item.second.lastDrawn >= oldestKept) return false;
        if (item.second.drawn) SDL_DestroyTexture(item.second.drawn);
        return true;
    });
    ++frame_;
}

}  // namespace engine
