#include "engine/resources/data_files.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

#include "engine/log/loop_thread.h"

namespace engine {
namespace {

// SDL's file streams: plain files on the desktop, APK assets (for relative paths) on Android.
class SdlFileSource : public DataSource {
public:
    std::optional<std::string> read(const std::filesystem::path& file, size_t limit) override {
        SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
        if (stream == nullptr) return std::nullopt;
        const Sint64 size = SDL_RWsize(stream);
        std::string bytes;
        bool complete = true;
        if (size >= 0) {
            bytes.resize(std::min(size_t(size), limit));
            complete = SDL_RWread(stream, bytes.data(), 1, bytes.size()) == bytes.size();
        } else {  // a stream of unknown size: read it in pieces
            char piece[1 << 14];
            size_t got = 0;
            while (bytes.size() < limit &&
                   (got = SDL_RWread(stream, piece, 1,
                                     std::min(sizeof piece, limit - bytes.size()))) > 0)
                bytes.append(piece, got);
        }
        SDL_RWclose(stream);
        if (!complete) return std::nullopt;
        return bytes;
    }

    bool isFile(const std::filesystem::path& file) override {
#ifdef __ANDROID__
        // Assets are not files: ask SDL whether it can open one.
        SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
        if (stream == nullptr) return false;
        SDL_RWclose(stream);
        return true;
#else
        // A FIFO or a device is not data: opening one could block.
        std::error_code error;
        return std::filesystem::is_regular_file(file, error);
#endif
    }
};

std::shared_ptr<DataSource>& currentSource() {
    static std::shared_ptr<DataSource> source = std::make_shared<SdlFileSource>();
    return source;
}

}  // namespace

void DataFiles::setSource(std::shared_ptr<DataSource> source) {
    expectLoopThread();
    currentSource() = source ? std::move(source) : std::make_shared<SdlFileSource>();
}

std::optional<std::string> DataFiles::read(const std::filesystem::path& file, size_t limit) {
    if (!isFile(file)) return std::nullopt;
    return currentSource()->read(file, limit);
}

bool DataFiles::isFile(const std::filesystem::path& file) {
    return currentSource()->isFile(file);
}

}  // namespace engine
