#pragma once

#include <cstdint>
#include <filesystem>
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
    };

    // How a write ended; `text` says why it failed, for the log.
    struct WriteResult {
        SaveProblem problem = SaveProblem::none;
        std::string text;

        bool ok() const { return problem == SaveProblem::none; }
    };

    // Opens or creates the store file and checks it before trusting it. A hot rollback journal
    // (the game was killed inside a write before the file switched to write-ahead logging) is
    // rolled back first, as SQLite does on a read-write open.
    static OpenResult openFile(const std::filesystem::path& path);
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

    // A write waits for another program's write up to the busy timeout, and is tried again a few
    // times before it fails; nothing is logged here, the caller decides what a failure means.
    WriteResult writeInt(std::string_view key, int32_t value);
    WriteResult writeText(std::string_view key, std::string_view value);
    WriteResult erase(std::string_view key);
    WriteResult eraseAll();
    // Replaces the whole content of `target` with this one's, in one transaction of `target`.
    WriteResult copyInto(StoreDatabase& target);
    // Every key held, in byte order of the key.
    std::vector<std::string> keys();

private:
    explicit StoreDatabase(sqlite3* connection) : connection_(connection) {}
    static OpenResult open(const std::string& name, bool isFile);
    std::string prepareAll();
    // Steps `statement` once with `key` bound as its first parameter and tells whether it gave a
    // row; the caller reads the row, then calls finish().
    bool stepWithKey(sqlite3_stmt* statement, std::string_view key);
    // Runs a bound write statement; `what` names the write in the failure's text.
    WriteResult finishWrite(sqlite3_stmt* statement, std::string_view what);
    void finish(sqlite3_stmt* statement);

    sqlite3* connection_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
};

}  // namespace engine
