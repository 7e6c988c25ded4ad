// The store's saved hook, with which a web page copies its files into the browser's storage
// after each save: called once the files are at rest after writes that reached them, never for
// a write kept only in memory. And the place the page names when the browser refuses its storage (a
// folder under a plain file) runs the store from memory with a problem to tell the player.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/store/store_saved_hook.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;

class StoreSavedHookTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        Store::close();
        std::string pattern = (fs::temp_directory_path() / "lovedrops-hook-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        engine::setStoreSavedHook([this] { ++saves_; });
    }

    void TearDown() override {
        engine::setStoreSavedHook(nullptr);
        Store::close();
        fs::remove_all(directory_);
    }

    fs::path directory_;
    int saves_ = 0;
};

TEST_F(StoreSavedHookTest, AFrameThatWroteReportsOnceItsFilesAreAtRest) {
    ASSERT_TRUE(Store::open(directory_ / "store.sqlite"));
    Store& store = Store::instance();
    const std::function<bool()> writes[] = {
        [&] { return store.setInt("a", 1); },
        [&] { return store.setString("b", "雨中浪漫"); },
        [&] { return store.deleteKey("a"); },
        [&] { return store.deleteAll(); },
    };
    for (const auto& write : writes) {
        const int before = saves_;
        EXPECT_TRUE(write());
        EXPECT_TRUE(write());
        EXPECT_EQ(saves_, before) << "not while the log still holds the writes";
        store.update();  // the end of the frame
        EXPECT_EQ(saves_, before + 1) << "once for the frame's writes";
        EXPECT_EQ(fs::file_size(directory_ / "store.sqlite-wal"), 0u) << "at rest";
    }
    store.hasKey("b");
    store.getInt("b");
    store.update();
    EXPECT_EQ(saves_, 4) << "reads save nothing";
    store.setInt("c", 3);
    Store::close();
    EXPECT_EQ(saves_, 5) << "the close leaves the files at rest too";
}

TEST_F(StoreSavedHookTest, AStoreWithoutAFileReportsNoSaveAndTellsThePlayer) {
    // What a page names when the browser refused its storage: a folder that cannot be made.
    const fs::path plainFile = directory_ / "no-storage";
    std::ofstream(plainFile) << "";
    EXPECT_FALSE(Store::open(plainFile / "store.sqlite"));
    Store& store = Store::instance();
    EXPECT_FALSE(store.setInt("ZQCurrentLevel", 1));
    EXPECT_EQ(store.getInt("ZQCurrentLevel"), 1) << "the run reads back what it wrote";
    EXPECT_EQ(saves_, 0);
    EXPECT_EQ(store.takeProblemToTell().problem, engine::SaveProblem::other)
        << "told, and not as a read-only folder";
}

}  // namespace
