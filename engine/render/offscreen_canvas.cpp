#include "engine/render/offscreen_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/log/log.h"
#include "engine/ui/camera.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(kCanvasWidth), int(kCanvasHeight), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) softwareRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (softwareRenderer_ == nullptr) {
        Log::error(std::string("offscreen canvas cannot be made: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(softwareRenderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    renderer_.reset();  // its textures belong to the software renderer
    if (softwareRenderer_) SDL_DestroyRenderer(softwareRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const World& world) {
    if (!renderer_) return;
    renderer_->draw(world, Letterbox{});
    SDL_RenderPresent(softwareRenderer_);
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    if (!renderer_) return false;
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::error("screenshot " + file.string() + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

std::vector<uint32_t> OffscreenCanvas::pixels() const {
    if (!renderer_) return {};
    std::vector<uint32_t> frame(size_t(surface_->w) * size_t(surface_->h));
    for (int y = 0; y < surface_->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        std::memcpy(&frame[size_t(y) * size_t(surface_->w)], row, size_t(surface_->w) * 4);
    }
    return frame;
}

bool renderToPng(const World& world, const std::filesystem::path& file) {
    OffscreenCanvas canvas;
    canvas.draw(world);
    if (!canvas.savePng(file)) return false;
    Log::info("screenshot written to " + file.string());
    return true;
}

}  // namespace engine
