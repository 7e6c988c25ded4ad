#include "engine/render/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/log/startup_timing.h"
#include "engine/resources/picture.h"

namespace engine {
namespace {

SurfacePtr decode(const Picture& picture) {
    StartupTiming::Scope decoding(StartupTiming::Phase::PictureDecode);
    std::string failure;  // not logged here: the loop decodes the picture again and logs it
    SurfacePtr decoded(Picture::decodeSurface(picture.path(), failure));
    // Opaque pictures decode to 24-bit RGB, which SDL's renderers take only after converting
    // it, on the loop, to a 32-bit format: for the start screen's background a third of
    // start-up's texture time. Converted here, the loop only copies it.
    if (decoded && decoded->format->format == SDL_PIXELFORMAT_RGB24)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB888, 0));
    return decoded;
}

}  // namespace

PictureDecoder::PictureDecoder(unsigned threads) {
    // SDL_image loads its PNG decoder on first use, which is not safe from several threads.
    IMG_Init(IMG_INIT_PNG);
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PictureDecoder::request(const std::shared_ptr<Picture>& picture) {
    {
        std::lock_guard lock(mutex_);
        auto [job, added] = jobs_.try_emplace(picture->id());
        if (!added) return;
        job->second = std::make_shared<Job>();
        job->second->picture = picture;
        queue_.push_back(picture->id());
    }
    queued_.notify_one();
}

std::optional<SurfacePtr> PictureDecoder::take(const Picture& picture) {
    std::unique_lock lock(mutex_);
    auto found = jobs_.find(picture.id());
    if (found == jobs_.end()) return std::nullopt;
    std::shared_ptr<Job> job = found->second;
    finished_.wait(lock, [&] { return job->done; });
    jobs_.erase(found);
    if (!job->surface) return std::nullopt;
    return std::move(job->surface);
}

void PictureDecoder::dropUntaken() {
    std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [](const auto& item) { return item.second->done; });
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        const uint64_t id = queue_.front();
        queue_.pop_front();
        std::shared_ptr<Job> job = jobs_.at(id);
        lock.unlock();
        SurfacePtr surface = decode(*job->picture);
        lock.lock();
        job->surface = std::move(surface);
        job->done = true;
        finished_.notify_all();
    }
    // SDL keeps its error text per thread and frees it by itself only for its own threads.
    lock.unlock();
    SDL_TLSCleanup();
}

}  // namespace engine
