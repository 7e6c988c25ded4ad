#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/game_setup.h"
#include "tests/game/spine_fixture.h"

namespace {

namespace fs = std::filesystem;

// The game's own boot and start scenes, with a store that takes no writes.
class SaveNoticeTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        game::installGame(driver->engine());
        std::string pattern = (fs::temp_directory_path() / "lovedrops-notice-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }

    void TearDown() override {
        SpineTest::TearDown();
        fs::remove_all(directory_);
    }

    // How many labels on screen show `text`.
    int shown(const std::string& text) {
        int count = 0;
        for (engine::Text* label : world().findObjectsOfType<engine::Text>())
            count += label->text == text && label->gameObject().activeInHierarchy();
        return count;
    }

    fs::path directory_;
};

TEST_F(SaveNoticeTest, StoreThatTakesNoWritesIsToldOnceOnTheScreenInThePlayersLanguage) {
    boot();
    const fs::path fifo = directory_ / "store.sqlite";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_FALSE(engine::Store::open(fifo));
    const std::string notice = "Progress cannot be saved right now.";
    EXPECT_EQ(shown(notice), 0);

    driver->frames(1);
    EXPECT_EQ(shown(notice), 1);
    driver->advance(3.5);
    EXPECT_EQ(shown(notice), 1);
    driver->advance(1);
    EXPECT_EQ(shown(notice), 0);

    // A second failure in the same run is not told again.
    store().setInt("Bgm", 0);
    load("StartGame");
    driver->frames(2);
    EXPECT_EQ(shown(notice), 0);
    EXPECT_EQ(store().getInt("Bgm", 1), 0);
}

}  // namespace
