#include <string>
#include <vector>

#include "game/core/game_manager.h"
#include "game/core/ui_game_manager.h"
#include "game/hints/tip_data_all.h"
#include "tests/game/panels_fixture.h"

namespace {

// The hint panel of the play screen, opened with the hint button, over a hint table whose
// tables (one per language) hold texts for level 3 only.
class HintPanelTest : public PanelsTest {
protected:
    static constexpr const char* kPanel = "HintPanel";
    static constexpr const char* kBoard = "HintPanel/Board";

    void SetUp() override {
        PanelsTest::SetUp();
        boot();
        game::TipDataAll table;
        for (const char* language : {"CN", "CT", "EN", "JP", "KR"})
            table.tipDataAll.push_back({{{3, 3, std::string("hint ") + language,
                                          std::string("walkthrough ") + language, "", nullptr}}});
        game::GameManager::Instance->tipDataAll = table;
        game::GameManager::Instance->LoadLanguage();
        store().setInt("ZQTutorial", 1);
    }

    // Plays `level` until its scene shows, then opens the hint panel with the hint button.
    void openHintsOf(int level) {
        play(level);
        driver->advance(1.1);
        tap("PlayButtons/HintBtn");
        ASSERT_TRUE(shown(kPanel));
    }

    bool walkthroughButtonEnabled() {
        return object(std::string(kBoard) + "/GongBtn").getComponent<engine::Button>()->enabled();
    }
    std::string board(const std::string& path) { return std::string(kBoard) + "/" + path; }
};

TEST_F(HintPanelTest, RevealsTheHintThenTheWalkthrough) {
    struct Case {
        int level;
        std::string hint, walkthrough;
    };
    // Level 4 has no entry in the table: both texts are empty and nothing else changes.
    const std::vector<Case> cases = {{3, "hint EN", "walkthrough EN"}, {4, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        openHintsOf(c.level);
        EXPECT_TRUE(shown(board("Mask")));
        EXPECT_FALSE(walkthroughButtonEnabled());
        tap(board("GongBtn"));
        EXPECT_FALSE(shown(board("GongBox"))) << "the walkthrough waits for the hint";

        tap(board("TipCover/RevealBtn"));
        EXPECT_TRUE(shown(board("TipBox")));
        EXPECT_FALSE(shown(board("TipCover")));
        EXPECT_EQ(text(board("TipBox/Text")), c.hint);
        EXPECT_FALSE(shown(board("Mask")));
        EXPECT_TRUE(walkthroughButtonEnabled());
        tap(board("TipBox"));  // where the hint's button was: nothing more happens
        EXPECT_EQ(text(board("TipBox/Text")), c.hint);
        EXPECT_FALSE(shown(board("GongBox")));

        tap(board("GongBtn"));
        EXPECT_TRUE(shown(board("GongBox")));
        EXPECT_FALSE(shown(board("GongBtn")));
        EXPECT_EQ(text(board("GongBox/Text")), c.walkthrough);

        // Closing and reopening within the level keeps what was revealed.
        tap(board("Close"));
        EXPECT_FALSE(shown(kPanel));
        tap("PlayButtons/HintBtn");
        EXPECT_TRUE(shown(board("TipBox")));
        EXPECT_TRUE(shown(board("GongBox")));
    }
}

TEST_F(HintPanelTest, ANewLoadOfThePlaySceneStartsOver) {
    openHintsOf(3);
    tap(board("TipCover/RevealBtn"));
    tap(board("GongBtn"));
    ASSERT_TRUE(shown(board("GongBox")));
    openHintsOf(3);
    EXPECT_TRUE(shown(board("TipCover")));
    EXPECT_FALSE(shown(board("TipBox")));
    EXPECT_FALSE(shown(board("GongBox")));
    EXPECT_TRUE(shown(board("Mask")));
}

TEST_F(HintPanelTest, TheBackButtonReturnsToLevelSelection) {
    play(3);
    driver->advance(1.1);
    tap("PlayButtons/BackBtn");
    driver->frames(1);
    EXPECT_EQ(world().activeSceneName(), "StartGame");
    EXPECT_EQ(store().getString("OpenPanel"), "ChoicePanel");
}

}  // namespace
