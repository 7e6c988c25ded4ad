// The pumpkin carriage (scene group 13, chapter 9) and the beetle hunt (scene group 14,
// chapter 10) as they ship, played through the scenario runner. The scenarios check what is
// shown and when; these tests check what a scenario cannot see: the sign board deaf to taps
// while the vine grows, and the pictures of the walk, the strain and the fight.

#include <string>
#include <vector>

#include "engine/input/hit_test.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

class CarriageAndBeetleLevels : public LevelScenarioTest {
protected:
    // The picture `object` shows at each of `times` (seconds after the last command), in turn.
    std::vector<std::string> picturesAt(const std::string& object,
                                        const std::vector<double>& times) {
        std::vector<std::string> shown;
        double now = 0;
        for (double time : times) {
            wait(time - now);
            now = time;
            shown.push_back(pictureOf(object));
        }
        return shown;
    }
};

TEST_F(CarriageAndBeetleLevels, SignBoardIsDeafToTapsWhileTheVineGrows) {
    play("store ZQTutorial 1\nboot\nplay 9\npick 123\ntap TipPanel\ndrop 123 on miao");
    EXPECT_FALSE(image("muban").hitTest);
    wait(2);
    runner->driver().tap(engine::rectangleCentreOnScreen(levelObject("muban")));
    wait(0.5);
    EXPECT_TRUE(levelObject("muban").activeSelf()) << "a tap during the growth flips nothing";
    EXPECT_FALSE(levelObject("zhuan").activeSelf());
    wait(2.9);
    EXPECT_FALSE(image("muban").hitTest) << "still growing 5.4 s after the drop";
    wait(0.2);
    EXPECT_TRUE(image("muban").hitTest);
    play("press MuBan.onClick\nwait 0.35\nexpect shown zhuan\nexpect hidden muban");
}

TEST_F(CarriageAndBeetleLevels, HorseTakesAPictureAStepOfItsWalkAndOfTheStrain) {
    play("store ZQTutorial 1\nboot\nplay 9\npick 125\ntap TipPanel\ndrop 125 on ma1");
    EXPECT_EQ(picturesAt("ma1", {0.25, 0.75, 1.25, 1.75, 2.25}),
              (std::vector<std::string>{"ma1.png", "ma2.png", "ma3.png", "ma4.png", "ma5.png"}));
    // Harnessed at 2.5 s; the strain starts 1 s later and changes its picture each second.
    EXPECT_EQ(picturesAt("ma3", {0.75, 1.25, 2.25, 3.25}),
              (std::vector<std::string>{"matao.png", "ma2.png", "ma1.png", "ma2.png"}));
}

TEST_F(CarriageAndBeetleLevels, BothCarriageHorsesGallopThroughTheRidePictures) {
    play(
        "store ZQTutorial 1\nboot\nplay 9\npick 124\ntap TipPanel\npick 125\ntap TipPanel\n"
        "drop 124 on ma1\nwait 2.6\ndrop 125 on fashi\nwait 1.3");
    const std::vector<std::string> ride = {"ma1.png", "ma2.png", "ma3.png", "ma4.png", "ma5.png"};
    EXPECT_EQ(picturesAt("ma2", {0.25, 0.75, 1.25, 1.75, 2.25}), ride);
    EXPECT_EQ(pictureOf("ma3"), "ma5.png");
    EXPECT_LT(levelObject("he").localPosition().x, -414) << "on its way off the screen";
}

TEST_F(CarriageAndBeetleLevels, FightCloudAlternatesItsTwoPictures) {
    play("store ZQTutorial 1\nboot\nplay 10\npick 12\ntap TipPanel\ndrop 12 on chong\nwait 4.15");
    EXPECT_EQ(picturesAt("dajia", {0.1, 0.8, 1.5, 2.2, 2.9}),
              (std::vector<std::string>{"dajia2.png", "dajia1.png", "dajia2.png", "dajia1.png",
                                        "dajia2.png"}));
}

}  // namespace
