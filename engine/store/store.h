#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoreDatabase;

// The game's saved progress and settings: text keys, each holding an int32 or a text, kept in a
// SQLite file in the user's data directory. A write is saved before the call returns and is
// seen by the next read; killing the game at any moment loses no write that returned.
//
// There is one store for the whole game. Until open() succeeds it keeps values in memory only,
// so the game runs (without saving) when no file can be used.
class Store {
public:
    static Store& instance();

    // Makes `path` the store's file, creating it and its directory when missing, and returns
    // whether values now persist. A file that is no usable store (not a database, damaged, a
    // table of another shape) is moved aside to "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC), never
    // deleted, and a fresh file takes its place. When no file can be used the store keeps values
    // in memory for this run. Either way the reason is logged as an error.
    static bool open(const std::filesystem::path& path);
    // Closes the file; the store then starts afresh in memory.
    static void close();
    // Carries every value over into memory and closes the file: from then on the store is
    // plain process memory, which a fork() copies (a SQLite file must not be shared by two
    // processes that each think they own it).
    static void moveToMemory();

    bool hasKey(std::string_view key);
    // The key's value when it holds an integer, else `defaultValue` (also for a key holding text).
    int32_t getInt(std::string_view key, int32_t defaultValue = 0);
    // The key's value when it holds a text, else `defaultValue` (also for a key holding an int).
    std::string getString(std::string_view key, std::string_view defaultValue = "");
    // Writing replaces the key's value whatever its type was.
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();
    // Every key held, in byte order (tools that compare whole stores).
    std::vector<std::string> keys();

    // Whether values go to a file (false while in memory).
    bool isPersistent() const { return persistent_; }

    ~Store();

private:
    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The open database, opening the in-memory one on first use after close(); none only when
    // even memory could not be had, in which case reads give defaults and writes are dropped.
    StoreDatabase* database();
    void useFile(const std::filesystem::path& path);

    std::unique_ptr<StoreDatabase> database_;
    bool persistent_ = false;
};

}  // namespace engine
