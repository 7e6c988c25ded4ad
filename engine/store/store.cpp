#include "engine/store/store.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/log.h"
#include "engine/store/store_database.h"
#include "engine/store/store_saved_hook.h"
#include "engine/system/utc_time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryOnly = "progress is kept in memory only for this run";

// SQLite keeps a file's recent writes and its lock index beside it; they belong to the file and
// move with it, so that the moved-aside file can still be opened with its last writes and a stale
// log can never be replayed into the fresh file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
// The store and every file SQLite may open beside it: "-journal" is the rollback journal used
// before the switch to write-ahead logging.
constexpr const char* kOpenedSuffixes[] = {"", "-wal", "-shm", "-journal"};

// What stands at `path` when it is there and is no regular file (opening a FIFO would wait for
// a writer for ever), else empty.
std::string nonRegularKind(const fs::path& path) {
    std::error_code error;
    switch (fs::status(path, error).type()) {
        case fs::file_type::none:
        case fs::file_type::not_found:
        case fs::file_type::regular:
            return {};
        case fs::file_type::directory:
            return "a directory";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        default:
            return "no regular file";
    }
}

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
    close();
    Store& store = instance();
    store.problemToTell_ = SaveProblem::none;
    store.problemRaised_ = false;
    store.useFile(path);
    return store.persistent_;
}

void Store::close() {
    Store& store = instance();
    if (store.memoryCopy_ && store.database_) {
        store.writeMemoryCopyBack();
        if (store.memoryCopy_)
            Log::error("store: the progress of this run could not be saved to " +
                       store.file_.string());
    }
    store.memoryCopy_.reset();
    store.unsavedWrites_.clear();
    store.database_.reset();
    store.persistent_ = false;
}

void Store::moveToMemory() {
    Store& store = instance();
    StoreDatabase::OpenResult memory = StoreDatabase::openInMemory();
    if (!memory.database) {
        Log::error("store: cannot move into memory: " + memory.problem);
        return;
    }
    if (StoreDatabase* db = store.database())
        if (StoreDatabase::WriteResult copied = db->copyInto(*memory.database); !copied.ok())
            Log::error("store: cannot move into memory: " + copied.text);
    close();
    store.database_ = std::move(memory.database);
}

void Store::useFile(const fs::path& path) {
    // SQLite gets an absolute name: it reads a name beginning with "file:" as a URI with options.
    std::error_code error;
    const fs::path file = fs::absolute(path, error);
    if (error) {
        Log::error("store: cannot resolve " + path.string() + " (" + error.message() + "); " +
                   kMemoryOnly);
        raiseProblem(SaveProblem::other);
        return;
    }
    fs::create_directories(file.parent_path(), error);
    for (const char* suffix : kOpenedSuffixes) {
        const fs::path opened = withSuffix(file, suffix);
        if (std::string kind = nonRegularKind(opened); !kind.empty()) {
            Log::error("store: refused " + opened.string() + ": it is " + kind + ", not a file; " +
                       kMemoryOnly);
            raiseProblem(SaveProblem::other);
            return;
        }
    }
    StoreDatabase::OpenResult result = StoreDatabase::openFile(file);
    if (!result.database && result.fileIsUnusable) {
        const std::string unusable = "store: " + file.string() + " is unusable (" + result.problem;
        fs::path aside = moveAside(file);
        if (aside.empty()) {
            Log::error(unusable + "); " + kMemoryOnly);
            raiseProblem(SaveProblem::other);
            return;
        }
        Log::error(unusable + "); moved it to " + aside.string() + " and started with defaults");
        result = StoreDatabase::openFile(file);
    }
    if (!result.database) {
        Log::error("store: cannot open " + file.string() + " (" + result.problem + "); " +
                   kMemoryOnly);
        raiseProblem(SaveProblem::other);
        return;
    }
    database_ = std::move(result.database);
    file_ = file;
    persistent_ = true;
    if (database_->isReadOnly()) startMemoryCopy(SaveProblem::readOnly, "the file is read-only");
}

void Store::startMemoryCopy(SaveProblem problem, const std::string& why) {
    StoreDatabase::OpenResult copy = StoreDatabase::openInMemory();
    if (!copy.database) {
        Log::error("store: cannot save to " + file_.string() + " (" + why +
                   ") nor keep values in memory: " + copy.problem);
        return;
    }
    if (StoreDatabase::WriteResult copied = database_->copyInto(*copy.database); !copied.ok())
        Log::error("store: cannot read " + file_.string() + " into memory (" + copied.text +
                   "); this run goes on from defaults");
    Log::error("store: " + file_.string() + " takes no writes (" + why +
               "); progress is kept in memory and saved when the file takes writes again");
    memoryCopy_ = std::move(copy.database);
    persistent_ = false;
    lastAttempt_ = std::chrono::steady_clock::now();
    raiseProblem(problem);
}

void Store::writeMemoryCopyBack() {
    lastAttempt_ = std::chrono::steady_clock::now();
    // The writes are replayed rather than the copy copied whole, so that what another copy of the
    // game wrote to the file meanwhile stays. A replay cut short is replayed again from the first
    // write not applied; replaying writes already applied changes nothing.
    size_t applied = 0;
    while (applied < unsavedWrites_.size() && unsavedWrites_[applied](*database_).ok()) ++applied;
    unsavedWrites_.erase(unsavedWrites_.begin(), unsavedWrites_.begin() + ptrdiff_t(applied));
    if (applied > 0) storeSaved();
    if (!unsavedWrites_.empty()) return;  // the player was told already
    memoryCopy_.reset();
    persistent_ = true;
    if (applied > 0)
        Log::info("store: " + file_.string() +
                  " takes writes again; the progress kept in memory is saved");
}

bool Store::write(Write change) {
    if (memoryCopy_) {
        if (StoreDatabase::WriteResult result = change(*memoryCopy_); !result.ok())
            Log::error("store: " + result.text + " (in memory)");
        unsavedWrites_.push_back(std::move(change));
        const std::chrono::duration<double> waited =
            std::chrono::steady_clock::now() - lastAttempt_;
        if (database_ && waited.count() >= kRetrySeconds) writeMemoryCopyBack();
        return persistent_;
    }
    StoreDatabase* db = database();
    if (db == nullptr) return false;
    StoreDatabase::WriteResult result = change(*db);
    if (result.ok()) {
        if (persistent_) storeSaved();
        return persistent_;
    }
    if (!persistent_) {
        Log::error("store: " + result.text);
        return false;
    }
    startMemoryCopy(result.problem, result.text);
    if (memoryCopy_) {
        change(*memoryCopy_);
        unsavedWrites_.push_back(std::move(change));
    }
    return false;
}

void Store::raiseProblem(SaveProblem problem) {
    if (problemRaised_) return;
    problemRaised_ = true;
    problemToTell_ = problem;
}

SaveProblem Store::takeProblemToTell() {
    return std::exchange(problemToTell_, SaveProblem::none);
}

StoreDatabase* Store::database() {
    if (memoryCopy_) return memoryCopy_.get();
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

bool Store::setInt(std::string_view key, int32_t value) {
    return write(
        [key = std::string(key), value](StoreDatabase& db) { return db.writeInt(key, value); });
}

bool Store::setString(std::string_view key, std::string_view value) {
    return write([key = std::string(key), value = std::string(value)](StoreDatabase& db) {
        return db.writeText(key, value);
    });
}

bool Store::deleteKey(std::string_view key) {
    return write([key = std::string(key)](StoreDatabase& db) { return db.erase(key); });
}

bool Store::deleteAll() {
    return write([](StoreDatabase& db) { return db.eraseAll(); });
}

std::vector<std::string> Store::keys() {
    StoreDatabase* db = database();
    return db != nullptr ? db->keys() : std::vector<std::string>{};
}

}  // namespace engine
