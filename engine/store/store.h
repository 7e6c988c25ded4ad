#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/save_problem.h"
#include "engine/store/store_database.h"

namespace engine {

// The game's saved progress and settings: text keys, each holding an int32 or a text, kept in a
// SQLite file in the user's data directory. A write is saved before the call returns and is
// seen by the next read; killing the game at any moment loses no write that returned.
//
// There is one store for the whole game. Until open() succeeds it keeps values in memory only,
// so the game runs (without saving) when no file can be used.
//
// When the file stops taking writes (a full disk, a read-only file, another program holding it
// past every retry), the first failed write copies the whole store into memory, and the copy
// serves every read and write from then on, so that the run still reads back what it wrote. The
// copy's writes are written to the file at the first write made at least kRetrySeconds after the
// last attempt, and at close(); once that succeeds the file serves again.
class Store {
public:
    // Loop thread only (engine/log/loop_thread.h), like every use of the store.
    static Store& instance();

    // How long the memory copy waits before it tries the file again, in seconds of wall time
    // (writes are rare: a level's end, a setting, an item).
    static constexpr double kRetrySeconds = 10;

    // Makes `path` the store's file, creating it and its directory when missing, and returns
    // whether values now persist. Anything but a regular file (a FIFO, a directory, a device) in
    // the place of the store or of its companions is refused unopened. A read-only file is read,
    // and the store then runs from its memory copy. A file that is no usable store (not a database,
    // damaged, a table of another shape) is moved aside to "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC),
    // never deleted, and a fresh file takes its place. When no file can be used the store keeps
    // values in memory for this run. Either way the reason is logged as an error.
    static bool open(const std::filesystem::path& path);
    // Tries once more to write a memory copy back, then closes the file; the store then starts
    // afresh in memory.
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
    // Writing replaces the key's value whatever its type was. Each write answers whether it
    // reached the file; a write that did not is still read back for the rest of the run.
    bool setInt(std::string_view key, int32_t value);
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);
    bool deleteAll();
    // Every key held, in byte order (tools that compare whole stores).
    std::vector<std::string> keys();

    // Whether values go to a file (false while in memory, or while a memory copy serves).
    bool isPersistent() const { return persistent_; }
    // Why the file took no writes the first time that happened in this run, answered once so
    // that the player is told once; none before that and after it was taken.
    SaveProblem takeProblemToTell();

    ~Store();

private:
    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The memory copy while it serves, else the open database, opening the in-memory one on first
    // use after close(); none only when even memory could not be had, in which case reads give
    // defaults and writes are dropped.
    StoreDatabase* database();
    void useFile(const std::filesystem::path& path);
    using Write = std::function<StoreDatabase::WriteResult(StoreDatabase&)>;
    // Runs `change` on the file, or on the memory copy while it serves (keeping it for the
    // write-back); answers whether it reached the file.
    bool write(Write change);
    // Copies the file into memory (whatever of it can be read) for the memory copy to serve.
    void startMemoryCopy(SaveProblem problem, const std::string& why);
    void writeMemoryCopyBack();
    // Keeps the first problem of the run for the player to be told.
    void raiseProblem(SaveProblem problem);

    std::unique_ptr<StoreDatabase> database_;  // the file, or memory when there is none
    std::unique_ptr<StoreDatabase> memoryCopy_;
    std::vector<Write> unsavedWrites_;  // the writes made to the memory copy, oldest first
    std::filesystem::path file_;
    std::chrono::steady_clock::time_point lastAttempt_;
    bool persistent_ = false;
    SaveProblem problemToTell_ = SaveProblem::none;
    bool problemRaised_ = false;  // problemToTell_ was set in this run
};

}  // namespace engine
