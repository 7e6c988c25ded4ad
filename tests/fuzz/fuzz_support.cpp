/*
 * Gives fuzz targets a throwaway data root, so that input bytes reach the game's readers as
 * ordinary files. useScratchDataRoot has to run before writeDataFile, because both rely on the one
 * stored root path, which is empty until then.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace fuzz {
namespace {

std::filesystem::path& scratchRoot() {
    static std::filesystem::path root;
    return root;
}

void removeScratchRoot() {
    // Errors are dropped because this runs at exit. remove_all deletes symbolic links without
    // following them, so the repository's folders survive.
    std::error_code ignored;
    std::filesystem::remove_all(scratchRoot(), ignored);
}

}  // namespace

std::filesystem::path repositoryData() {
    return std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data";
}

void quietLog() {
    const char* echo = std::getenv("LOVEDROPS_FUZZ_LOG");
    engine::Log::setEchoToStderr(echo != nullptr && std::string_view(echo) == "1");
}

void useScratchDataRoot() {
    // In memory where the system has a RAM folder: a file rewritten on every run costs a disk
    // write each time otherwise (a few hundred runs a second instead of thousands).
    const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm")
                                             ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path();
    std::string pattern = parent / "lovedrops_fuzz.XXXXXX";
    // mkdtemp replaces the X's in place, hence the writable string.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    scratchRoot() = pattern;
    // Registered after scratchRoot's static path was constructed, so the cleanup runs before that
    // path is destroyed.
    std::atexit(removeScratchRoot);
    for (const char* folder : {"Image", "Audio", "fonts"})
        std::filesystem::create_directory_symlink(repositoryData() / folder,
                                                  scratchRoot() / folder);
    engine::Resources::setRoot(scratchRoot());
}

// Keep paths out of Image, Audio and fonts: those are links, and a write there would land in the
// repository.
void writeDataFile(const std::filesystem::path& relativePath, std::string_view bytes) {
    const std::filesystem::path file = scratchRoot() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) std::abort();
}

}  // namespace fuzz
