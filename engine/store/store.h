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
// When the file stops taking writes (a full disk, a read-only file, another program holding its
// write lock), the first failed write copies the whole store into memory, and the copy serves
// every read and write from then on, so that the run still reads back what it wrote. No write
// waits for another program: a busy file is tried again at every frame (update()), the others
// every kRetrySeconds, and at close() with a bounded wait; once the copy's writes reach the file
// it serves again.
//
// At rest the store's write-ahead log is empty: update() copies it into the file after the
// frame's writes, and close() does. Every write transaction marks the store's identity and
// generation in the database header, so that a log found beside a file it was not written on
// (another store's, or an older backup of this one put back) is set aside, not replayed.
class Store {
public:
    // Loop thread only (engine/log/loop_thread.h), like every use of the store.
    static Store& instance();

    // How long the memory copy waits before it tries a file that is read-only or full again, in
    // seconds of wall time (writes are rare: a level's end, a setting, an item).
    static constexpr double kRetrySeconds = 10;
    // How long close() waits for another program's write lock, in milliseconds: the game is
    // ending, and what cannot be saved by then is lost with the run.
    static constexpr int kCloseWaitMilliseconds = 500;

    // Makes `path` the store's file, creating it and its directory when missing, and returns
    // whether values now persist. Anything but a regular file (a FIFO, a directory, a device) in
    // the place of the store or of its companions is refused unopened. A file that cannot be
    // written (a read-only file or folder, a full disk) is read, and the store then runs from
    // its memory copy. A file that is no usable store (not a database, damaged, a table of
    // another shape) is set aside with its companions (store_aside.h), never deleted, and a fresh
    // file holding every entry that could still be read of it takes its place; a write-ahead log
    // that belongs to another file is set aside the same way. When no file can be used the store
    // keeps values in memory for this run. Either way the reason is logged as an error and kept
    // for the player (takeProblemToTell).
    static bool open(const std::filesystem::path& path);
    // Tries once more to write a memory copy back (waiting up to kCloseWaitMilliseconds for
    // another program), empties the write-ahead log, then closes the file; the store then starts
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

    // Once a frame, after the game's step: tries the file again while a memory copy serves, and
    // empties the write-ahead log after writes. Never waits for another program.
    void update();

    // Whether values go to a file (false while in memory, or while a memory copy serves).
    bool isPersistent() const { return persistent_; }
    // The first problem of this run (found at open, or the file taking no writes), answered once
    // so that the player is told once; none before that and after it was taken.
    SaveProblemReport takeProblemToTell();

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
    bool retryIsDue() const;
    // Replays the memory copy's writes on the file, each waiting up to `waitMilliseconds` for
    // another program's lock.
    void writeMemoryCopyBack(int waitMilliseconds);
    // A damaged file that cannot be set aside: what can be read of it serves from memory.
    void keepSalvageInMemory(const std::filesystem::path& file);
    // Keeps the first problem of the run for the player to be told.
    void raiseProblem(const SaveProblemReport& problem);

    std::unique_ptr<StoreDatabase> database_;  // the file, or memory when there is none
    std::unique_ptr<StoreDatabase> memoryCopy_;
    std::vector<Write> unsavedWrites_;  // the writes made to the memory copy, oldest first
    std::filesystem::path file_;
    std::chrono::steady_clock::time_point lastAttempt_;
    SaveProblem retryProblem_ = SaveProblem::none;  // why the memory copy serves
    bool persistent_ = false;
    bool unrested_ = false;  // the write-ahead log may hold writes not yet copied into the file
    SaveProblemReport problemToTell_;
    bool problemRaised_ = false;  // problemToTell_ was set in this run
};

}  // namespace engine
