#include "engine/store/store_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace engine {
namespace {

// Opening runs before the game loop, so it may wait for another copy of the game to finish a
// write (half a second); the game loop's own writes never wait (setBusyTimeout).
constexpr int kOpenBusyTimeoutMilliseconds = 500;
// A write that found the file busy is tried this many times at once in all: SQLite answers busy
// for a moment in a few cases that pass at once (another copy recovering its write-ahead log).
constexpr int kWriteAttempts = 3;

// Where the database header keeps the two numbers that tie a write-ahead log to its file:
// "user version" holds the generation, "application id" the store's identity (both big-endian).
constexpr size_t kHeaderBytes = 100;
constexpr size_t kGenerationOffset = 60;
constexpr size_t kIdentityOffset = 68;
// A write-ahead log holds frames only beyond its 32-byte header.
constexpr uintmax_t kLogHeaderBytes = 32;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Why a step of opening failed. `damaged` says the file's content is at fault (not a database,
// damaged, someone else's table), as opposed to the machine (disk full, locked, out of memory):
// only a damaged file is worth moving aside, since the others may work again at the next start.
struct Problem {
    std::string text;  // empty when there is none
    bool damaged = false;
    int code = SQLITE_OK;  // SQLite's extended result code
    bool foreignLog = false;

    bool ok() const { return text.empty(); }
};

// The identity and generation of a store file's header, as the file holds them, or as a
// connection sees them through the write-ahead log.
struct Header {
    uint32_t generation = 0;
    uint32_t identity = 0;  // 0: none yet (a new store, or one written before identities)
};

uint32_t bigEndianAt(const unsigned char* bytes, size_t offset) {
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 |
           uint32_t(bytes[offset + 2]) << 8 | uint32_t(bytes[offset + 3]);
}

Header headerOf(const unsigned char* bytes) {
    return {bigEndianAt(bytes, kGenerationOffset), bigEndianAt(bytes, kIdentityOffset)};
}

// The header of the file itself, read past the write-ahead log; before any connection is open,
// as opening and closing a file of our own would drop the locks SQLite holds on it.
Header fileHeaderOf(const std::string& name) {
    unsigned char bytes[kHeaderBytes] = {};
    std::ifstream(name, std::ios::binary).read(reinterpret_cast<char*>(bytes), kHeaderBytes);
    return headerOf(bytes);
}

// The same through an open connection's own handle of the file.
Header fileHeaderOf(sqlite3* connection) {
    unsigned char bytes[kHeaderBytes] = {};
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
        file != nullptr && file->pMethods != nullptr)
        file->pMethods->xRead(file, bytes, int(kHeaderBytes), 0);  // a short file reads zeros
    return headerOf(bytes);
}

std::optional<int64_t> pragmaNumber(sqlite3* connection, const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    std::optional<int64_t> value;
    if (sqlite3_prepare_v2(connection, pragma, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// The header as the connection sees it, write-ahead log included.
std::optional<Header> seenHeaderOf(sqlite3* connection) {
    std::optional<int64_t> generation = pragmaNumber(connection, "PRAGMA user_version");
    std::optional<int64_t> identity = pragmaNumber(connection, "PRAGMA application_id");
    if (!generation || !identity) return std::nullopt;
    return Header{uint32_t(*generation), uint32_t(*identity)};
}

// Every write transaction leaves the generation one above the file's (markGeneration), and a
// checkpoint copies that into the file; so a log written on top of this very file shows the
// file's identity and its generation or the next one. A file without identity predates them
// and cannot be checked.
bool logBelongsToFile(const Header& file, const Header& seen) {
    if (file.identity == 0) return true;
    return seen.identity == file.identity &&
           (seen.generation == file.generation || seen.generation == file.generation + 1);
}

// SQLite reads a name beginning with "file:" as a URI: the characters that would end the path
// or start an escape are written as %XX.
std::string uriOf(const std::string& name, const char* options) {
    std::string uri = "file:";
    for (unsigned char c : name) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += char(c);
        }
    }
    return uri + "?" + options;
}

bool isDamageCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Problem problemOf(sqlite3* connection, int code) {
    return {sqlite3_errmsg(connection), isDamageCode(code), sqlite3_extended_errcode(connection)};
}

bool isBusyCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

SaveProblem saveProblemOf(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
            return SaveProblem::none;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveProblem::busy;
        case SQLITE_FULL:
            return SaveProblem::diskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return SaveProblem::readOnly;
        default:
            return SaveProblem::other;
    }
}

// Runs `sql` and returns the first column of each row it yields.
std::vector<std::string> queryFirstColumn(sqlite3* connection, const char* sql, Problem& problem) {
    std::vector<std::string> rows;
    auto collect = [](void* out, int columns, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(
            columns > 0 && values[0] != nullptr ? values[0] : "");
        return 0;
    };
    int code = sqlite3_exec(connection, sql, collect, &rows, nullptr);
    if (code != SQLITE_OK) problem = problemOf(connection, code);
    return rows;
}

// SQLite's own check of the file's structure: it answers a single "ok" when all is well.
Problem checkStructure(sqlite3* connection) {
    Problem problem;
    std::vector<std::string> rows = queryFirstColumn(connection, "PRAGMA quick_check", problem);
    if (problem.ok() && (rows.size() != 1 || rows[0] != "ok")) {
        std::string finding = rows.empty() ? "no answer" : rows[0];
        std::replace(finding.begin(), finding.end(), '\n', ' ');  // one finding, one log line
        problem = {"damaged database: " + finding, true};
    }
    return problem;
}

// The table must be exactly (key primary key, value): a table of that name shaped otherwise was
// not written by the store and cannot be read as it.
Problem checkTableShape(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(connection, "SELECT name, pk FROM pragma_table_info('entries')",
                                  -1, &statement, nullptr);
    if (code != SQLITE_OK) return problemOf(connection, code);
    std::vector<std::pair<std::string, int>> columns;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                             sqlite3_column_int(statement, 1));
    Problem problem = code == SQLITE_DONE ? Problem{} : problemOf(connection, code);
    sqlite3_finalize(statement);
    const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"value", 0}};
    // No table at all is fine: the file is new or empty, and the table gets created.
    if (problem.ok() && !columns.empty() && columns != expected)
        problem = {"its table \"entries\" is not the store's (key, value) table", true};
    return problem;
}

Problem execute(sqlite3* connection, const char* sql) {
    int code = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Problem{} : problemOf(connection, code);
}

// Write-ahead logging: a commit appends to the log and never rewrites pages in place, so a kill
// at any moment leaves either the old or the new state. synchronous=NORMAL is chosen over FULL:
// in WAL mode a committed write is in the operating system's hands when the call returns, which
// survives the game being killed; only a power cut can lose the last writes (never corrupting the
// file). FULL would guard against that too at the price of one flush to storage per write, which
// would stall the game loop on every write.
Problem useWriteAheadLog(sqlite3* connection) {
    Problem problem;
    std::vector<std::string> mode =
        queryFirstColumn(connection, "PRAGMA journal_mode = WAL", problem);
    if (!problem.ok()) return problem;
    if (mode.empty() || mode[0] != "wal")
        Log::warning(
            "store: the file system does not support write-ahead logging; using the "
            "rollback journal");
    return execute(connection, "PRAGMA synchronous = NORMAL");
}

// Looks at an existing file through a read-only connection, which can neither change the file
// nor fold its write-ahead log into it or delete that log, so that a file found unusable is moved
// aside exactly as it was.
Problem inspectExistingFile(const std::string& name) {
    std::error_code error;
    const uintmax_t logBytes = std::filesystem::file_size(name + "-wal", error);
    const bool logHasFrames = !error && logBytes > kLogHeaderBytes;
    const Header file = fileHeaderOf(name);
    sqlite3* connection = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    Problem problem = code == SQLITE_OK ? Problem{} : problemOf(connection, code);
    if (problem.ok()) sqlite3_busy_timeout(connection, kOpenBusyTimeoutMilliseconds);
    if (problem.ok() && logHasFrames)
        if (std::optional<Header> seen = seenHeaderOf(connection);
            seen && !logBelongsToFile(file, *seen)) {
            problem = {"its write-ahead log was written on another file (store " +
                           std::to_string(seen->identity) + " generation " +
                           std::to_string(seen->generation) + " on store " +
                           std::to_string(file.identity) + " generation " +
                           std::to_string(file.generation) + ")",
                       false};
            problem.foreignLog = true;
        }
    if (problem.ok()) problem = checkStructure(connection);
    if (problem.ok()) problem = checkTableShape(connection);
    sqlite3_close(connection);
    return problem;
}

// A connection that only reads `name`: through SQLite's lock index when it can keep one beside
// the file, else the file alone as it lies (immutable: no lock index, no write-ahead log).
sqlite3* openForReading(const std::string& name, std::string& problem) {
    for (const char* options : {"mode=ro", "immutable=1"}) {
        sqlite3* connection = nullptr;
        int code = sqlite3_open_v2(uriOf(name, options).c_str(), &connection,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_busy_timeout(connection, kOpenBusyTimeoutMilliseconds);
            code = sqlite3_exec(connection, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                                nullptr);
        }
        if (code == SQLITE_OK) {
            if (std::string_view(options) != "mode=ro")
                Log::warning("store: " + name +
                             " is read as it lies, without its write-ahead log (no lock index "
                             "can be kept beside it)");
            return connection;
        }
        problem = sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }
    return nullptr;
}

// A kill inside a write of the rollback journal (before the file switched to write-ahead logging)
// leaves "<name>-journal" behind, which only a connection allowed to write can roll back. Reading
// the schema through such a connection makes SQLite do it; the file is then as before that write.
Problem rollBackHotJournal(const std::string& name) {
    sqlite3* connection = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    Problem problem = code == SQLITE_OK ? Problem{} : problemOf(connection, code);
    if (problem.ok()) {
        sqlite3_busy_timeout(connection, kOpenBusyTimeoutMilliseconds);
        problem = execute(connection, "SELECT count(*) FROM sqlite_schema");
    }
    sqlite3_close(connection);
    if (problem.ok())
        Log::warning("store: rolled back the unfinished write left in " + name + "-journal");
    return problem;
}

// Binds a key or text for one step; a view of nothing is the empty text, not NULL.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data() != nullptr ? text.data() : "", int(text.size()),
                      SQLITE_STATIC);
}

}  // namespace

StoreDatabase::OpenResult StoreDatabase::openFile(const std::filesystem::path& path) {
    return open(path.string(), true);
}

StoreDatabase::OpenResult StoreDatabase::openInMemory() {
    return open(":memory:", false);
}

StoreDatabase::OpenResult StoreDatabase::open(const std::string& name, bool isFile) {
    std::error_code error;
    if (isFile && std::filesystem::exists(name, error)) {
        Problem problem = inspectExistingFile(name);
        if (problem.code == SQLITE_READONLY_ROLLBACK) {
            problem = rollBackHotJournal(name);
            if (problem.ok()) problem = inspectExistingFile(name);
        }
        if (!problem.ok())
            return {nullptr, problem.text, problem.damaged, problem.foreignLog,
                    saveProblemOf(problem.code)};
    }
    sqlite3* connection = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &connection,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned from here on, so that every failure below closes the connection.
    std::unique_ptr<StoreDatabase> database(new StoreDatabase(connection, isFile));
    Problem problem = code == SQLITE_OK ? Problem{} : problemOf(connection, code);
    if (problem.ok()) {
        sqlite3_busy_timeout(connection, kOpenBusyTimeoutMilliseconds);
        if (!database->isReadOnly()) problem = execute(connection, kCreateTable);
    }
    // A read-only file is read as it is; the first write to it reports the problem.
    if (problem.ok() && isFile && !database->isReadOnly()) problem = useWriteAheadLog(connection);
    if (problem.ok()) problem.text = database->prepareAll();
    if (!problem.ok()) return {nullptr, problem.text, false, false, saveProblemOf(problem.code)};
    database->setBusyTimeout(0);
    return {std::move(database), {}};
}

StoreDatabase::OpenResult StoreDatabase::openFileForReading(const std::filesystem::path& path) {
    std::string problem;
    sqlite3* connection = openForReading(path.string(), problem);
    if (connection == nullptr) return {nullptr, problem};
    std::unique_ptr<StoreDatabase> database(new StoreDatabase(connection, true));
    if (std::string prepared = database->prepareAll(); !prepared.empty())
        return {nullptr, prepared};
    database->setBusyTimeout(0);
    return {std::move(database), {}};
}

std::string StoreDatabase::prepareAll() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT value FROM entries WHERE key = ?1"},
        {&upsert_,
         "INSERT INTO entries (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM entries WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM entries"},
        {&keys_, "SELECT key FROM entries ORDER BY key"},
    };
    for (auto [statement, sql] : statements)
        if (sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement,
                               nullptr) != SQLITE_OK)
            return sqlite3_errmsg(connection_);
    return {};
}

StoreDatabase::~StoreDatabase() {
    for (sqlite3_stmt* statement : {select_, upsert_, delete_, deleteAll_, keys_})
        sqlite3_finalize(statement);
    // The last connection to close folds the write-ahead log back into the file.
    sqlite3_close(connection_);
}

bool StoreDatabase::stepWithKey(sqlite3_stmt* statement, std::string_view key) {
    bindText(statement, 1, key);
    int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::error("store: cannot read \"" + std::string(key) +
                   "\": " + sqlite3_errmsg(connection_));
    return code == SQLITE_ROW;
}

void StoreDatabase::finish(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool StoreDatabase::isReadOnly() const {
    return sqlite3_db_readonly(connection_, "main") == 1;
}

void StoreDatabase::setBusyTimeout(int milliseconds) {
    busyTimeoutMilliseconds_ = milliseconds;
    sqlite3_busy_timeout(connection_, milliseconds);
}

int StoreDatabase::markGeneration() {
    const Header file = fileHeaderOf(connection_);
    const std::optional<Header> seen = seenHeaderOf(connection_);
    if (!seen) return sqlite3_errcode(connection_);
    char pragma[64];
    int code = SQLITE_OK;
    if (seen->identity == 0) {
        uint32_t identity = 0;
        while (identity == 0) sqlite3_randomness(sizeof identity, &identity);
        std::snprintf(pragma, sizeof pragma, "PRAGMA application_id = %d", int32_t(identity));
        code = sqlite3_exec(connection_, pragma, nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK && seen->generation != file.generation + 1) {
        std::snprintf(pragma, sizeof pragma, "PRAGMA user_version = %d",
                      int32_t(file.generation + 1));
        code = sqlite3_exec(connection_, pragma, nullptr, nullptr, nullptr);
    }
    return code;
}

StoreDatabase::WriteResult StoreDatabase::inTransaction(const std::function<int()>& body,
                                                        std::string_view what) {
    int code = SQLITE_BUSY;
    // With a busy timeout SQLite has waited already; without one, a few tries at once.
    const int attempts = busyTimeoutMilliseconds_ > 0 ? 1 : kWriteAttempts;
    for (int attempt = 0; attempt < attempts && isBusyCode(code); ++attempt) {
        // IMMEDIATE takes the write lock first, so that the generation is read and marked by
        // the only writer.
        code = sqlite3_exec(connection_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK && isFile_) code = markGeneration();
        if (code == SQLITE_OK) code = body();
        if (code == SQLITE_OK)
            code = sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            code = sqlite3_extended_errcode(connection_);
            if (sqlite3_get_autocommit(connection_) == 0)
                sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (code == SQLITE_OK) return {};
    return {saveProblemOf(code), "cannot save " + std::string(what) + ": " + sqlite3_errstr(code)};
}

StoreDatabase::WriteResult StoreDatabase::finishWrite(sqlite3_stmt* statement,
                                                      std::string_view what) {
    WriteResult result = inTransaction(
        [&] {
            int code = sqlite3_step(statement);
            sqlite3_reset(statement);
            return code == SQLITE_DONE ? SQLITE_OK : code;
        },
        what);
    finish(statement);
    return result;
}

int StoreDatabase::salvageFrom(const std::filesystem::path& damaged) {
    std::string problem;
    sqlite3* source = openForReading(damaged.string(), problem);
    if (source == nullptr) {
        Log::warning("store: nothing can be read from " + damaged.string() + ": " + problem);
        return 0;
    }
    int kept = 0;
    WriteResult result = inTransaction(
        [&] {
            // Read in key order from either end: a damaged page ends one scan, the other scan
            // reads up to it from the other side.
            for (const char* scan : {"SELECT key, value FROM entries ORDER BY key",
                                     "SELECT key, value FROM entries ORDER BY key DESC"}) {
                sqlite3_stmt* rows = nullptr;
                if (sqlite3_prepare_v2(source, scan, -1, &rows, nullptr) != SQLITE_OK) break;
                while (sqlite3_step(rows) == SQLITE_ROW) {
                    if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) continue;
                    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
                    if (hasKey(std::string_view(key, size_t(sqlite3_column_bytes(rows, 0)))))
                        continue;
                    bindText(upsert_, 1,
                             std::string_view(key, size_t(sqlite3_column_bytes(rows, 0))));
                    sqlite3_bind_value(upsert_, 2, sqlite3_column_value(rows, 1));
                    const int code = sqlite3_step(upsert_);
                    finish(upsert_);
                    if (code != SQLITE_DONE) {
                        sqlite3_finalize(rows);
                        return code;
                    }
                    ++kept;
                }
                sqlite3_finalize(rows);
            }
            return SQLITE_OK;
        },
        "the entries read from " + damaged.string());
    sqlite3_close(source);
    if (!result.ok()) {
        Log::error("store: " + result.text);
        return 0;
    }
    return kept;
}

bool StoreDatabase::checkpoint() {
    if (!isFile_ || isReadOnly()) return true;
    int logFrames = 0, copied = 0;
    // TRUNCATE: copied whole and emptied, or busy (another program reads or writes), in which
    // case nothing is lost and the next save point tries again.
    return sqlite3_wal_checkpoint_v2(connection_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames,
                                     &copied) == SQLITE_OK;
}

StoreDatabase::WriteResult StoreDatabase::copyInto(StoreDatabase& target) {
    int code = SQLITE_BUSY;
    for (int attempt = 0; attempt < kWriteAttempts && isBusyCode(code); ++attempt) {
        sqlite3_backup* backup =
            sqlite3_backup_init(target.connection_, "main", connection_, "main");
        if (backup == nullptr) break;
        // One step copies every page, in one transaction of the target.
        sqlite3_backup_step(backup, -1);
        code = sqlite3_backup_finish(backup);
    }
    if (code == SQLITE_OK) return {};
    code = sqlite3_extended_errcode(target.connection_);
    return {code == SQLITE_OK ? SaveProblem::other : saveProblemOf(code),
            std::string("cannot copy the store: ") + sqlite3_errmsg(target.connection_)};
}

bool StoreDatabase::hasKey(std::string_view key) {
    bool found = stepWithKey(select_, key);
    finish(select_);
    return found;
}

std::optional<int32_t> StoreDatabase::readInt(std::string_view key) {
    std::optional<int32_t> value;
    if (stepWithKey(select_, key) && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
        sqlite3_int64 stored = sqlite3_column_int64(select_, 0);
        if (stored >= INT32_MIN && stored <= INT32_MAX) value = int32_t(stored);
    }
    finish(select_);
    return value;
}

std::optional<std::string> StoreDatabase::readText(std::string_view key) {
    std::optional<std::string> value;
    if (stepWithKey(select_, key) && sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        value.emplace(text != nullptr ? text : "", size_t(sqlite3_column_bytes(select_, 0)));
    }
    finish(select_);
    return value;
}

StoreDatabase::WriteResult StoreDatabase::writeInt(std::string_view key, int32_t value) {
    bindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, value);
    return finishWrite(upsert_, "\"" + std::string(key) + "\"");
}

StoreDatabase::WriteResult StoreDatabase::writeText(std::string_view key, std::string_view value) {
    bindText(upsert_, 1, key);
    bindText(upsert_, 2, value);
    return finishWrite(upsert_, "\"" + std::string(key) + "\"");
}

StoreDatabase::WriteResult StoreDatabase::erase(std::string_view key) {
    bindText(delete_, 1, key);
    return finishWrite(delete_, "the removal of \"" + std::string(key) + "\"");
}

StoreDatabase::WriteResult StoreDatabase::eraseAll() {
    return finishWrite(deleteAll_, "the removal of all keys");
}

std::vector<std::string> StoreDatabase::keys() {
    std::vector<std::string> found;
    int code;
    while ((code = sqlite3_step(keys_)) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
        found.emplace_back(text != nullptr ? text : "", size_t(sqlite3_column_bytes(keys_, 0)));
    }
    if (code != SQLITE_DONE)
        Log::error(std::string("store: cannot list the keys: ") + sqlite3_errmsg(connection_));
    finish(keys_);
    return found;
}

}  // namespace engine
