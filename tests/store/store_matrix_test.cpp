// Damaged, odd and unwritable store files, each opened by a fresh process the way the game opens
// its store at start-up: the game must neither hang nor crash, must keep what can be kept, must
// read back within the run what it wrote, and tells why when the file takes no writes.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "tests/store/damaged_stores.h"
#include "tests/store/store_files.h"

namespace {

using namespace store_files;
using engine::Log;
using engine::SaveProblem;
using engine::Store;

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

// Makes the file, or the folder, read-only for the run.
bool makeReadOnly(const fs::path& path) {
    if (geteuid() != 0) return chmod(path.c_str(), fs::is_directory(path) ? 0555 : 0444) == 0;
    return privateMounts() && mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// A 2 MB disk of the run's own in the store's folder.
bool smallDisk(const fs::path& file) {
    return privateMounts() &&
           mount("tmpfs", file.parent_path().c_str(), "tmpfs", 0, "size=2m") == 0;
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
        case SaveProblem::busy:
            return "busy";
        case SaveProblem::other:
            return "other";
        case SaveProblem::damaged:
            return "damaged";
        case SaveProblem::foreignLog:
            return "foreign log";
    }
    return "?";
}

// The bytes of a regular file (opening a FIFO would wait for a writer), else empty.
std::string regularBytes(const fs::path& file) {
    return fs::is_regular_file(file) ? readBytes(file) : "";
}

// What the player is told, and for a store set aside whether the folder holds the files
// exactly as they were found (`before`: the file and its log before the start).
std::string toldOf(Store& store, const fs::path& file, const std::string before[2]) {
    const engine::SaveProblemReport told = store.takeProblemToTell();
    std::string text = std::string("told ") + problemName(told.problem);
    if (told.problem == SaveProblem::damaged) text += " (kept " + std::to_string(told.keysKept);
    if (told.problem == SaveProblem::foreignLog) text += " (";
    if (told.problem == SaveProblem::damaged || told.problem == SaveProblem::foreignLog) {
        const fs::path folder = told.asideFolder / file.filename();
        const bool together =
            (told.problem == SaveProblem::foreignLog || readBytes(folder) == before[0]) &&
            readBytes(withSuffix(folder, "-wal")) == before[1];
        text += std::string(told.problem == SaveProblem::damaged ? ", " : "") + "aside " +
                (together ? "intact" : "differs") + ")";
    }
    return text;
}

// Starts the store on the damaged file, writes "Written" and reads it back, in this process.
std::string outcomeOf(const MatrixCase& c, const fs::path& file) {
    Log::setEchoToStderr(false);
    if (!c.damage(file)) return "skipped";
    const std::string before[2] = {regularBytes(file), regularBytes(withSuffix(file, "-wal"))};
    const bool persists = Store::open(file);
    if (c.whileRunning) c.whileRunning(file);
    Store& store = Store::instance();
    const bool saved = store.setInt("Written", 1);
    std::string outcome = std::string("persists ") + (persists ? "yes" : "no") + ", seed " +
                          (store.getInt("Seed", 0) == kSeedValue ? "kept" : "lost") + ", write " +
                          (saved ? "saved" : "not saved") + ", read back " +
                          (store.getInt("Written", 0) == 1 ? "yes" : "no") + ", " +
                          toldOf(store, file, before);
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

// A store cut short after `bytes` of its 8 KB.
MatrixCase cutShort(const char* name, uintmax_t bytes, const char* expected) {
    return {name,
            [bytes](const fs::path& file) {
                makeSmallStore(file);
                if (fs::file_size(file) != 8192) return false;
                fs::resize_file(file, bytes);
                return true;
            },
            expected};
}

// A store the player backed up, played on for 12 chapters and then killed in play, and the
// backup put back beside the killed run's write-ahead log.
bool restoreBackupBesideLaterLog(const fs::path& file) {
    makeSeededStore(file);
    const fs::path backup = withSuffix(file, ".backup");
    fs::copy_file(file, backup);
    for (int chapter = 1; chapter <= 12; ++chapter) {
        Store::open(file);
        Store::instance().setInt("ZQComplete" + std::to_string(chapter), 1);
        Store::close();
    }
    leaveStaleLog(file, {"ZQComplete13"});
    fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
    return fs::file_size(withSuffix(file, "-wal")) > 0;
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
     "persists yes, seed lost, write saved, read back yes, told damaged (kept 0, aside intact)"},
    cutShort("cut after 100 bytes of 8 KB", 100,
             "persists yes, seed lost, write saved, read back yes, told damaged (kept 0, aside "
             "intact)"),
    cutShort("cut after 4,096 bytes of 8 KB", 4096,
             "persists yes, seed lost, write saved, read back yes, told damaged (kept 0, aside "
             "intact)"),
    cutShort("cut after 6,000 bytes of 8 KB", 6000,
             "persists yes, seed lost, write saved, read back yes, told damaged (kept 0, aside "
             "intact)"),
    {"a damaged page of entries", damagePage,
     "persists yes, seed kept, write saved, read back yes, told damaged (kept 153, aside intact)"},
    {"random bytes",
     [](const fs::path& file) {
         std::string bytes(20000, '\0');
         unsigned state = 12345;
         for (char& byte : bytes) byte = char((state = state * 1103515245u + 12345u) >> 16);
         writeBytes(file, bytes);
         return true;
     },
     "persists yes, seed lost, write saved, read back yes, told damaged (kept 0, aside intact)"},
    {"another program's tables",
     [](const fs::path& file) {
         return runSql(file,
                       "CREATE TABLE entries (id INTEGER, name TEXT);"
                       "CREATE TABLE scores (level INTEGER)")
             .empty();
     },
     "persists yes, seed lost, write saved, read back yes, told damaged (kept 0, aside intact)"},
    {"read-only file in a writable folder",
     [](const fs::path& file) { return seeded(file) && makeReadOnly(file); },
     "persists no, seed kept, write not saved, read back yes, told read-only"},
    // SQLite gives the lock index it creates the file's mode: a start on a read-only file
    // leaves a read-only "-shm" behind.
    {"read-only once, writable again",
     [](const fs::path& file) {
         asPlayer(file);
         makeSeededStore(file);
         chmod(file.c_str(), 0444);
         Store::open(file);
         Store::close();
         return fs::exists(withSuffix(file, "-shm")) && chmod(file.c_str(), 0644) == 0;
     },
     "persists yes, seed kept, write saved, read back yes, told none"},
    {"read-only folder",
     [](const fs::path& file) { return seeded(file) && makeReadOnly(file.parent_path()); },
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
    // SQLite checks a log's own checksums and page size, not which file it belongs to: the
    // store's identity and generation in the header tell.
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
     "persists yes, seed kept, write saved, read back yes, told foreign log (aside intact)"},
    {"older backup put back beside a killed run's write-ahead log", restoreBackupBesideLaterLog,
     "persists yes, seed kept, write saved, read back yes, told foreign log (aside intact)"},
    {"disk full at start",
     [](const fs::path& file) {
         if (!smallDisk(file)) return false;
         makeSeededStore(file);
         fillDisk(file);
         return true;
     },
     "persists no, seed kept, write not saved, read back yes, told disk full, saved at close yes",
     [](const fs::path&) {}},
    {"disk full while running",
     [](const fs::path& file) {
         if (!smallDisk(file)) return false;
         makeSeededStore(file);
         return true;
     },
     "persists yes, seed kept, write not saved, read back yes, told disk full, saved at close yes",
     fillDisk},
};

TEST(StoreMatrix, EveryDamagedStoreStartsSoundAndReadsBackWhatTheRunWrote) {
    int skipped = 0, hangs = 0, losses = 0, untoldResets = 0;
    for (const MatrixCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string pattern = (fs::temp_directory_path() / "lovedrops-matrix-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        const fs::path file = fs::path(pattern) / "store.sqlite";
        const std::string outcome = inChild([&] { return outcomeOf(c, file); });
        chmod(pattern.c_str(), 0700);  // a folder made read-only by its mode
        fs::remove_all(pattern);
        if (outcome == "skipped") {
            ++skipped;
            continue;
        }
        hangs += outcome == "hang";
        losses += outcome.find("read back no") != std::string::npos;
        // Progress gone without a word (an empty file held none).
        untoldResets += outcome.find("seed lost") != std::string::npos &&
                        outcome.find("told none") != std::string::npos &&
                        std::string(c.name) != "empty file";
        EXPECT_EQ(outcome, c.expected);
    }
    std::printf(
        "store matrix: %zu cases, %d skipped here, %d hangs, %d writes not read back, %d untold "
        "resets\n",
        kCases.size(), skipped, hangs, losses, untoldResets);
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

// Another program holding the store's write lock while the game plays: for a second in one
// transaction, then for another writing without a pause between its transactions. The game's
// frames write through it: a frame that waits for the lock is blocked (counted here, over 50 ms),
// and every write must reach the file while the game goes on once the lock frees, not only at
// its close.
TEST(StoreMatrix, BusyStoreNeverBlocksTheGameLoop) {
    constexpr int kFrames = 150;  // 2.5 s at 60 frames a second
    constexpr double kBlockedSeconds = 0.05;
    std::string pattern = (fs::temp_directory_path() / "lovedrops-busy-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "store.sqlite";
    Log::setEchoToStderr(false);
    ASSERT_TRUE(Store::open(file));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (write(ends[1], "x", 1) != 1) _exit(1);
        usleep(1000000);
        sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
        for (auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < std::chrono::seconds(1);)
            sqlite3_exec(connection,
                         "BEGIN IMMEDIATE; INSERT OR REPLACE INTO entries VALUES ('Other', 1);"
                         "COMMIT",
                         nullptr, nullptr, nullptr);
        sqlite3_close(connection);
        _exit(0);
    }
    char locked = 0;
    ASSERT_EQ(read(ends[0], &locked, 1), 1);
    close(ends[0]);
    close(ends[1]);
    Store& store = Store::instance();
    int blocked = 0, writes = 0;
    double longest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        if (frame % 10 == 0) store.setInt("Frame" + std::to_string(writes++), frame);
        store.update();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        blocked += took.count() > kBlockedSeconds;
        longest = std::max(longest, took.count());
        usleep(16000);
        if (frame == kFrames - 10) waitpid(holder, nullptr, 0);  // the lock is free from here
    }
    const std::map<std::string, std::string> beforeClose = entriesOf(file);
    int savedBeforeClose = 0;
    for (int i = 0; i < writes; ++i)
        savedBeforeClose += beforeClose.count("Frame" + std::to_string(i));
    EXPECT_EQ(store.getInt("Frame3", -1), 30);
    Store::close();
    const std::map<std::string, std::string> afterClose = entriesOf(file);
    int savedAtClose = 0;
    for (int i = 0; i < writes; ++i) savedAtClose += afterClose.count("Frame" + std::to_string(i));
    fs::remove_all(pattern);
    EXPECT_EQ(savedBeforeClose, writes);
    EXPECT_EQ(savedAtClose, writes);
    std::printf(
        "busy store: %d frames, %d blocked over 50 ms (longest %.0f ms); %d writes, %d saved "
        "before the game closed, %d after\n",
        kFrames, blocked, longest * 1000, writes, savedBeforeClose, savedAtClose);
}

}  // namespace
