#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// On SDL's software renderer, tinting, scaling and turning a picture cost about ten times as
// much a pixel as copying it (and a blended fill as much again). So on that renderer each
// object's quad is drawn once, tinted, scaled and turned, into a texture of its own, and that
// is copied 1:1 every frame after. It is drawn again only when its source texture, its shape
// or its tint changes; moving it keeps it (its position is rounded to whole pixels).
class SoftwareQuads {
public:
    // What a quad shows: a texture, or none for a plain rectangle of the tint colour.
    struct Source {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;  // which texture: never the same for two different ones
        bool opaque = true;   // every texel fully opaque (a plain rectangle is)
    };
    struct Tint {
        uint8_t r, g, b, a;
        friend bool operator==(Tint, Tint) = default;
    };

    explicit SoftwareQuads(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SoftwareQuads();
    SoftwareQuads(const SoftwareQuads&) = delete;
    SoftwareQuads& operator=(const SoftwareQuads&) = delete;

    // Corners in pixels: top-left, top-right, bottom-right, bottom-left of the source. False
    // when the quad is too large to keep (the caller then draws it directly).
    bool draw(const void* owner, const Source& source, const std::array<Vec2, 4>& corners,
              Tint tint);

    // Frees the quads of owners not drawn for kFramesKept frames. Called once per frame.
    static constexpr long long kFramesKept = 120;
    void endFrame();

private:
    struct Quad {
        uint64_t sourceSerial = 0;
        std::array<Vec2, 4> shape{};  // corners relative to the first one
        Tint tint{};
        SDL_Texture* drawn = nullptr;
        Vec2 boxOffset;  // the drawn texture's top-left corner relative to the first corner
        int width = 0;
        int height = 0;
        long long lastDrawn = 0;
    };
    bool redraw(Quad& quad, const Source& source);

    SDL_Renderer* renderer_;
    long long frame_ = 0;
    std::unordered_map<const void*, Quad> quads_;
};

}  // namespace engine
