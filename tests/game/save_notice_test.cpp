/*
 * Makes the store fail for real, once with a named pipe in place of its file and once with an
 * overwritten page, and checks the notice the player then sees: its words, that it comes once, and
 * how long it stays. The problem arises when the store is opened, and the notice appears on the
 * next frame run with the start scene on screen. The last test needs no running game; it fills in
 * the texts of the language files directly.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/core/save_notice.h"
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
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // writable string and holds the real path afterwards.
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
        // A label counts only if its parents are active too. The comparison yields 0 or 1, so it
        // can be added directly.
        for (engine::Text* label : world().findObjectsOfType<engine::Text>())
            count += label->text == text && label->gameObject().activeInHierarchy();
        return count;
    }

    fs::path directory_;
};

TEST_F(SaveNoticeTest, StoreThatTakesNoWritesIsToldOnceOnTheScreenInThePlayersLanguage) {
    boot();
    const fs::path fifo = directory_ / "store.sqlite";
    // A named pipe is not a regular file the store could use, so opening it fails whatever rights
    // the test runs with.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_FALSE(engine::Store::open(fifo));
    const std::string notice = "Progress cannot be saved right now.";
    EXPECT_EQ(shown(notice), 0);

    driver->frames(1);
    EXPECT_EQ(shown(notice), 1);
    // Still there after 3.5 seconds and gone after 4.5.
    driver->advance(3.5);
    EXPECT_EQ(shown(notice), 1);
    driver->advance(1);
    EXPECT_EQ(shown(notice), 0);

    // A second failure in the same run is not told again.
    store().setInt("Bgm", 0);
    load("StartGame");
    driver->frames(2);
    EXPECT_EQ(shown(notice), 0);
    // The default is 1, so a 0 shows that the value is kept for this run although it cannot be
    // saved.
    EXPECT_EQ(store().getInt("Bgm", 1), 0);
}

// A damaged store found at start: the player is told once, in the store's language, how many
// entries were kept and where the damaged copy lies.
TEST_F(SaveNoticeTest, DamagedStoreIsToldWithWhatWasKeptAndWhereTheCopyLies) {
    const fs::path file = directory_ / "store.sqlite";
    ASSERT_TRUE(engine::Store::open(file));
    // Two hundred entries of 60 characters spread over several pages, so that losing one page
    // costs some entries and leaves the others.
    for (int i = 0; i < 200; ++i)
        store().setString("Item" + std::to_string(i), std::string(60, 'x'));
    // Closed first, so that the entries are in the file and nothing else writes while its bytes
    // are changed.
    engine::Store::close();
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes sure the page overwritten next lies inside the file and is not its last.
    ASSERT_GT(bytes.size(), 5 * 4096u);
    // Bytes 12288 to 16383, the fourth page of 4096. The first page, with the file's header, stays
    // intact, so the file is still recognised as a database.
    std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 4 * 4096, '\xab');  // a page of entries
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    ASSERT_TRUE(engine::Store::open(file));
    const size_t kept = store().keys().size();
    EXPECT_GT(kept, 100u);
    EXPECT_LT(kept, 200u);
    fs::path folder;
    // The store file itself is a regular file, so the one folder found here is the one made for
    // the damaged copy.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_))
        if (entry.is_directory()) folder = entry.path();
    ASSERT_TRUE(fs::exists(folder / "store.sqlite"));
    // The game starts only after the damage was found, so the report has to wait until there is a
    // screen to show it on.
    boot();
    driver->frames(1);
    const std::string notice = "The saved progress was damaged. " + std::to_string(kept) +
                               " saved entries could be kept; the damaged copy is in " +
                               folder.string();
    EXPECT_EQ(shown(notice), 1);
    driver->advance(7.5);
    EXPECT_EQ(shown(notice), 1);  // a notice naming a folder stays longer
    driver->advance(1);
    EXPECT_EQ(shown(notice), 0);
}

// Every language tells each problem in its own words, with the figures filled in.
TEST(SaveNoticeTexts, EveryLanguageTellsEveryProblemWithItsFigures) {
    // Each report carries the problem, the number of entries kept and the folder of the copy; an
    // empty folder means there is none to name.
    const engine::SaveProblemReport problems[] = {
        {engine::SaveProblem::damaged, 12, "/saves/store.sqlite.corrupt-1"},
        {engine::SaveProblem::foreignLog, 0, "/saves/store.sqlite.foreign-log-1"},
        {engine::SaveProblem::readOnly, 0, {}},
        {engine::SaveProblem::diskFull, 0, {}},
        {engine::SaveProblem::busy, 0, {}},
    };
    for (const char* code : {"CN", "CT", "EN", "JP", "KR"}) {
        std::ifstream in(std::string(LOVEDROPS_SOURCE_DIR) + "/data/Language/" + code + ".txt");
        std::map<std::string, std::string> texts;
        for (std::string line; std::getline(in, line);)
            if (size_t equals = line.find('='); equals != std::string::npos)
                texts[line.substr(0, equals)] = line.substr(equals + 1);
        for (const engine::SaveProblemReport& problem : problems) {
            const std::string key = game::SaveNotice::textKey(problem.problem);
            SCOPED_TRACE(std::string(code) + " " + key);
            // Checked before texts[key], which would insert an empty text for a missing key, and
            // that would pass the brace check below.
            ASSERT_TRUE(texts.count(key));
            const std::string text = game::SaveNotice::textOf(problem, texts[key]);
            // A brace left over would be a placeholder that was not filled in.
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            if (problem.problem == engine::SaveProblem::damaged) {
                EXPECT_NE(text.find("12"), std::string::npos) << text;
            }
            if (!problem.asideFolder.empty()) {
                EXPECT_NE(text.find(problem.asideFolder.string()), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
