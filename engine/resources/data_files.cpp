#include "engine/resources/data_files.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

#include "engine/log/loop_thread.h"
#include "engine/resources/resources.h"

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

    // Links followed as far as the path exists. On Android a relative path names an asset:
    // made absolute against the working folder, where no such file lies, it keeps its place
    // under the data root.
    std::filesystem::path realPath(const std::filesystem::path& file) override {
        std::error_code error;
        std::filesystem::path real = std::filesystem::weakly_canonical(file, error);
        return error ? std::filesystem::path() : real;
    }
};

std::shared_ptr<DataSource>& currentSource() {
    static std::shared_ptr<DataSource> source = std::make_shared<SdlFileSource>();
    return source;
}

// Whether `inner` is `outer` or lies below it, both absolute or both relative.
bool liesWithin(const std::filesystem::path& inner, std::filesystem::path outer) {
    if (outer.empty() || inner.empty()) return false;
    if (!outer.has_filename()) outer = outer.parent_path();  // "data/" is "data"
    return std::mismatch(inner.begin(), inner.end(), outer.begin(), outer.end()).second ==
           outer.end();
}

// The data root's real place, looked up again only when the root or the source changes: every
// file read is checked against it.
const std::filesystem::path& realRoot(const std::shared_ptr<DataSource>& source,
                                      const std::filesystem::path& root) {
    static std::shared_ptr<DataSource> lastSource;  // held, so that no other takes its address
    static std::filesystem::path lastRoot, lastReal;
    if (source != lastSource || root != lastRoot) {
        lastSource = source;
        lastRoot = root;
        lastReal = source->realPath(root);
    }
    return lastReal;
}

}  // namespace

void DataFiles::setSource(std::shared_ptr<DataSource> source) {
    expectLoopThread();
    currentSource() = source ? std::move(source) : std::make_shared<SdlFileSource>();
}

std::shared_ptr<DataSource> DataFiles::source() {
    return currentSource();
}

std::optional<std::string> DataFiles::read(const std::filesystem::path& file, size_t limit) {
    if (!isFile(file)) return std::nullopt;
    return currentSource()->read(file, limit);
}

bool DataFiles::isFile(const std::filesystem::path& file) {
    return !outsideRoot(file) && currentSource()->isFile(file);
}

std::optional<std::string> DataFiles::outsideRoot(const std::filesystem::path& file) {
    const std::shared_ptr<DataSource>& source = currentSource();
    const std::filesystem::path& root = Resources::root();
    const std::filesystem::path real = source->realPath(file);
    if (liesWithin(real, realRoot(source, root))) return std::nullopt;
    const std::filesystem::path written = file.lexically_normal();
    std::string why = written.string() + " lies outside the data root " + root.string();
    if (!real.empty() && liesWithin(written, root.lexically_normal()))
        why += " (a link to " + real.string() + ")";
    return why;
}

}  // namespace engine
