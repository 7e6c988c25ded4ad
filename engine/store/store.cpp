#include "engine/store/store.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/log.h"
#include "engine/log/loop_thread.h"
#include "engine/store/store_aside.h"
#include "engine/store/store_database.h"
#include "engine/store/store_saved_hook.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryOnly = "progress is kept in memory only for this run";

// SQLite keeps a file's recent writes and its lock index beside it, and gives them the file's
// permissions when it creates them.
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

// A start that could only read the store (a read-only file) leaves SQLite's lock index, and a
// log, with the file's read-only mode; while they stay so, SQLite opens the store read-only even
// once the file is writable again.
void makeCompanionsWritable(const fs::path& file) {
    if (access(file.c_str(), W_OK) != 0) return;
    std::error_code error;
    const fs::perms mode = fs::status(file, error).permissions();
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = withSuffix(file, suffix);
        if (!pathExists(companion) || access(companion.c_str(), W_OK) == 0) continue;
        fs::permissions(companion, mode, error);
        if (error)
            Log::error("store: " + companion.string() +
                       " is read-only and cannot be made writable (" + error.message() + ")");
        else
            Log::warning("store: made " + companion.string() + " writable again, as its store is");
    }
}

// Why a file that is no damaged store could not be opened for writing: SQLite's codes say
// little here (a read-only folder and a full disk both fail as "unable to open"), the file
// system says more.
SaveProblem causeOfFailedOpen(const fs::path& file, SaveProblem fromSqlite) {
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) == 0 && disk.f_bavail == 0)
        return SaveProblem::diskFull;
    // Only a refusal to write is "read-only": a folder that is missing or is no folder (a file
    // in its place, as a web page without storage arranges it) is another problem.
    const auto refusesWriting = [](const fs::path& path) {
        return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
    };
    if (refusesWriting(file.parent_path()) || (pathExists(file) && refusesWriting(file)))
        return SaveProblem::readOnly;
    // SQLite's "cannot open" reads as read-only, which the file system has just ruled out.
    const bool unexplained = fromSqlite == SaveProblem::none || fromSqlite == SaveProblem::readOnly;
    return unexplained ? SaveProblem::other : fromSqlite;
}

}  // namespace

Store& Store::instance() {
    expectLoopThread();
    static Store store;
    return store;
}

Store::Store() = default;
Store::~Store() = default;

bool Store::open(const fs::path& path) {
    close();
    Store& store = instance();
    store.problemToTell_ = {};
    store.problemRaised_ = false;
    store.useFile(path);
    return store.persistent_;
}

void Store::close() {
    Store& store = instance();
    if (store.memoryCopy_ && store.database_) {
        store.writeMemoryCopyBack(kCloseWaitMilliseconds);
        if (store.memoryCopy_)
            Log::error("store: the progress of this run could not be saved to " +
                       store.file_.string());
    }
    if (store.database_ && !store.memoryCopy_ && store.unrested_) {
        store.database_->setBusyTimeout(kCloseWaitMilliseconds);
        store.database_->checkpoint();
        storeSaved();
    }
    store.memoryCopy_.reset();
    store.unsavedWrites_.clear();
    store.database_.reset();
    store.persistent_ = false;
    store.unrested_ = false;
}

void Store::update() {
    if (memoryCopy_ && database_ && retryIsDue()) writeMemoryCopyBack(0);
    // The files are at rest once the log is emptied into the store: the moment a platform that
    // copies them elsewhere (a web page) takes a copy that no later step of this frame changes.
    if (!memoryCopy_ && unrested_ && database_ && database_->checkpoint()) {
        unrested_ = false;
        storeSaved();
    }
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
        raiseProblem({SaveProblem::other, 0, {}});
        return;
    }
    fs::create_directories(file.parent_path(), error);
    for (const char* suffix : kOpenedSuffixes) {
        const fs::path opened = withSuffix(file, suffix);
        if (std::string kind = nonRegularKind(opened); !kind.empty()) {
            Log::error("store: refused " + opened.string() + ": it is " + kind + ", not a file; " +
                       kMemoryOnly);
            raiseProblem({SaveProblem::other, 0, {}});
            return;
        }
    }
    // What an earlier run killed inside a move aside left is put together first.
    std::optional<SaveProblemReport> found = finishInterruptedMove(file);
    if (found && found->asideFolder.empty()) {
        Log::error("store: " + file.string() + " cannot be used until that move is finished; " +
                   kMemoryOnly);
        raiseProblem({SaveProblem::other, 0, {}});
        return;
    }
    makeCompanionsWritable(file);
    StoreDatabase::OpenResult result = StoreDatabase::openFile(file);
    if (!result.database && result.logIsForeign) {
        const std::string foreign = "store: " + file.string() + ": " + result.problem;
        std::optional<fs::path> folder = setForeignLogAside(file);
        if (!folder) {
            Log::error(foreign + "; " + kMemoryOnly);
            raiseProblem({SaveProblem::other, 0, {}});
            return;
        }
        Log::error(foreign + "; moved the log to " + folder->string() +
                   " and kept the store as it was last saved");
        found = SaveProblemReport{SaveProblem::foreignLog, 0, *folder};
        result = StoreDatabase::openFile(file);
    }
    if (!result.database && result.fileIsUnusable) {
        const std::string unusable = "store: " + file.string() + " is unusable (" + result.problem;
        std::optional<fs::path> folder = setDamagedStoreAside(file);
        if (!folder) {
            keepSalvageInMemory(file);
            Log::error(unusable + "); it cannot be moved aside, and the " +
                       std::to_string(problemToTell_.keysKept) +
                       " keys that can be read of it are kept in memory for this run");
            return;
        }
        found = SaveProblemReport{SaveProblem::damaged, 0, *folder};
        result = StoreDatabase::openFile(file);
        Log::error(unusable + "); moved it to " + folder->string() + " and kept " +
                   std::to_string(result.database ? result.database->keys().size() : 0) +
                   " of its keys");
    }
    if (!result.database) {
        if (found) raiseProblem(*found);  // what was set aside is told before what follows
        const SaveProblem cause = causeOfFailedOpen(file, result.cause);
        // A file that cannot be written is still read, and its progress served, whenever it can
        // be (not while another program holds it locked, when it may be half written).
        const bool readable =
            (cause == SaveProblem::readOnly || cause == SaveProblem::diskFull) && pathExists(file);
        StoreDatabase::OpenResult reading =
            readable ? StoreDatabase::openFileForReading(file) : StoreDatabase::OpenResult{};
        if (!reading.database) {
            Log::error("store: cannot open " + file.string() + " (" + result.problem + "); " +
                       kMemoryOnly);
            raiseProblem({cause, 0, {}});
            return;
        }
        database_ = std::move(reading.database);
        file_ = file;
        startMemoryCopy(cause, "cannot open it for writing: " + result.problem);
        return;
    }
    database_ = std::move(result.database);
    file_ = file;
    persistent_ = true;
    if (found) {
        if (found->problem == SaveProblem::damaged) found->keysKept = int(database_->keys().size());
        raiseProblem(*found);
    }
    if (database_->isReadOnly()) startMemoryCopy(SaveProblem::readOnly, "the file is read-only");
}

void Store::keepSalvageInMemory(const fs::path& file) {
    StoreDatabase::OpenResult memory = StoreDatabase::openInMemory();
    SaveProblemReport report{SaveProblem::damaged, 0, file};
    if (memory.database) report.keysKept = memory.database->salvageFrom(file);
    database_ = std::move(memory.database);
    raiseProblem(report);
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
    retryProblem_ = problem;
    raiseProblem({problem, 0, {}});
}

bool Store::retryIsDue() const {
    // A busy file is tried again at every frame (each try returns at once); the others, which
    // rarely pass within seconds, every kRetrySeconds.
    const double interval = retryProblem_ == SaveProblem::busy ? 0 : kRetrySeconds;
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - lastAttempt_;
    return waited.count() >= interval;
}

void Store::writeMemoryCopyBack(int waitMilliseconds) {
    lastAttempt_ = std::chrono::steady_clock::now();
    if (database_->isReadOnly()) {
        // Opened for reading only (a read-only file or folder, a full disk): takes writes only
        // when opened anew.
        StoreDatabase::OpenResult again = StoreDatabase::openFile(file_);
        if (!again.database || again.database->isReadOnly()) return;
        database_ = std::move(again.database);
    }
    database_->setBusyTimeout(waitMilliseconds);
    // The writes are replayed rather than the copy copied whole, so that what another copy of the
    // game wrote to the file meanwhile stays. A replay cut short is replayed again from the first
    // write not applied; replaying writes already applied changes nothing.
    size_t applied = 0;
    while (applied < unsavedWrites_.size() && unsavedWrites_[applied](*database_).ok()) ++applied;
    database_->setBusyTimeout(0);
    unsavedWrites_.erase(unsavedWrites_.begin(), unsavedWrites_.begin() + ptrdiff_t(applied));
    if (applied > 0) unrested_ = true;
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
        if (database_ && retryIsDue()) writeMemoryCopyBack(0);
        return persistent_;
    }
    StoreDatabase* db = database();
    if (db == nullptr) return false;
    StoreDatabase::WriteResult result = change(*db);
    if (result.ok()) {
        if (persistent_) unrested_ = true;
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

void Store::raiseProblem(const SaveProblemReport& problem) {
    if (problemRaised_) return;
    problemRaised_ = true;
    problemToTell_ = problem;
}

SaveProblemReport Store::takeProblemToTell() {
    return std::exchange(problemToTell_, SaveProblemReport{});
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
