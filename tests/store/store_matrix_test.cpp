// Damaged, odd and unwritable store files, each opened by a fresh process the way the game opens
// its store at start-up: the game must neither hang nor crash, must keep what can be kept, must
// read back within the run what it wrote, and tells why when the file takes no writes.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "tests/store/store_files.h"

namespace {

using namespace store_files;
using engine::Log;
using engine::SaveProblem;
using engine::Store;

constexpr int kSeedValue = 7;

// A store closed cleanly, holding "Seed" and enough other keys to fill several pages.
void makeSeededStore(const fs::path& file) {
    Store::open(file);
    Store::instance().setInt("Seed", kSeedValue);
    for (int i = 0; i < 200; ++i)
        Store::instance().setString("Item" + std::to_string(i), std::string(60, 'x'));
    Store::close();
}

// A process that opens the store in write-ahead mode, writes `keys` and is killed before it
// closes, leaving its writes in "<file>-wal" only.
void leaveStaleLog(const fs::path& file, const std::vector<std::string>& keys) {
    if (fork() == 0) {
        Store::open(file);
        for (const std::string& key : keys) Store::instance().setInt(key, kSeedValue);
        raise(SIGKILL);
    }
    wait(nullptr);
}

// A process killed inside a transaction of the rollback journal, as on a first start killed
// before the switch to write-ahead logging: "<file>-journal" is left hot.
void leaveHotJournal(const fs::path& file) {
    runSql(file,
           "PRAGMA journal_mode = DELETE;"
           "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO entries VALUES ('Seed', 7)");
    if (fork() == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        // A cache of a few pages makes SQLite write changed pages to the file before the commit.
        sqlite3_exec(
            connection,
            "PRAGMA cache_size = 2; BEGIN;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
            " INSERT INTO entries SELECT 'Unfinished' || i, zeroblob(100) FROM n;"
            "DELETE FROM entries WHERE key = 'Seed'",
            nullptr, nullptr, nullptr);
        raise(SIGKILL);
    }
    wait(nullptr);
}

// Root cannot be kept from writing by file modes: the case then runs in a mount namespace of
// its own (it ends with the test's child process). Answers whether that could be had.
bool privateMounts() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool makeReadOnly(const fs::path& file) {
    if (geteuid() != 0) return chmod(file.c_str(), 0444) == 0;
    return privateMounts() && mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Fills the file system holding `file` until it takes no byte more.
void fillDisk(const fs::path& file) {
    std::FILE* filler = std::fopen(withSuffix(file, ".filler").c_str(), "wb");
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           std::fflush(filler) == 0) {
    }
    // Byte by byte for the last partial block.
    while (std::fputc('f', filler) != EOF && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
}

struct MatrixCase {
    const char* name;
    // Makes the damage before the game's start; false when this machine cannot (the case is then
    // skipped and counted so).
    std::function<bool(const fs::path& file)> damage;
    // What the start and one write must give, as written by outcomeOf.
    const char* expected;
    // Damage done while the game runs, after the start (a disk that fills up).
    std::function<void(const fs::path& file)> whileRunning = nullptr;
};

const char* problemName(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::none:
            return "none";
        case SaveProblem::diskFull:
            return "disk full";
        case SaveProblem::readOnly:
            return "read-only";
        case SaveProblem::other:
            return "other";
    }
    return "?";
}

// Starts the store on the damaged file, writes "Written" and reads it back, in this process.
std::string outcomeOf(const MatrixCase& c, const fs::path& file) {
    Log::setEchoToStderr(false);
    if (!c.damage(file)) return "skipped";
    const bool persists = Store::open(file);
    if (c.whileRunning) c.whileRunning(file);
    Store& store = Store::instance();
    const bool saved = store.setInt("Written", 1);
    std::string outcome = std::string("persists ") + (persists ? "yes" : "no") + ", seed " +
                          (store.getInt("Seed", 0) == kSeedValue ? "kept" : "lost") + ", write " +
                          (saved ? "saved" : "not saved") + ", read back " +
                          (store.getInt("Written", 0) == 1 ? "yes" : "no") + ", told " +
                          problemName(store.takeProblemToTell());
    if (c.whileRunning) {  // the disk has room again: the memory copy goes to the file at close
        fs::remove(withSuffix(file, ".filler"));
        Store::close();
        outcome +=
            std::string(", saved at close ") + (entriesOf(file).count("Written") ? "yes" : "no");
    }
    Store::close();
    return outcome;
}

bool seeded(const fs::path& file) {
    makeSeededStore(file);
    return true;
}

const std::vector<MatrixCase> kCases = {
    {"empty file",
     [](const fs::path& file) {
         writeBytes(file, "");
         return true;
     },
     "persists yes, seed lost, write saved, read back yes, told none"},
    {"truncated",
     [](const fs::path& file) {
         makeSeededStore(file);
         fs::resize_file(file, 4096 + 1500);
         return true;
     },
     "persists yes, seed lost, write saved, read back yes, told none"},
    {"random bytes",
     [](const fs::path& file) {
         std::string bytes(20000, '\0');
         unsigned state = 12345;
         for (char& byte : bytes) byte = char((state = state * 1103515245u + 12345u) >> 16);
         writeBytes(file, bytes);
         return true;
     },
     "persists yes, seed lost, write saved, read back yes, told none"},
    {"another program's tables",
     [](const fs::path& file) {
         return runSql(file,
                       "CREATE TABLE entries (id INTEGER, name TEXT);"
                       "CREATE TABLE scores (level INTEGER)")
             .empty();
     },
     "persists yes, seed lost, write saved, read back yes, told none"},
    {"read-only file in a writable folder",
     [](const fs::path& file) { return seeded(file) && makeReadOnly(file); },
     "persists no, seed kept, write not saved, read back yes, told read-only"},
    {"FIFO", [](const fs::path& file) { return mkfifo(file.c_str(), 0600) == 0; },
     "persists no, seed lost, write not saved, read back yes, told other"},
    {"FIFO as the write-ahead log",
     [](const fs::path& file) {
         return seeded(file) && mkfifo(withSuffix(file, "-wal").c_str(), 0600) == 0;
     },
     "persists no, seed lost, write not saved, read back yes, told other"},
    {"directory", [](const fs::path& file) { return fs::create_directory(file); },
     "persists no, seed lost, write not saved, read back yes, told other"},
    {"hot rollback journal of a killed first start",
     [](const fs::path& file) {
         leaveHotJournal(file);
         return fs::exists(withSuffix(file, "-journal"));
     },
     "persists yes, seed kept, write saved, read back yes, told none"},
    {"stale write-ahead log of a killed run",
     [](const fs::path& file) {
         leaveStaleLog(file, {"Seed"});  // a fresh store whose only copy of "Seed" is the log
         return fs::exists(withSuffix(file, "-wal"));
     },
     "persists yes, seed kept, write saved, read back yes, told none"},
    // SQLite checks a log's own checksums and page size, not which file it belongs to: another
    // store's log of the same page size is replayed. The start must still be sound; what the
    // store then holds is that other store's pages.
    {"write-ahead log copied from another store",
     [](const fs::path& file) {
         makeSeededStore(file);
         const fs::path other = withSuffix(file, ".other");
         std::vector<std::string> foreign;
         for (int i = 0; i < 50; ++i) foreign.push_back("Foreign" + std::to_string(i));
         leaveStaleLog(other, foreign);
         fs::copy_file(withSuffix(other, "-wal"), withSuffix(file, "-wal"));
         return true;
     },
     "persists yes, seed lost, write saved, read back yes, told none"},
    {"disk full while running",
     [](const fs::path& file) {
         if (!privateMounts() ||
             mount("tmpfs", file.parent_path().c_str(), "tmpfs", 0, "size=2m") != 0)
             return false;
         makeSeededStore(file);
         return true;
     },
     "persists yes, seed kept, write not saved, read back yes, told disk full, saved at close yes",
     fillDisk},
};

TEST(StoreMatrix, EveryDamagedStoreStartsSoundAndReadsBackWhatTheRunWrote) {
    int skipped = 0, hangs = 0, losses = 0;
    for (const MatrixCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string pattern = (fs::temp_directory_path() / "lovedrops-matrix-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        const fs::path file = fs::path(pattern) / "store.sqlite";
        const std::string outcome = inChild([&] { return outcomeOf(c, file); });
        fs::remove_all(pattern);
        if (outcome == "skipped") {
            ++skipped;
            continue;
        }
        hangs += outcome == "hang";
        losses += outcome.find("read back no") != std::string::npos;
        EXPECT_EQ(outcome, c.expected);
    }
    std::printf("store matrix: %zu cases, %d skipped here, %d hangs, %d writes not read back\n",
                kCases.size(), skipped, hangs, losses);
}

// Three copies of the game writing one store at once: each write waits for the others, and one that
// still finds the file busy says so and is saved from the memory copy later, never dropped.
TEST(StoreMatrix, ThreeWritersAtOnceLoseNoWrite) {
    constexpr int kWriters = 3;
    constexpr int kWritesEach = 1500;
    std::string pattern = (fs::temp_directory_path() / "lovedrops-writers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "store.sqlite";
    Store::open(file);  // created before the writers start, as by the first copy's start
    Store::close();
    pid_t writers[kWriters];
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    for (int w = 0; w < kWriters; ++w) {
        if ((writers[w] = fork()) != 0) continue;
        Log::setEchoToStderr(false);
        Store::open(file);
        int notSaved = 0;
        for (int i = 0; i < kWritesEach; ++i) {
            notSaved +=
                !Store::instance().setInt("W" + std::to_string(w) + "-" + std::to_string(i), i);
            notSaved += !Store::instance().setInt("Shared", i);
        }
        Store::close();
        _exit(write(ends[1], &notSaved, sizeof notSaved) == sizeof notSaved ? 0 : 1);
    }
    close(ends[1]);
    int notSavedAtOnce = 0;
    for (int w = 0; w < kWriters; ++w) {
        int status = 0, notSaved = 0;
        waitpid(writers[w], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (read(ends[0], &notSaved, sizeof notSaved) == sizeof notSaved)
            notSavedAtOnce += notSaved;
    }
    close(ends[0]);
    const std::map<std::string, std::string> entries = entriesOf(file);
    int lost = 0;
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kWritesEach; ++i)
            lost += entries.count("W" + std::to_string(w) + "-" + std::to_string(i)) == 0;
    fs::remove_all(pattern);
    EXPECT_EQ(lost, 0);
    std::printf(
        "three writers: %d writes, %d not saved at once (kept in memory, saved later), "
        "%d lost\n",
        kWriters * kWritesEach * 2, notSavedAtOnce, lost);
}

}  // namespace
