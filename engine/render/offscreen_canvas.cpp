#include "engine/render/offscreen_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <cstring>

#include "engine/log/log.h"
#include "engine/ui/camera.h"

namespace engine {
namespace {

// An SDL stream that appends whatever is written to `bytes`.
SDL_RWops* appendingTo(std::vector<unsigned char>& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto* into = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const unsigned char*>(data);
        into->insert(into->end(), from, from + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Writes `bytes` as the whole of `file`; why not, when it fails. SDL_image's own file writer
// leaves its last buffered bytes to a close whose failure it ignores, so a full disk (or
// /dev/full) took a cut-off picture for written: here every write and the close are checked.
// The open does not block, so a FIFO nobody reads is refused rather than waited on for ever.
std::optional<std::string> writeWholeFile(const std::filesystem::path& file,
                                          const std::vector<unsigned char>& bytes) {
    const int fd =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return std::string(std::strerror(errno));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const std::string why = wrote < 0 ? std::strerror(errno) : "nothing was written";
            ::close(fd);
            return why;
        }
        written += size_t(wrote);
    }
    if (::close(fd) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

}  // namespace

OffscreenCanvas::OffscreenCanvas() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(kCanvasWidth), int(kCanvasHeight), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    // Without a surface the software renderer stays null, so the one check below catches both
    // failures.
    if (surface_) softwareRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (softwareRenderer_ == nullptr) {
        Log::error(std::string("offscreen canvas cannot be made: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(softwareRenderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    renderer_.reset();  // its textures belong to the software renderer
    // The software renderer draws into the surface, so it goes first.
    if (softwareRenderer_) SDL_DestroyRenderer(softwareRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const World& world) {
    if (!renderer_) return;
    renderer_->draw(world, Letterbox{});
    // SDL may hold draw commands back until the present; savePng reads the surface directly, so
    // the frame has to be complete here.
    SDL_RenderPresent(softwareRenderer_);
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    if (!renderer_) return false;
    std::vector<unsigned char> png;
    SDL_RWops* memory = appendingTo(png);
    if (!memory || IMG_SavePNG_RW(surface_, memory, 1) != 0) {
        Log::error("screenshot " + file.string() + " cannot be made: " + IMG_GetError());
        return false;
    }
    if (const std::optional<std::string> problem = writeWholeFile(file, png)) {
        Log::error("screenshot " + file.string() + " cannot be written: " + *problem);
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
