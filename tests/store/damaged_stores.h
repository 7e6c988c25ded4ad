#pragma once

// Stores made the way players' stores are, for the fault tests to damage.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "tests/store/store_files.h"

namespace store_files {

using engine::Store;

inline constexpr int kSeedValue = 7;

// A store closed cleanly, holding "Seed" and enough other keys to fill several pages.
inline void makeSeededStore(const fs::path& file) {
    Store::open(file);
    Store::instance().setInt("Seed", kSeedValue);
    for (int i = 0; i < 200; ++i)
        Store::instance().setString("Item" + std::to_string(i), std::string(60, 'x'));
    Store::close();
}

// A player's store after a few chapters, 8 KB: the database header and schema, then one page of
// entries.
inline void makeSmallStore(const fs::path& file) {
    Store::open(file);
    Store& store = Store::instance();
    store.setInt("Seed", kSeedValue);
    store.setInt("ZQcurrentMaxLevel", 8);
    for (int level = 1; level <= 3; ++level) store.setInt("ZQComplete" + std::to_string(level), 1);
    for (const char* ending : {"雨中浪漫", "小黄鸭", "情侣装"}) store.setInt(ending, 1);
    store.setString("Language", "EN");
    Store::close();
}

// A store one of whose pages of entries (the fourth page of the file, a leaf of the table's tree
// below its root, page 2) is overwritten: the entries on the other pages can still be read.
inline bool damagePage(const fs::path& file) {
    makeSeededStore(file);
    std::string bytes = readBytes(file);
    if (bytes.size() <= 5 * 4096u) return false;
    std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 4 * 4096, '\xab');
    writeBytes(file, bytes);
    return true;
}

// The run as its player's account, not as root (whom no file mode stops): the folder becomes
// that account's.
inline void asPlayer(const fs::path& file) {
    if (geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    if (chown(file.parent_path().c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
        setuid(kNobody) != 0)
        _exit(1);
}

// A process that opens the store in write-ahead mode, writes `keys` and is killed before it
// closes, leaving its writes in "<file>-wal" only.
inline void leaveStaleLog(const fs::path& file, const std::vector<std::string>& keys) {
    if (fork() == 0) {
        Store::open(file);
        for (const std::string& key : keys) Store::instance().setInt(key, kSeedValue);
        raise(SIGKILL);
    }
    wait(nullptr);
}

}  // namespace store_files
