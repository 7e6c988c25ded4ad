#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

struct SDL_Surface;

namespace engine {

// The full 1080 x 1920 canvas drawn in memory by SDL's software renderer: no window, no
// display and no video subsystem needed. The same world state always gives the same pixels.
// Keep one to draw many frames (its textures are cached like a window's).
class OffscreenCanvas {
public:
    OffscreenCanvas();
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False (logged) when the surface or the software renderer could not be made; draw and
    // savePng then do nothing.
    bool valid() const { return renderer_ != nullptr; }

    void draw(const World& world);
    // The last drawn frame as a PNG; false (logged) when it cannot be written.
    bool savePng(const std::filesystem::path& file) const;

    // The last drawn frame, row by row from the top left, 0xAARRGGBB; empty when not valid.
    std::vector<uint32_t> pixels() const;

    const Renderer* renderer() const { return renderer_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* softwareRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// Draws the world's current frame on a fresh offscreen canvas and saves it as a PNG. Logs
// the path written, or why nothing was.
bool renderToPng(const World& world, const std::filesystem::path& file);

}  // namespace engine
