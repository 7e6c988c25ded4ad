// The kitchen juicer (scene group 21, chapter 19), the karaoke (scene group 22, chapter 20),
// the living room with the bodyguard (scene group 23, chapter 21) and the boutique (scene
// group 24, chapter 24) as they ship, played by their scenario files through the scenario
// runner. The scenarios check what is shown and when; this checks what they cannot see: the
// karaoke's song failures, which need a counter that
// play from the scene's start never gives.

#include "game/levels/group22/nan_er22.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

// A song while the karaoke's counter is 2 and the machine is not in love mode: the counter
// starts at 0 in the scene, and from there every song without love mode ends the level
// before the counter reaches 2, so these two endings are set up here by hand.
struct WrongSong {
    const char* lead;
    const char* singing;
    const char* ending;
    const char* picture;
};

class KaraokeWrongSong : public LevelScenarioTest, public testing::WithParamInterface<WrongSong> {};

TEST_P(KaraokeWrongSong, RecordsTheLeadsEndingWithTheWrongSongPicture) {
    const WrongSong& wrong = GetParam();
    play("store ZQTutorial 1\nboot\nplay 20\n");
    game::NanEr22::instance->isOpen = 2;
    play(std::string("pick 160\ntap TipPanel\ndrop 160 on ") + wrong.lead +
         "_touch\nexpect shown " + wrong.singing + "\nexpect ending \"" + wrong.ending +
         "\"\nwait 2.1\nexpect panel failure\n");
    EXPECT_EQ(pictureOf("failed2"), wrong.picture);
    EXPECT_EQ(game::NanEr22::instance->isOpen, 3);
}

INSTANTIATE_TEST_SUITE_P(Karaoke, KaraokeWrongSong,
                         testing::Values(WrongSong{"nanzhu", "nanchang", "不合适的歌",
                                                   "g22_no3.png"},
                                         WrongSong{"nvzhu", "nvchang", "沉迷吸猫", "g22_no2.png"}));

}  // namespace
