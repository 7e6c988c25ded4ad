/*
 * Drives the ending gallery and the item gallery with taps and passing time, and checks their page
 * texts, icons, large view, tip view and preview. A gallery test keeps the game's own table or
 * fills a manager with a small one, stores the progress it needs and then opens the panel, which
 * shows what manager and store hold. Two containers take turns as the visible page, so the tests
 * look up the one on screen instead of naming it. A last test covers reading an icon's number from
 * its object's name.
 */
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/achievements/achievement_manager.h"
#include "game/achievements/achievement_tip.h"
#include "game/achievements/gallery_panel.h"
#include "game/ads/ad_overlay.h"
#include "game/inventory/item_manager.h"
#include "tests/game/panels_fixture.h"

namespace {

using game::GalleryPanel;

// The two galleries on the start scene, over tables the test chooses: endings named
// "ending1".. for chapter 1, items with ids from 101, each with a picture of its own.
class GalleryTest : public PanelsTest {
protected:
    // The managers have to exist before a test body runs, as useEndings and useItems reach them
    // through Instance.
    void SetUp() override {
        PanelsTest::SetUp();
        bootWithAds();
    }

    // Number 1 is item_101. Tests compare the returned pointer with the one a component shows,
    // which relies on Resources giving the same object for the same path.
    static std::shared_ptr<engine::Picture> pictureNumber(int n) {
        return engine::Resources::picture("Image/Items/item_" + std::to_string(100 + n));
    }

    void useEndings(int count) {
        game::AchievementGrounp table;
        for (int n = 1; n <= count; ++n)
            table.achievementGrounps.push_back(
                {n, "ending" + std::to_string(n), 1, pictureNumber(n), ""});
        // Init follows the assignment so that the manager works from the new table; endings stored
        // later are taken up with UpdateDta.
        game::AchievementManager::Instance->achievement = {{table}};
        game::AchievementManager::Instance->Init();
    }

    void useItems(int count) {
        game::ItemGrounp table;
        for (int n = 1; n <= count; ++n)
            table.itemGrounp.push_back({100 + n, "", "", pictureNumber(n)});
        game::ItemManager::Instance->itemDataAll = {{table}};
        game::ItemManager::Instance->Init();
    }

    // Opens a gallery as its button on level selection does, and lets the first frame run.
    void open(const std::string& gallery) {
        object(gallery).setActive(true);
        driver->frames(1);
    }

    // The page container on screen (the other waits a screen width away) once slides ended.
    engine::GameObject& pageOnScreen(const std::string& gallery) {
        for (const char* name : {"/Content1", "/Content2"})
            if (position(gallery + name) == GalleryPanel::kOnScreen) return object(gallery + name);
        // In the middle of a slide neither container is exactly at kOnScreen, so a call made too
        // early fails the test here instead of returning the wrong page.
        throw std::runtime_error("no page of " + gallery + " on screen");
    }

    int shownIcons(engine::GameObject& page) {
        int count = 0;
        // activeSelf looks at the icon's own switch, so the count does not depend on whether the
        // page or its panel is shown. Each true adds 1.
        for (const auto& icon : page.children()) count += icon->activeSelf();
        return count;
    }
};

TEST_F(GalleryTest, AchievementPagesTurnAndReopenOnPageOne) {
    useEndings(30);  // three pages, the last with 6 endings
    store().setInt("ending2", 1);
    // The ending was stored after useEndings had run Init, so the manager has to take it up before
    // the gallery opens.
    game::AchievementManager::Instance->UpdateDta();
    const std::string gallery = "AchievementPanel";
    open(gallery);
    EXPECT_EQ(text(gallery + "/Board/Page"), "1/3");
    EXPECT_EQ(text(gallery + "/Board/Found/Count"), "1/30");
    EXPECT_FALSE(shown(gallery + "/Board/LastBtn"));
    EXPECT_TRUE(shown(gallery + "/Board/NextBtn"));

    tap(gallery + "/Board/NextBtn");
    EXPECT_EQ(text(gallery + "/Board/Page"), "2/3");
    EXPECT_TRUE(shown(gallery + "/Board/LastBtn"));
    // A second tap while the pages still slide: the next slide starts from where they are.
    driver->advance(0.1);
    tap(gallery + "/Board/NextBtn");
    // The wait starts at the second tap, so the second slide gets its full time although the first
    // was cut short.
    driver->advance(GalleryPanel::kSlideSeconds);
    EXPECT_EQ(text(gallery + "/Board/Page"), "3/3");
    EXPECT_FALSE(shown(gallery + "/Board/NextBtn"));
    engine::GameObject& last = pageOnScreen(gallery);
    // Two full pages take 24 of the 30 endings, and the icons without an ending are switched off.
    EXPECT_EQ(shownIcons(last), 6);
    // Which container holds page 3 depends on how many turns were made, so the waiting one is
    // found by elimination.
    const std::string waiting = last.name() == "Content1" ? "/Content2" : "/Content1";
    EXPECT_EQ(position(gallery + waiting).x, -1080) << "the page left for the next one";

    tap(gallery + "/Board/Close");
    EXPECT_FALSE(shown(gallery));
    open(gallery);
    // The page number is held by the manager, not the panel. It stood at 3 when the gallery
    // closed, so reopening has to set it back.
    EXPECT_EQ(game::AchievementManager::Instance->currentPage, 1);
    EXPECT_EQ(text(gallery + "/Board/Page"), "1/3");
    EXPECT_FALSE(shown(gallery + "/Board/LastBtn"));
    EXPECT_TRUE(shown(gallery + "/Board/NextBtn"));
    engine::GameObject& first = pageOnScreen(gallery);
    // The containers are reused, so icons switched off for a short page must come back on a full
    // one.
    EXPECT_EQ(shownIcons(first), 12);
    EXPECT_FALSE(first.find("Achievement2/Question")->activeSelf()) << "ending 2 is reached";
    EXPECT_TRUE(first.find("Achievement3/Question")->activeSelf());

    // No wait lies between these taps, so the way back begins before the forward slide has had its
    // time; texts and buttons must still end up as on page 1.
    tap(gallery + "/Board/NextBtn");
    tap(gallery + "/Board/LastBtn");
    driver->advance(GalleryPanel::kSlideSeconds);
    EXPECT_EQ(text(gallery + "/Board/Page"), "1/3");
    EXPECT_FALSE(shown(gallery + "/Board/LastBtn"));
    EXPECT_TRUE(shown(gallery + "/Board/NextBtn"));
}

TEST_F(GalleryTest, AReachedEndingShowsLargeAnOtherOneItsTip) {
    useEndings(5);
    store().setInt("ending1", 1);
    game::AchievementManager::Instance->UpdateDta();
    const std::string gallery = "AchievementPanel";
    open(gallery);
    EXPECT_FALSE(shown(gallery + "/Board/NextBtn")) << "one page has no next page";
    engine::GameObject& page = pageOnScreen(gallery);
    // Five endings fit on one page, so the container on screen does not change and its path can be
    // kept for the whole test.
    const std::string pagePath = gallery + "/" + page.name();

    // Cleared so that the count below covers the tap on the icon and not sounds from opening the
    // gallery.
    engine::Audio::clearEvents();
    tap(pagePath + "/Achievement1");
    EXPECT_EQ(effects("playButton"), 1);
    EXPECT_TRUE(shown(gallery + "/BigView"));
    EXPECT_EQ(object(gallery + "/BigView/Picture").getComponent<engine::Image>()->picture,
              pictureNumber(1));
    tap(gallery + "/BigView");
    EXPECT_FALSE(shown(gallery + "/BigView"));

    tap(pagePath + "/Achievement4");
    EXPECT_FALSE(shown(gallery + "/BigView"));
    EXPECT_TRUE(shown(gallery + "/TipView"));
    EXPECT_TRUE(shown(gallery + "/TipView/Card/GetTipBtn"));
    EXPECT_FALSE(shown(gallery + "/TipView/Card/Clue"));
}

// The game's own table and texts (English): the large view names the ending and its chapter,
// the tip view holds the clue of the ending tapped.
TEST_F(GalleryTest, TheLargeViewNamesTheEndingAndTheTipViewGivesItsOwnClueAndChapter) {
    store().setInt("拍照", 1);
    game::AchievementManager& record = *game::AchievementManager::Instance;
    record.UpdateDta();
    // Gives the position in the whole table, counted from 1. An unknown name gives 0, which the
    // assertions on both positions catch.
    auto positionOf = [&record](const std::string& name) {
        for (int position = 1; position <= record.achievementNumAll; ++position)
            if (record.GetAchievementName(position) == name) return position;
        return 0;
    };
    const std::string gallery = "AchievementPanel";
    // Icon names start again at 1 on each page: with 12 icons a page, position 14 gives 13 % 12 +
    // 1 = 2, so Achievement2. The page is looked up at each call because turning swaps the
    // containers.
    auto iconOf = [&](int position) {
        return gallery + "/" + pageOnScreen(gallery).name() + "/Achievement" +
               std::to_string((position - 1) % game::AchievementManager::kIconsPerPage + 1);
    };
    auto textOf = [this](const std::string& path) {
        return object(path).getComponent<engine::Text>()->text;
    };
    open(gallery);
    const int photo = positionOf("拍照");
    const int tooEager = positionOf("舔狗");
    ASSERT_GT(photo, 0);
    ASSERT_GT(tooEager, 0);
    // Both are on the first page while the chapters before 22 have few endings; page on if not.
    for (int page = 1; page < (photo - 1) / game::AchievementManager::kIconsPerPage + 1; ++page) {
        // The loop's bound is the page that holds the photo ending: with 12 icons a page, position
        // 25 gives 24 / 12 + 1 = 3, so this turns twice.
        tap(gallery + "/Board/NextBtn");
        driver->advance(1);
    }
    tap(iconOf(photo));
    EXPECT_EQ(textOf(gallery + "/BigView/Title"), "The Perfect Photo");
    EXPECT_EQ(textOf(gallery + "/BigView/Chapter"), "22. The Prettiest Photo Challenge");
    tap(gallery + "/BigView");

    // iconOf does not turn pages, so this tap reaches the right ending only while both endings
    // share a page.
    tap(iconOf(tooEager));
    EXPECT_TRUE(shown(gallery + "/TipView"));
    // Called directly to skip the video; the way through the button and the video has a test of
    // its own.
    object(gallery + "/TipView").getComponent<game::AchievementTip>()->ShowText();  // revealed
    driver->frames(1);
    EXPECT_TRUE(shown(gallery + "/TipView/Card/Clue"));
    EXPECT_EQ(textOf(gallery + "/TipView/Card/Clue"), "Point the camera straight at her.");
    EXPECT_EQ(textOf(gallery + "/TipView/Card/Chapter"), "22. The Prettiest Photo Challenge")
        << "the tip view says where the ending hides";
}

TEST_F(GalleryTest, TheClueShowsOnlyAfterAWatchedVideo) {
    struct Case {
        const char* label;
        bool watched;
    };
    const std::vector<Case> cases = {{"watched to the end", true}, {"closed early", false}};
    useEndings(5);
    const std::string gallery = "AchievementPanel";
    const std::string tip = gallery + "/TipView/Card";
    open(gallery);
    const std::string pagePath = gallery + "/" + pageOnScreen(gallery).name();
    // Both cases run in the same open gallery, so each has to leave the tip view closed for the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        tap(pagePath + "/Achievement2");
        ASSERT_TRUE(shown(gallery + "/TipView"));
        tap(tip + "/GetTipBtn");
        engine::GameObject* video = world().find("RewardVideo");
        ASSERT_NE(video, nullptr) << "the rewarded video plays";
        driver->advance(2);
        // The video has started but not ended, so starting it must not be enough to reveal the
        // clue.
        EXPECT_FALSE(shown(tip + "/Clue"));
        if (c.watched) {
            driver->advance(game::AdOverlay::kVideoSeconds);
        } else {
            tap(*video->find("Card/Close"));
            // Waits the full length although the video was closed, so a reward arriving late would
            // be noticed.
            driver->advance(game::AdOverlay::kVideoSeconds);
        }
        EXPECT_EQ(shown(tip + "/Clue"), c.watched);
        EXPECT_EQ(shown(tip + "/GetTipBtn"), !c.watched);

        tap(tip + "/Close");
        tap(pagePath + "/Achievement2");
        EXPECT_FALSE(shown(tip + "/Clue")) << "each opening hides the clue again";
        EXPECT_TRUE(shown(tip + "/GetTipBtn"));
        tap(tip + "/Close");
    }
}

TEST_F(GalleryTest, ItemsNeverObtainedStayCoveredAndIgnoreTapsAndAnObtainedOneIsNamed) {
    useItems(13);  // two pages, the second with one item
    // Stored after Init and with no further call to the manager, so the count of 1/13 below shows
    // that opening the gallery reads the store.
    store().setInt(game::ItemManager::obtainedItemKey(101), 1);
    const std::string gallery = "ItemGalleryPanel";
    const std::string preview = gallery + "/Board/Preview/Picture";
    open(gallery);
    EXPECT_EQ(text(gallery + "/Board/Page"), "1/2");
    EXPECT_EQ(text(gallery + "/Board/Found/Count"), "1/13");
    const std::string pagePath = gallery + "/" + pageOnScreen(gallery).name();
    EXPECT_EQ(shownIcons(object(pagePath)), 12);
    // Kept to show that tapping a covered item leaves the preview as it was.
    const auto before = object(preview).getComponent<engine::Image>()->picture;

    engine::Audio::clearEvents();
    tap(pagePath + "/Item2");
    EXPECT_TRUE(shown(pagePath + "/Item2/Question"));
    EXPECT_EQ(object(preview).getComponent<engine::Image>()->picture, before);
    EXPECT_EQ(effects("playButton"), 0);

    tap(pagePath + "/Item1");
    EXPECT_FALSE(shown(pagePath + "/Item1/Question"));
    EXPECT_EQ(object(preview).getComponent<engine::Image>()->picture, pictureNumber(1));
    EXPECT_EQ(effects("playButton"), 1);
    // useItems leaves the table's texts empty, so this name has to come from somewhere other than
    // the table.
    EXPECT_EQ(text(gallery + "/Board/Preview/Hint"), "Bouquet") << "the preview names the item";

    // An item obtained meanwhile shows uncovered at the next refresh.
    store().setInt(game::ItemManager::obtainedItemKey(113), 1);
    tap(gallery + "/Board/NextBtn");
    driver->advance(GalleryPanel::kSlideSeconds);
    engine::GameObject& second = pageOnScreen(gallery);
    EXPECT_EQ(shownIcons(second), 1);
    // Id 113 is the 13th item, which makes it the first icon of page two: 12 % 12 + 1 = 1.
    EXPECT_FALSE(second.find("Item1/Question")->activeSelf());
    EXPECT_EQ(text(gallery + "/Board/Page"), "2/2");
    EXPECT_FALSE(shown(gallery + "/Board/NextBtn"));
}

TEST(GalleryIconNumber, ComesFromTheObjectsName) {
    struct Case {
        const char* name;
        int number;  // 0: a data error
    };
    // A space before the digits is accepted. No digits, another prefix or a character after the
    // digits makes iconNumber throw, so a misnamed icon is not taken for some other entry.
    const std::vector<Case> cases = {{"Achievement7", 7},  {"Achievement12", 12},
                                     {"Achievement 3", 3}, {"Achievement", 0},
                                     {"Icon7", 0},         {"Achievement7b", 0}};
    for (const Case& c : cases) {
        engine::GameObject icon(c.name);
        if (c.number)
            EXPECT_EQ(GalleryPanel::iconNumber(icon, "Achievement"), c.number) << c.name;
        else
            EXPECT_THROW(GalleryPanel::iconNumber(icon, "Achievement"), engine::DataError)
                << c.name;
    }
}

}  // namespace
