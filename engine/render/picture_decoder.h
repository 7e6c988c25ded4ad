#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/text_raster.h"

namespace engine {

class Picture;

// Decodes pictures on worker threads, off the game loop, so that the pictures a frame shows
// for the first time decode while the loop makes textures of those done. The
// bytes are read through DataFiles on the worker; the loop takes the decoded surfaces and
// makes the textures (SDL's renderer belongs to the loop's thread). Nothing is logged on a
// worker: a picture that fails there is decoded again by the loop, which logs why.
class PictureDecoder {
public:
    explicit PictureDecoder(unsigned threads);
    ~PictureDecoder();  // waits for the decoding under way, drops what is queued
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues `picture` unless it is queued or decoded already.
    void request(const std::shared_ptr<Picture>& picture);
    // The surface decoded for `picture`, after waiting for it if it is still being decoded;
    // none when it was never requested or did not decode (the caller decodes it itself).
    std::optional<SurfacePtr> take(const Picture& picture);
    // Frees what was decoded but not taken (its picture was not drawn after all).
    void dropUntaken();

private:
    struct Job {
        std::shared_ptr<Picture> picture;
        bool done = false;
        SurfacePtr surface;  // null when it did not decode
    };
    void work();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    std::deque<uint64_t> queue_;                               // picture ids, oldest first
    std::unordered_map<uint64_t, std::shared_ptr<Job>> jobs_;  // by Picture::id()
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
