#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What the fuzz targets share: a quiet log, and a data folder of their own into which a target
// writes the file under test, so that it is read the way the game reads its data.
namespace fuzz {

// The repository's data folder.
std::filesystem::path repositoryData();

// Log lines stay in the in-memory ring only, so a run prints nothing but the fuzzer's own
// lines; with LOVEDROPS_FUZZ_LOG=1 in the environment they go to stderr too (for a crash being
// looked into).
void quietLog();

// A fresh folder in memory (/dev/shm), else under the temporary folder, that becomes the data
// root, holding links to the repository's pictures, sounds and fonts (so that real paths named
// in a fuzzed file resolve) and nothing else. Removed at exit.
void useScratchDataRoot();

// Writes `bytes` to `relativePath` under the scratch data root, creating its folder.
void writeDataFile(const std::filesystem::path& relativePath, std::string_view bytes);

// The fuzzer's input as text.
inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
