#include "engine/store/store_aside.h"

#include <chrono>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/log/log.h"
#include "engine/store/store_database.h"
#include "engine/system/utc_time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMoving = ".moving";
constexpr const char* kSalvaged = ".salvaged";

struct AsideKind {
    SaveProblem problem;
    const char* marker;  // between the store's name and the time in the folder's name
    // Moved in this order: the log before the lock index and the file, so that a file is never
    // found without its log while a lock index still describes it.
    std::vector<const char*> suffixes;
    bool salvage;  // a fresh store is built from the set-aside file
};

const AsideKind kDamaged = {
    SaveProblem::damaged, ".corrupt-", {"-wal", "-journal", "-shm", ""}, true};
const AsideKind kForeignLog = {SaveProblem::foreignLog, ".foreign-log-", {"-wal", "-shm"}, false};

bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

fs::path newFolderName(const fs::path& file, const AsideKind& kind) {
    const std::string stamp =
        kind.marker + formatUtcTime(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
    fs::path candidate = withSuffix(file, stamp);
    for (int attempt = 2; isThere(candidate) || isThere(withSuffix(candidate, kMoving)) ||
                          isThere(withSuffix(candidate, "-wal"));
         ++attempt)
        candidate = withSuffix(file, stamp + "-" + std::to_string(attempt));
    return candidate;
}

// Moves what is still beside the store into the folder; what is in it already stays.
bool moveInto(const fs::path& folder, const fs::path& file, const AsideKind& kind) {
    for (const char* suffix : kind.suffixes) {
        const fs::path from = withSuffix(file, suffix);
        const fs::path to = folder / withSuffix(file.filename(), suffix);
        std::error_code error;
        if (isThere(from) && !isThere(to)) fs::rename(from, to, error);
        if (error) {
            Log::error("store: cannot move " + from.string() + " into " + folder.string() + ": " +
                       error.message());
            return false;
        }
    }
    return true;
}

// Builds "<name>.salvaged" in the folder from the set-aside copy and moves it into the store's
// place; a build cut short by a kill is started again.
bool putSalvagedStoreInPlace(const fs::path& folder, const fs::path& file) {
    if (isThere(file)) return true;  // an earlier run got this far
    const fs::path fresh = folder / withSuffix(file.filename(), kSalvaged);
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(withSuffix(fresh, suffix), error);
    {
        StoreDatabase::OpenResult built = StoreDatabase::openFile(fresh);
        if (!built.database) {
            Log::error("store: cannot build a fresh store in " + folder.string() + ": " +
                       built.problem);
            return false;
        }
        built.database->salvageFrom(folder / file.filename());
    }  // closed: its write-ahead log is folded into it and removed
    if (isThere(withSuffix(fresh, "-wal"))) {
        Log::error("store: the fresh store " + fresh.string() + " kept its write-ahead log");
        return false;
    }
    fs::remove(withSuffix(fresh, "-shm"), error);
    fs::rename(fresh, file, error);
    if (error) {
        Log::error("store: cannot move " + fresh.string() + " to " + file.string() + ": " +
                   error.message());
        return false;
    }
    return true;
}

std::optional<fs::path> finishMove(const fs::path& moving, const fs::path& file,
                                   const AsideKind& kind) {
    if (!moveInto(moving, file, kind)) return std::nullopt;
    if (kind.salvage && !putSalvagedStoreInPlace(moving, file)) return std::nullopt;
    const fs::path folder = moving.parent_path() / moving.stem();  // without ".moving"
    std::error_code error;
    fs::rename(moving, folder, error);
    if (error) {
        Log::error("store: cannot rename " + moving.string() + ": " + error.message());
        return std::nullopt;
    }
    return folder;
}

std::optional<fs::path> setAside(const fs::path& file, const AsideKind& kind) {
    const fs::path moving = withSuffix(newFolderName(file, kind), kMoving);
    std::error_code error;
    fs::create_directory(moving, error);
    if (error) {
        Log::error("store: cannot create " + moving.string() + ": " + error.message());
        return std::nullopt;
    }
    return finishMove(moving, file, kind);
}

}  // namespace

std::optional<fs::path> setDamagedStoreAside(const fs::path& file) {
    return setAside(file, kDamaged);
}

std::optional<fs::path> setForeignLogAside(const fs::path& file) {
    return setAside(file, kForeignLog);
}

std::optional<SaveProblemReport> finishInterruptedMove(const fs::path& file) {
    const std::string name = file.filename().string();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string entryName = entry.path().filename().string();
        std::error_code typeError;
        if (!entryName.ends_with(kMoving) || !entry.is_directory(typeError)) continue;
        for (const AsideKind* kind : {&kDamaged, &kForeignLog}) {
            if (!entryName.starts_with(name + kind->marker)) continue;
            Log::warning("store: finishing the move into " + entry.path().string() +
                         " that an earlier run did not finish");
            std::optional<fs::path> folder = finishMove(entry.path(), file, *kind);
            return SaveProblemReport{kind->problem, 0, folder.value_or(fs::path())};
        }
    }
    return std::nullopt;
}

}  // namespace engine
