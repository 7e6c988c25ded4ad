#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/save_problem.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One SQLite connection holding the store's single table, with its statements prepared once.
// Every write is its own committed transaction, so a write that returned is on its way to disk
// whatever happens to the process next.
class StoreDatabase {
public:
    struct OpenResult {
        std::unique_ptr<StoreDatabase> database;  // none when the open failed
        std::string problem;                      // why it failed, for the log
        bool fileIsUnusable = false;  // the file is no store (garbage, damaged, foreign table)
        // The file is sound but its write-ahead log was written on top of another file: another
        // store's, or an older copy of this one (a backup put back beside a newer log).
        bool logIsForeign = false;
        SaveProblem cause = SaveProblem::other;  // what SQLite's failure code says
    };

    // How a write ended; `text` says why it failed, for the log.
    struct WriteResult {
        SaveProblem problem = SaveProblem::none;
        std::string text;

        bool ok() const { return problem == SaveProblem::none; }
    };

    // Opens or creates the store file and checks it before trusting it. A hot rollback journal
    // (the game was killed inside a write before the file switched to write-ahead logging) is
    // rolled back first, as SQLite does on a read-write open. A write-ahead log that does not
    // carry the file's identity and generation (see markGeneration) is reported, not replayed.
    static OpenResult openFile(const std::filesystem::path& path);
    // Opens an existing file for reading only, for when it cannot be opened for writing (a
    // read-only folder, a full disk). When SQLite cannot keep its lock index beside the file,
    // the file is read as it is, without its write-ahead log.
    static OpenResult openFileForReading(const std::filesystem::path& path);
    // A store that lives as long as the process, for when no file can be used.
    static OpenResult openInMemory();

    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    bool hasKey(std::string_view key);
    // The stored value when the key holds a value of that type; an int outside int32 also
    // counts as the wrong type.
    std::optional<int32_t> readInt(std::string_view key);
    std::optional<std::string> readText(std::string_view key);

    // Whether the file could only be opened for reading (a read-only file or folder).
    bool isReadOnly() const;
    // How long a write waits for another program's write lock, in milliseconds: none on the game
    // loop (a busy write fails at once, as SaveProblem::busy), a bounded wait when closing.
    void setBusyTimeout(int milliseconds);

    // A write is tried again a few times at once when it finds the file busy before it fails;
    // nothing is logged here, the caller decides what a failure means.
    WriteResult writeInt(std::string_view key, int32_t value);
    WriteResult writeText(std::string_view key, std::string_view value);
    WriteResult erase(std::string_view key);
    WriteResult eraseAll();
    // Replaces the whole content of `target` with this one's, in one transaction of `target`.
    WriteResult copyInto(StoreDatabase& target);
    // Every key held, in byte order of the key.
    std::vector<std::string> keys();

    // Copies into this store every entry that a read of the damaged store file still gives (its
    // table read from both ends, up to the damage), in one transaction; answers how many.
    int salvageFrom(const std::filesystem::path& damaged);
    // Copies the write-ahead log into the file and empties it, without waiting for other
    // programs; answers whether the log is empty now (always for a store without one).
    bool checkpoint();

private:
    StoreDatabase(sqlite3* connection, bool isFile) : connection_(connection), isFile_(isFile) {}
    static OpenResult open(const std::string& name, bool isFile);
    std::string prepareAll();
    // Runs `body` (answering SQLite's result code) in one write transaction, the file's
    // generation marked first; `what` names the write in the failure's text.
    WriteResult inTransaction(const std::function<int()>& body, std::string_view what);
    // Makes the store, as this transaction leaves it, carry the file's identity and the
    // generation after the file's own (both in the database header): a write-ahead log that
    // later finds a file of another identity or generation beneath it is told foreign.
    int markGeneration();
    // Steps `statement` once with `key` bound as its first parameter and tells whether it gave a
    // row; the caller reads the row, then calls finish().
    bool stepWithKey(sqlite3_stmt* statement, std::string_view key);
    // Runs a bound write statement in its own transaction; `what` names the write in the
    // failure's text.
    WriteResult finishWrite(sqlite3_stmt* statement, std::string_view what);
    void finish(sqlite3_stmt* statement);

    sqlite3* connection_;
    bool isFile_;
    int busyTimeoutMilliseconds_ = 0;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
};

}  // namespace engine
