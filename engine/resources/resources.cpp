/*
 * Turns data names such as "Image/Icon/nvzhu" into files under the data root and loads them as
 * pictures, clips, text or parsed JSON. A request first goes through resolve, which refuses names
 * that leave the root and tries the extensions of its kind; the file found is then read as bytes
 * or shared through a cache. One ResourceState holds the root and both caches, so changing the
 * root empties them. The root is looked up on first need and then kept, so the installed layout
 * has to be set before that. Failures are logged and come back as null or none.
 */
#include "engine/resources/resources.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "engine/log/log.h"
#include "engine/resources/data_files.h"
#include "engine/resources/data_root.h"

namespace engine {
namespace {

// Weak pointers, so the cache keeps nothing alive: whoever holds a picture or clip decides how
// long it lives.
template <class T>
using SharedCache = std::unordered_map<std::string, std::weak_ptr<T>>;

struct ResourceState {
    std::optional<std::filesystem::path> root;
    InstalledData installed;
    SharedCache<Picture> pictures;
    SharedCache<AudioClip> clips;
};

// Built on the first call, so it is ready even when another file's static initialiser asks for
// data.
ResourceState& state() {
    static ResourceState instance;
    return instance;
}

std::filesystem::path discoverRoot() {
    if (std::optional<std::filesystem::path> found =
            findDataRoot(std::getenv("LOVEDROPS_DATA"), executableDir(), state().installed)) {
        Log::info("data root: " + found->string());
        return *found;
    }
    Log::warning("no data folder found (set LOVEDROPS_DATA); using ./data");
    return "data";
}

bool staysInsideRoot(const std::filesystem::path& path) {
    // Joining with operator/ would drop the data root when the right side is absolute, so such
    // paths are refused before the join. "a/../b" is refused too, though it would end inside;
    // "..b" passes, since whole parts are compared.
    if (path.empty() || path.has_root_path()) return false;
    for (const std::filesystem::path& part : path)
        if (part == "..") return false;
    return true;
}

// The file that `path` names for a resource of `kind`: the path itself when it is a file,
// else the path with the first of `extensions` that exists. Errors start with `requester`,
// the place that named the path, when there is one.
std::optional<std::filesystem::path> resolve(std::string_view kind, std::string_view path,
                                             std::initializer_list<const char*> extensions,
                                             std::string_view requester = {}) {
    const std::string from = requester.empty() ? "" : std::string(requester) + ": ";
    const std::filesystem::path relative(path);
    if (!staysInsideRoot(relative)) {
        Log::error(from + std::string(kind) + " path \"" + std::string(path) +
                   "\" refused: it must name a file inside the data root (relative, no ..)");
        return std::nullopt;
    }
    // Gives each file one spelling: "Image/./a.png" and "Image/a.png" end as the same path and so
    // as the same cache key.
    const std::filesystem::path named = (Resources::root() / relative).lexically_normal();
    std::vector<std::filesystem::path> candidates = {named};
    for (const char* extension : extensions) candidates.push_back(named.string() + extension);
    for (const std::filesystem::path& candidate : candidates) {
        if (DataFiles::isFile(candidate)) return candidate;
        // isFile also answers false for a path that a link takes out of the root, so this tells a
        // refusal from a missing file. A refusal ends the search: the remaining extensions are not
        // tried.
        if (std::optional<std::string> outside = DataFiles::outsideRoot(candidate)) {
            Log::error(from + std::string(kind) + " path \"" + std::string(path) +
                       "\" refused: " + *outside);
            return std::nullopt;
        }
    }
    Log::error(from + std::string(kind) + " not found: " + std::string(path) + " (under " +
               Resources::root().string() + ")");
    return std::nullopt;
}

template <class T>
std::shared_ptr<T> loadShared(SharedCache<T>& cache, const std::filesystem::path& file) {
    // A new key starts with an empty pointer, which fails to lock just as one to a freed object
    // does, so both go on to load. A failed load leaves the entry empty, and the next request
    // tries again.
    std::weak_ptr<T>& entry = cache[file.string()];
    if (std::shared_ptr<T> cached = entry.lock()) return cached;
    std::shared_ptr<T> loaded = T::load(file);
    entry = loaded;
    return loaded;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = DataFiles::read(file);
    if (!bytes) Log::error("cannot read " + file.string());
    return bytes;
}

}  // namespace

void Resources::setRoot(std::filesystem::path root) {
    ResourceState& s = state();
    s.root = std::move(root);
    // The keys are full paths under the old root. Objects still in use live on with their holders;
    // only the sharing is forgotten.
    s.pictures.clear();
    s.clips.clear();
}

void Resources::setInstalledData(InstalledData installed) {
    state().installed = std::move(installed);
}

const std::filesystem::path& Resources::root() {
    ResourceState& s = state();
    // The "data" fallback is kept like a real find: a folder that turns up later is not noticed
    // until setRoot is called.
    if (!s.root) s.root = discoverRoot();
    return *s.root;
}

std::shared_ptr<Picture> Resources::picture(std::string_view path, std::string_view requester) {
    std::optional<std::filesystem::path> file = resolve("picture", path, {".png"}, requester);
    return file ? loadShared(state().pictures, *file) : nullptr;
}

std::optional<std::string> Resources::text(std::string_view path) {
    std::optional<std::filesystem::path> file = resolve("text", path, {".txt"});
    if (!file) return std::nullopt;
    std::optional<std::string> content = readFile(*file);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content && content->starts_with(kByteOrderMark)) content->erase(0, kByteOrderMark.size());
    return content;
}

std::optional<nlohmann::json> Resources::json(std::string_view path) {
    std::optional<std::filesystem::path> file = resolve("json table", path, {".json"});
    if (!file) return std::nullopt;
    std::optional<std::string> content = readFile(*file);
    if (!content) return std::nullopt;
    // parse_error derives from json::exception, so its handler has to come first, or the byte
    // position would not be logged.
    try {
        return nlohmann::json::parse(*content);
    } catch (const nlohmann::json::parse_error& error) {
        Log::error("json table " + file->string() + " (byte " + std::to_string(error.byte) +
                   "): " + error.what());
    } catch (const nlohmann::json::exception& error) {  // e.g. a number too large for a double
        Log::error("json table " + file->string() + ": " + error.what());
    }
    return std::nullopt;
}

std::shared_ptr<AudioClip> Resources::audioClip(std::string_view path, std::string_view requester) {
    // With both "click.ogg" and "click.wav" in the folder, the name "click" gives the .ogg.
    std::optional<std::filesystem::path> file =
        resolve("audio clip", path, {".ogg", ".wav"}, requester);
    return file ? loadShared(state().clips, *file) : nullptr;
}

}  // namespace engine
