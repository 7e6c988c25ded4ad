/*
 * Drives a key-value store, kept in an SQLite file or only in memory, through its public calls and
 * compares what is read back, what lies on disk and what was logged. The store is reached through
 * statics and so shared by the whole process, which is why the fixture closes it before and after
 * a test. Plain SQLite connections and forked child processes play the other program or the killed
 * run. Two tables of cases feed loops: one gives writes with the reads expected after them, in
 * memory and across reopening, the other makes files the store must refuse and move aside.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/store.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Store;

// A file that is missing or cannot be opened reads as an empty string, not as an error. The
// moved-aside test leans on this: where there was no log before, "" is compared with "" after.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed by the end of the statement, and the next
// line may open the file and find all the bytes.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void runSql(const fs::path& file, const char* sql) {
    // A failed ASSERT leaves only this function, not the test that called it. The file is created
    // if missing, and sqlite3_exec runs all the statements in the string, one after another.
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

std::string integrityCheck(const fs::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    std::string answer = "no answer";
    sqlite3_exec(
        connection, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            // Anything but 0 would make sqlite3_exec stop with SQLITE_ABORT.
            return 0;
        },
        &answer, nullptr);
    sqlite3_close(connection);
    return answer;
}

// Each test gets an empty directory, and leaves the store closed so no test sees another's values.
class StoreTest : public testing::Test {
protected:
    // The store is closed first so that the test starts from the empty memory store, and the
    // captured log is cleared so that error counts start at 0. mkdtemp replaces the X's in place,
    // so the pattern must be a writable string and is copied to directory_ only after the call.
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clearCaptured();
        Store::close();
        std::string pattern = (fs::temp_directory_path() / "lovedrops-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        file_ = directory_ / "progress.db";
    }

    // Closing comes before the removal, so that no connection is left open on deleted files.
    void TearDown() override {
        Store::close();
        fs::remove_all(directory_);
    }

    // The folders file_ was moved aside into.
    std::vector<fs::path> movedAside() const {
        // The order of a directory listing is unspecified, so callers may rely on the number of
        // folders but must sort before comparing their contents in sequence.
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory_))
            if (entry.path().filename().string().starts_with("progress.db.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    fs::path directory_;
    // Only a path: SetUp does not create the file, so a test that needs one there beforehand makes
    // it itself.
    fs::path file_;
};

// One row of the table that both the memory store and the file store must satisfy. No case writes
// -1 or "default" to "k", so reading either back means that the store fell back to the caller's
// default.
struct SemanticsCase {
    const char* name;
    std::function<void(Store&)> writes;  // to the key "k" (and others)
    bool hasKey;
    int32_t intRead;       // getInt("k", -1)
    std::string textRead;  // getString("k", "default")
};

const std::vector<SemanticsCase> kSemanticsCases = {
    {"absent key reads the defaults", [](Store&) {}, false, -1, "default"},
    {"int", [](Store& s) { s.setInt("k", 42); }, true, 42, "default"},
    {"text", [](Store& s) { s.setString("k", "hello"); }, true, -1, "hello"},
    {"text of digits is no int", [](Store& s) { s.setString("k", "7"); }, true, -1, "7"},
    {"empty text is a value", [](Store& s) { s.setString("k", ""); }, true, -1, ""},
    {"int overwritten by text",
     [](Store& s) {
         // A key holds one value of one type: the later write replaces the number altogether, so
         // the int read falls back to -1 instead of finding the old 1.
         s.setInt("k", 1);
         s.setString("k", "x");
     },
     true, -1, "x"},
    {"text overwritten by int",
     [](Store& s) {
         s.setString("k", "x");
         s.setInt("k", 3);
     },
     true, 3, "default"},
    {"int32 minimum", [](Store& s) { s.setInt("k", INT32_MIN); }, true, INT32_MIN, "default"},
    {"int32 maximum", [](Store& s) { s.setInt("k", INT32_MAX); }, true, INT32_MAX, "default"},
    {"deleted key",
     [](Store& s) {
         s.setInt("k", 1);
         s.deleteKey("k");
     },
     false, -1, "default"},
    {"deleting another key leaves this one",
     [](Store& s) {
         s.setInt("k", 5);
         s.setInt("k2", 6);
         s.deleteKey("k2");
     },
     true, 5, "default"},
    {"delete all",
     [](Store& s) {
         s.setInt("k", 1);
         s.setString("other", "y");
         s.deleteAll();
     },
     false, -1, "default"},
    {"a key like SQL is only a key",
     [](Store& s) {
         s.setInt("k", 9);
         // Pasted into a statement as it stands, the quote in this key would end the literal and
         // the DELETE would remove "k". Reading 9 afterwards shows that it was handled as data.
         s.setString("k'); DELETE FROM entries; --", "x'); DROP TABLE entries; --");
     },
     true, 9, "default"},
};

// hasKey is checked apart from the two reads because a default alone cannot tell an absent key
// from one of the other type. For the text "7" the key exists, the int read gives -1 and the text
// read gives "7".
void expectReads(Store& store, const SemanticsCase& c) {
    EXPECT_EQ(store.hasKey("k"), c.hasKey);
    EXPECT_EQ(store.getInt("k", -1), c.intRead);
    EXPECT_EQ(store.getString("k", "default"), c.textRead);
}

TEST_F(StoreTest, InMemoryBeforeOpenFollowsTheSemantics) {
    Store& store = Store::instance();
    EXPECT_FALSE(store.isPersistent());
    for (const SemanticsCase& c : kSemanticsCases) {
        SCOPED_TRACE(c.name);
        // All cases share the one memory store, so what the case before wrote has to go first.
        store.deleteAll();
        c.writes(store);
        expectReads(store, c);
    }
}

// Each case is read twice, from the store that wrote it and again after a close and reopening. The
// reference taken before the close is used after it, so instance() must keep giving the same
// object. The next round calls open while this round's store is still open, and that must succeed
// as well.
TEST_F(StoreTest, FileFollowsTheSemanticsAndKeepsThemAcrossReopening) {
    for (const SemanticsCase& c : kSemanticsCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Store::open(file_));
        Store& store = Store::instance();
        store.deleteAll();
        c.writes(store);
        expectReads(store, c);
        Store::close();
        ASSERT_TRUE(Store::open(file_));
        expectReads(store, c);
    }
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(StoreTest, KeysAreExactTextIncludingChineseEndingNames) {
    ASSERT_TRUE(Store::open(file_));
    Store& store = Store::instance();
    store.setInt("雨中浪漫", 1);
    store.setInt("ZQcurrentMaxLevel", 7);
    EXPECT_TRUE(store.hasKey("雨中浪漫"));
    // Neither a prefix nor a spelling that differs only in case may match.
    EXPECT_FALSE(store.hasKey("雨中"));
    EXPECT_FALSE(store.hasKey("ZQCurrentMaxLevel"));
    EXPECT_EQ(store.getInt("ZQcurrentMaxLevel", 5), 7);
    EXPECT_EQ(store.getString("雨中浪漫", "none"), "none");
    // Listed in byte order, each exactly once; a removed key is gone from the list.
    store.setString("Language", "EN");
    store.setInt("ZQcurrentMaxLevel", 8);
    // The first bytes decide: L is 0x4C, Z is 0x5A, and 雨 begins with 0xE9 in UTF-8. The key
    // written twice above must still appear once.
    EXPECT_EQ(store.keys(),
              (std::vector<std::string>{"Language", "ZQcurrentMaxLevel", "雨中浪漫"}));
    store.deleteKey("Language");
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"ZQcurrentMaxLevel", "雨中浪漫"}));
}

TEST_F(StoreTest, MoveToMemoryKeepsEveryValueAndLeavesTheFileAlone) {
    ASSERT_TRUE(Store::open(file_));
    Store& store = Store::instance();
    store.setInt("ZQcurrentMaxLevel", 7);
    store.setString("Language", "EN");
    Store::moveToMemory();
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.getInt("ZQcurrentMaxLevel"), 7);
    EXPECT_EQ(store.getString("Language"), "EN");
    // Written after the move, so it belongs to memory alone; the reopened file must not have it.
    // This differs from writes kept in memory because the file was locked, which a later close
    // does save.
    store.setInt("雨中浪漫", 1);
    ASSERT_TRUE(Store::open(file_));
    EXPECT_FALSE(store.hasKey("雨中浪漫"));
    EXPECT_EQ(store.getInt("ZQcurrentMaxLevel"), 7);
}

TEST_F(StoreTest, CloseReturnsToAnEmptyMemoryStore) {
    ASSERT_TRUE(Store::open(file_));
    Store::instance().setInt("Bgm", 0);
    Store::close();
    EXPECT_FALSE(Store::instance().isPersistent());
    // The default 1 differs from the 0 written, so getting 1 means that the value is gone from
    // memory.
    EXPECT_EQ(Store::instance().getInt("Bgm", 1), 1);
    Store::instance().setInt("Bgm", 0);  // only in memory
    ASSERT_TRUE(Store::open(file_));
    EXPECT_EQ(Store::instance().getInt("Bgm", 1), 0);
}

// After the frame's writes the write-ahead log is copied into the file and emptied, so that a log
// found beside the file at the next start is a killed run's last writes, never an old leftover.
TEST_F(StoreTest, WriteAheadLogIsEmptyAtRest) {
    ASSERT_TRUE(Store::open(file_));
    Store& store = Store::instance();
    for (int i = 0; i < 50; ++i) store.setInt("Item" + std::to_string(i), 1);
    store.update();  // the end of the frame
    // file_size throws for a missing file, so while the store is open the log must exist and have
    // length 0. After the close below it must be gone altogether.
    EXPECT_EQ(fs::file_size(file_.string() + "-wal"), 0u);
    store.setInt("Bgm", 0);
    store.update();
    EXPECT_EQ(fs::file_size(file_.string() + "-wal"), 0u);
    Store::close();
    EXPECT_FALSE(fs::exists(file_.string() + "-wal"));
    ASSERT_TRUE(Store::open(file_));
    EXPECT_EQ(store.getInt("Bgm", 1), 0);
    EXPECT_EQ(store.keys().size(), 51u);
}

// A store as earlier versions of the game wrote it (no identity in its header), with the log of
// a run killed in play beside it, opens with every key; what the store writes stays readable as
// the same (key, value) table.
TEST_F(StoreTest, StoreWrittenBeforeIdentitiesOpensWithAllItsKeys) {
    // The WAL mode is recorded in the file itself, so the child's connection below uses a log
    // without asking for it. This connection is the last to close, which copies its own log into
    // the file and leaves only the child's insert to be found in one.
    runSql(file_,
           "PRAGMA journal_mode = WAL;"
           "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO entries VALUES ('ZQcurrentMaxLevel', 9), ('Language', 'JP')");
    if (fork() == 0) {  // the killed run
        sqlite3* connection = nullptr;
        sqlite3_open(file_.c_str(), &connection);
        sqlite3_exec(connection, "INSERT INTO entries VALUES ('雨中浪漫', 1)", nullptr, nullptr,
                     nullptr);
        // SIGKILL ends the child at once, so the connection is never closed and the log stays
        // beside the file. It also keeps the child from running on into the rest of the test.
        raise(SIGKILL);
    }
    // The child must be dead before the log is measured and the store opened.
    wait(nullptr);
    ASSERT_GT(fs::file_size(file_.string() + "-wal"), 0u);

    ASSERT_TRUE(Store::open(file_));
    Store& store = Store::instance();
    EXPECT_EQ(store.keys(),
              (std::vector<std::string>{"Language", "ZQcurrentMaxLevel", "雨中浪漫"}));
    EXPECT_EQ(store.getInt("ZQcurrentMaxLevel"), 9);
    EXPECT_EQ(store.takeProblemToTell().problem, engine::SaveProblem::none);
    store.setInt("Bgm", 0);
    Store::close();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    int entries = 0;
    sqlite3_exec(
        reader, "SELECT key, value FROM entries",
        [](void* count, int, char**, char**) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &entries, nullptr);
    sqlite3_close(reader);
    // Two entries from the first SQL, one from the killed run's log and "Bgm" from the store.
    EXPECT_EQ(entries, 4);
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(StoreTest, MissingDirectoriesAreCreated) {
    EXPECT_TRUE(Store::open(directory_ / "a" / "b" / "progress.db"));
    EXPECT_TRUE(fs::exists(directory_ / "a" / "b" / "progress.db"));
}

// --- Killing the game while it writes ---------------------------------------------------------

void writeEntry(int round, int i) {
    // Even numbers are stored as ints and odd ones as text, so both kinds of write meet the kill.
    // "latest" is written last: if it holds i, the write of entry i had already returned.
    Store& store = Store::instance();
    const std::string key = "round" + std::to_string(round) + "-" + std::to_string(i);
    if (i % 2 == 0) {
        store.setInt(key, i);
    } else {
        store.setString(key, "text " + std::to_string(i));
    }
    store.setInt("latest" + std::to_string(round), i);
}

// A pipe may hand over fewer bytes than asked for, so reading goes on until the int is whole. The
// end of the pipe or an error gives false, and a value cut short is then not reported.
bool readReport(int fd, int& value) {
    char* bytes = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof value) {
        ssize_t n = read(fd, bytes + got, sizeof value - got);
        if (n <= 0) return false;
        got += size_t(n);
    }
    return true;
}

// A child process opens the store and writes entries 0, 1, 2, ... for ever, telling the parent
// through a pipe about each one whose write calls returned. The parent kills it with SIGKILL
// after `reportsBeforeKill` reports and returns every report the child made before it died.
std::vector<int> writeUntilKilled(const fs::path& file, int round, size_t reportsBeforeKill) {
    int ends[2];
    // The caller's check on the number of reports fails on this empty list.
    if (pipe(ends) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // Opened after the fork, because an SQLite connection must not be carried into a child
        // process.
        Store::open(file);
        for (int i = 0;; ++i) {
            writeEntry(round, i);
            // The report follows the finished writes, so a number the parent receives stands for
            // an entry that must survive. _exit leaves without running the test program's exit
            // handlers in the child.
            if (write(ends[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // While the parent held a writing end of its own, the read loop would never see the pipe close
    // and would wait for ever.
    close(ends[1]);
    std::vector<int> reported;
    int i = 0;
    while (readReport(ends[0], i)) {  // ends when the dead child's end of the pipe closes
        reported.push_back(i);
        // Compared with == so that the signal is sent once. The loop then drains what the child
        // still got into the pipe, so the result may be longer than reportsBeforeKill.
        if (reported.size() == reportsBeforeKill) kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Tells a child that was killed while writing from one that left through _exit(1).
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    return reported;
}

TEST_F(StoreTest, KillingTheWriterLosesNoCompletedWriteAndKeepsTheFileSound) {
    Store::close();  // the parent holds no connection while the child writes
    // The kills fall after the first entry, after some hundreds and after thousands. All rounds
    // use the same file, so the later children open what a killed one left, and keys carry the
    // round number to stay apart.
    const size_t killPoints[] = {1, 300, 3000};
    std::vector<std::vector<int>> reports;
    for (int round = 0; round < int(std::size(killPoints)); ++round) {
        reports.push_back(writeUntilKilled(file_, round, killPoints[round]));
        // Also guards the back() call further down, which needs at least one report.
        ASSERT_GE(reports.back().size(), killPoints[round]);
        EXPECT_EQ(integrityCheck(file_), "ok") << "after round " << round;
    }

    ASSERT_TRUE(Store::open(file_));
    Store& store = Store::instance();
    for (int round = 0; round < int(reports.size()); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int i : reports[round]) {
            const std::string key = "round" + std::to_string(round) + "-" + std::to_string(i);
            if (i % 2 == 0) {
                ASSERT_EQ(store.getInt(key, -1), i) << key;
            } else {
                ASSERT_EQ(store.getString(key), "text " + std::to_string(i)) << key;
            }
        }
        // The child may have finished one more entry after its last report, never more.
        const int last = reports[round].back();
        const int latest = store.getInt("latest" + std::to_string(round), -1);
        EXPECT_TRUE(latest == last || latest == last + 1) << latest << " after report " << last;
    }
    EXPECT_EQ(Log::errorCount(), 0u);
}

// --- Files that are no store -----------------------------------------------------------------

struct UnusableFileCase {
    // make is given a path in an empty directory and must leave there a file that the store cannot
    // use, with a log beside it if the case needs one.
    const char* name;
    std::function<void(const fs::path&)> make;
};

const std::vector<UnusableFileCase> kUnusableFiles = {
    {"garbage",
     [](const fs::path& file) {
         std::string garbage;
         for (int i = 0; i < 300; ++i) garbage += "this is no database, line " + std::to_string(i);
         writeBytes(file, garbage);
         // The log beside the file must be moved along with it; left behind, it would lie next to
         // the fresh store.
         writeBytes(fs::path(file.string() + "-wal"), "stale log bytes");
     }},
    {"a table of another shape",
     [](const fs::path& file) {
         // A sound SQLite database with a table of the right name, but without the key and value
         // columns.
         runSql(file, "CREATE TABLE entries (id INTEGER, name TEXT, score REAL)");
     }},
    {"damaged pages",
     [](const fs::path& file) {
         ASSERT_TRUE(Store::open(file));
         for (int i = 0; i < 500; ++i)
             Store::instance().setString("Item" + std::to_string(i), std::string(40, 'x'));
         Store::close();
         std::string bytes = readBytes(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Bytes 4096 to 12287 are overwritten, and the size check above keeps that inside the
         // string. The first page stays as it was, so the file still begins like a database and
         // the damage lies further in.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xab');  // pages 2 and 3
         writeBytes(file, bytes);
         Log::clearCaptured();
     }},
};

TEST_F(StoreTest, UnusableFileIsMovedAsideIntactAndAFreshStoreTakesItsPlace) {
    for (const UnusableFileCase& c : kUnusableFiles) {
        SCOPED_TRACE(c.name);
        // Folders moved aside in the round before would upset the count of exactly one below.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        c.make(file_);
        // Both are read before the open, which takes the files away from this path.
        const std::string original = readBytes(file_);
        const std::string originalLog = readBytes(file_.string() + "-wal");
        Log::clearCaptured();

        EXPECT_TRUE(Store::open(file_));

        std::vector<fs::path> aside = movedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0] / "progress.db"), original);
        EXPECT_EQ(readBytes(aside[0] / "progress.db-wal"), originalLog);
        EXPECT_EQ(Log::errorCount(), 1u);
        EXPECT_TRUE(Log::contains("moved it to " + aside[0].string()));
        EXPECT_EQ(Store::instance().takeProblemToTell().asideFolder, aside[0]);
        Store& store = Store::instance();
        EXPECT_FALSE(store.hasKey("Item1"));
        EXPECT_EQ(store.getInt("Bgm", 1), 1);
        store.setInt("Bgm", 0);
        Store::close();
        // The fresh store must be accepted at its next opening: the value is kept and no second
        // folder appears.
        ASSERT_TRUE(Store::open(file_));
        EXPECT_EQ(store.getInt("Bgm", 1), 0);
        EXPECT_EQ(movedAside().size(), 1u);
        Store::close();
    }
}

TEST_F(StoreTest, MovingAsideNeverOverwritesAnEarlierMovedFile) {
    for (int i = 0; i < 3; ++i) {
        writeBytes(file_, "garbage number " + std::to_string(i));
        Store::open(file_);
        Store::close();
    }
    std::vector<std::string> contents;
    for (const fs::path& aside : movedAside()) contents.push_back(readBytes(aside / "progress.db"));
    // Sorted because the folders may be listed in any order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"garbage number 0", "garbage number 1",
                                                  "garbage number 2"}));
}

TEST_F(StoreTest, EmptyFileIsAFreshStoreNotACorruptOne) {
    // SQLite takes a file of length zero for a new database, so there is nothing to rescue.
    writeBytes(file_, "");
    EXPECT_TRUE(Store::open(file_));
    EXPECT_TRUE(movedAside().empty());
    EXPECT_EQ(Log::errorCount(), 0u);
}

// A file another program holds locked is in use, not damaged: it must stay where it is.
TEST_F(StoreTest, LockedFileIsLeftInPlaceAndTheStoreRunsInMemory) {
    runSql(file_,
           "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO entries VALUES ('Bgm', 0)");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
    // This file is not in WAL mode, so the exclusive transaction shuts out readers as well as
    // writers, and the store cannot even look at the table.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(Store::open(file_));
    EXPECT_TRUE(Log::contains("memory only"));
    EXPECT_TRUE(movedAside().empty());
    // The file holds 0, so the default 1 shows that nothing was read from it.
    EXPECT_EQ(Store::instance().getInt("Bgm", 1), 1);

    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_TRUE(Store::open(file_));
    EXPECT_EQ(Store::instance().getInt("Bgm", 1), 0);
}

TEST_F(StoreTest, UnwritablePathFallsBackToMemoryWithALogLine) {
    // A plain file stands where the path needs a folder, so the missing directory cannot be
    // created.
    writeBytes(directory_ / "plain-file", "not a directory");
    EXPECT_FALSE(Store::open(directory_ / "plain-file" / "progress.db"));
    EXPECT_FALSE(Store::instance().isPersistent());
    EXPECT_TRUE(Log::contains("memory only"));
    Store::instance().setString("Language", "EN");
    EXPECT_EQ(Store::instance().getString("Language"), "EN");
}

// A write that still finds the file locked after every retry says so, is read back from the memory
// copy, and reaches the file later without undoing what the other program wrote meanwhile.
TEST_F(StoreTest, WriteToALockedFileIsKeptInMemoryAndSavedLaterBesideTheOthersWrites) {
    ASSERT_TRUE(Store::open(file_));
    Store& store = Store::instance();
    ASSERT_TRUE(store.setInt("Bgm", 1));
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(store.setInt("Bgm", 0));
    EXPECT_TRUE(Log::contains("database is locked"));
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.takeProblemToTell().problem, engine::SaveProblem::busy);
    EXPECT_EQ(store.takeProblemToTell().problem, engine::SaveProblem::none);  // told once
    // Still false, though the value is kept: the result tells whether the write reached the file,
    // not whether it can be read back.
    EXPECT_FALSE(store.setString("Language", "JP"));
    EXPECT_EQ(store.getInt("Bgm", -1), 0);
    EXPECT_EQ(store.getString("Language"), "JP");

    // The holder adds a key of its own before it lets go of the lock. Finding "Effect" at the end
    // shows that the saved writes were merged in and did not replace the table's contents.
    ASSERT_EQ(sqlite3_exec(holder, "INSERT INTO entries VALUES ('Effect', 0); COMMIT", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(holder);
    Store::close();  // the file takes writes again: the memory copy's writes go to it
    ASSERT_TRUE(Store::open(file_));
    EXPECT_EQ(store.getInt("Bgm", -1), 0);
    EXPECT_EQ(store.getString("Language"), "JP");
    EXPECT_EQ(store.getInt("Effect", -1), 0);
}

}  // namespace
