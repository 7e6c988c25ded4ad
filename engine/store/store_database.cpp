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

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Why a step of opening failed. `damaged` says the file's content is at fault (not a database,
// damaged, someone else's table), as opposed to the machine (disk full, locked, out of memory):
// only a damaged file is worth moving aside, since the others may work again at the next start.
struct Problem {
    std::string text;  // empty when there is none
    bool damaged = false;

    bool ok() const { return text.empty(); }
};

bool isDamageCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Problem problemOf(sqlite3* connection, int code) {
    return {sqlite3_errmsg(connection), isDamageCode(code)};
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
        problem = execute(connection, kCreateTable);
    }
    if (problem.ok() && isFile) problem = useWriteAheadLog(connection);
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

void StoreDatabase::finishWrite(sqlite3_stmt* statement, std::string_view what) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        Log::error("store: cannot save " + std::string(what) + ": " + sqlite3_errmsg(connection_));
    finish(statement);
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

void StoreDatabase::writeInt(std::string_view key, int32_t value) {
    bindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, value);
    finishWrite(upsert_, "\"" + std::string(key) + "\"");
}

void StoreDatabase::writeText(std::string_view key, std::string_view value) {
    bindText(upsert_, 1, key);
    bindText(upsert_, 2, value);
    finishWrite(upsert_, "\"" + std::string(key) + "\"");
}

void StoreDatabase::erase(std::string_view key) {
    bindText(delete_, 1, key);
    finishWrite(delete_, "the removal of \"" + std::string(key) + "\"");
}

void StoreDatabase::eraseAll() {
    finishWrite(deleteAll_, "the removal of all keys");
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
