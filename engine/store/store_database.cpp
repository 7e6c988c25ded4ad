#include "engine/store/store_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace engine {
namespace {

// Only another copy of the game holding the file could make us wait; half a second lets its
// write finish without freezing this game's loop for long.
constexpr int kBusyTimeoutMilliseconds = 500;
// SQLite gives up waiting at once in a few cases (another copy recovering its write-ahead log, a
// lock it cannot wait for): a write that found the file busy is tried this many times in all.
constexpr int kWriteAttempts = 3;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Why a step of opening failed. `damaged` says the file's content is at fault (not a database,
// damaged, someone else's table), as opposed to the machine (disk full, locked, out of memory):
// only a damaged file is worth moving aside, since the others may work again at the next start.
struct Problem {
    std::string text;  // empty when there is none
    bool damaged = false;
    int code = SQLITE_OK;  // SQLite's extended result code

    bool ok() const { return text.empty(); }
};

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
    sqlite3* connection = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    Problem problem = code == SQLITE_OK ? Problem{} : problemOf(connection, code);
    if (problem.ok()) {
        sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
        problem = checkStructure(connection);
    }
    if (problem.ok()) problem = checkTableShape(connection);
    sqlite3_close(connection);
    return problem;
}

// A kill inside a write of the rollback journal (before the file switched to write-ahead logging)
// leaves "<name>-journal" behind, which only a connection allowed to write can roll back. Reading
// the schema through such a connection makes SQLite do it; the file is then as before that write.
Problem rollBackHotJournal(const std::string& name) {
    sqlite3* connection = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    Problem problem = code == SQLITE_OK ? Problem{} : problemOf(connection, code);
    if (problem.ok()) {
        sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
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
        if (!problem.ok()) return {nullptr, problem.text, problem.damaged};
    }
    sqlite3* connection = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &connection,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned from here on, so that every failure below closes the connection.
    std::unique_ptr<StoreDatabase> database(new StoreDatabase(connection));
    Problem problem = code == SQLITE_OK ? Problem{} : problemOf(connection, code);
    if (problem.ok()) {
        sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
        if (!database->isReadOnly()) problem = execute(connection, kCreateTable);
    }
    // A read-only file is read as it is; the first write to it reports the problem.
    if (problem.ok() && isFile && !database->isReadOnly()) problem = useWriteAheadLog(connection);
    if (problem.ok()) problem.text = database->prepareAll();
    if (!problem.ok()) return {nullptr, problem.text, problem.damaged};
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

StoreDatabase::WriteResult StoreDatabase::finishWrite(sqlite3_stmt* statement,
                                                      std::string_view what) {
    int code = sqlite3_step(statement);
    for (int attempt = 1; attempt < kWriteAttempts && isBusyCode(code); ++attempt) {
        sqlite3_reset(statement);
        code = sqlite3_step(statement);
    }
    WriteResult result;
    if (code != SQLITE_DONE)
        result = {saveProblemOf(code),
                  "cannot save " + std::string(what) + ": " + sqlite3_errmsg(connection_)};
    finish(statement);
    return result;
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
