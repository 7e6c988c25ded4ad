#include "engine/store/store.h"

#include <chrono>
#include <optional>
#include <system_error>

#include "engine/log/log.h"
#include "engine/store/store_database.h"
#include "engine/system/utc_time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryOnly = "progress is kept in memory only for this run";

// SQLite keeps a file's recent writes and its lock index beside it; they belong to the file and
// move with it, so that the moved-aside file can still be opened with its last writes and a stale
// log can never be replayed into the fresh file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// "<name>.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3", ... when that name is already taken, so an
// earlier moved-aside file is never overwritten.
fs::path asideName(const fs::path& path) {
    std::string stamp =
        ".corrupt-" + formatUtcTime(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
    fs::path candidate = withSuffix(path, stamp);
    for (int attempt = 2; pathExists(candidate) || pathExists(withSuffix(candidate, "-wal"));
         ++attempt)
        candidate = withSuffix(path, stamp + "-" + std::to_string(attempt));
    return candidate;
}

// Renames the file and its companions; returns the new name, or empty when a rename failed.
fs::path moveAside(const fs::path& path) {
    fs::path aside = asideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    for (const char* suffix : kCompanionSuffixes) {
        if (error) break;
        if (pathExists(withSuffix(path, suffix)))
            fs::rename(withSuffix(path, suffix), withSuffix(aside, suffix), error);
    }
    if (error) {
        Log::error("store: cannot move " + path.string() + " aside: " + error.message());
        return {};
    }
    return aside;
}

}  // namespace

Store& Store::instance() {
    static Store store;
    return store;
}

Store::Store() = default;
Store::~Store() = default;

bool Store::open(const fs::path& path) {
    Store& store = instance();
    store.database_.reset();
    store.persistent_ = false;
    store.useFile(path);
    return store.persistent_;
}

void Store::close() {
    instance().database_.reset();
    instance().persistent_ = false;
}

void Store::moveToMemory() {
    Store& store = instance();
    struct Entry {
        std::string key;
        std::optional<int32_t> number;
        std::string text;
    };
    std::vector<Entry> entries;
    if (StoreDatabase* db = store.database())
        for (std::string& key : db->keys()) {
            std::optional<int32_t> number = db->readInt(key);
            std::string text = number ? "" : db->readText(key).value_or("");
            entries.push_back({std::move(key), number, std::move(text)});
        }
    close();
    for (const Entry& entry : entries) {
        if (entry.number)
            store.setInt(entry.key, *entry.number);
        else
            store.setString(entry.key, entry.text);
    }
}

void Store::useFile(const fs::path& path) {
    // SQLite gets an absolute name: it reads a name beginning with "file:" as a URI with options.
    std::error_code error;
    const fs::path file = fs::absolute(path, error);
    if (error) {
        Log::error("store: cannot resolve " + path.string() + " (" + error.message() + "); " +
                   kMemoryOnly);
        return;
    }
    fs::create_directories(file.parent_path(), error);
    StoreDatabase::OpenResult result = StoreDatabase::openFile(file);
    if (!result.database && result.fileIsUnusable) {
        const std::string unusable = "store: " + file.string() + " is unusable (" + result.problem;
        fs::path aside = moveAside(file);
        if (aside.empty()) {
            Log::error(unusable + "); " + kMemoryOnly);
            return;
        }
        Log::error(unusable + "); moved it to " + aside.string() + " and started with defaults");
        result = StoreDatabase::openFile(file);
    }
    if (!result.database) {
        Log::error("store: cannot open " + file.string() + " (" + result.problem + "); " +
                   kMemoryOnly);
        return;
    }
    database_ = std::move(result.database);
    persistent_ = true;
}

StoreDatabase* Store::database() {
    if (!database_) {
        StoreDatabase::OpenResult result = StoreDatabase::openInMemory();
        if (!result.database)
            Log::error("store: cannot keep values even in memory: " + result.problem);
        database_ = std::move(result.database);
    }
    return database_.get();
}

bool Store::hasKey(std::string_view key) {
    StoreDatabase* db = database();
    return db != nullptr && db->hasKey(key);
}

int32_t Store::getInt(std::string_view key, int32_t defaultValue) {
    StoreDatabase* db = database();
    return db != nullptr ? db->readInt(key).value_or(defaultValue) : defaultValue;
}

std::string Store::getString(std::string_view key, std::string_view defaultValue) {
    StoreDatabase* db = database();
    std::optional<std::string> value = db != nullptr ? db->readText(key) : std::nullopt;
    return value ? *value : std::string(defaultValue);
}

void Store::setInt(std::string_view key, int32_t value) {
    if (StoreDatabase* db = database()) db->writeInt(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    if (StoreDatabase* db = database()) db->writeText(key, value);
}

void Store::deleteKey(std::string_view key) {
    if (StoreDatabase* db = database()) db->erase(key);
}

void Store::deleteAll() {
    if (StoreDatabase* db = database()) db->eraseAll();
}

std::vector<std::string> Store::keys() {
    StoreDatabase* db = database();
    return db != nullptr ? db->keys() : std::vector<std::string>{};
}

}  // namespace engine
