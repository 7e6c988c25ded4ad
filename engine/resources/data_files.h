#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Where the game's authored data is read from. On the desktop that is a folder of files; on
// Android the data lives inside the APK, which SDL's file streams read (there a relative path
// names an asset). Tests put other sources behind it, to show that nothing bypasses it.
class DataSource {
public:
    virtual ~DataSource() = default;
    // At most `limit` bytes from the start of `file` (the whole file by default); none when it
    // cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& file, size_t limit) = 0;
    // Whether `file` names something that can be read.
    virtual bool isFile(const std::filesystem::path& file) = 0;
    // Where `file` really lies, its links followed as far as it exists, for the check that data
    // stays inside the data root; empty when that cannot be told. A source without links
    // answers the path as it stands.
    virtual std::filesystem::path realPath(const std::filesystem::path& file) {
        return file.lexically_normal();
    }
};

// The one way the engine reads the game's data: scene files, tables, language files,
// pictures, fonts and sounds, each named by its path under the data root (Resources::root()).
// The store, screenshots and the player's files are not data and do not come through here.
// Nothing is read from outside the data root: a path that climbs out of it ("../"), an
// absolute path elsewhere, or a link inside the folder to a file outside it is neither a
// file nor read.
class DataFiles {
public:
    static constexpr size_t kWholeFile = std::numeric_limits<size_t>::max();

    // Null puts back the default source, SDL's file streams. Loop thread only
    // (engine/log/loop_thread.h), and only while no picture decodes.
    static void setSource(std::shared_ptr<DataSource> source);
    // The source in use, for a source that serves a few files of its own in front of it.
    static std::shared_ptr<DataSource> source();
    // Any thread: the picture decoder's workers read pictures through here, so a source must be
    // safe to read from several threads at once.
    static std::optional<std::string> read(const std::filesystem::path& file,
                                           size_t limit = kWholeFile);
    static bool isFile(const std::filesystem::path& file);
    // Why `file` is refused when it lies outside the data root, links followed ("<file> lies
    // outside the data root <root> (a link to <target>)"), for the error its reader logs;
    // none when it lies inside.
    static std::optional<std::string> outsideRoot(const std::filesystem::path& file);
};

}  // namespace engine
