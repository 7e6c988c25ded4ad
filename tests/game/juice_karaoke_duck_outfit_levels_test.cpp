// The kitchen juicer (scene group 21, chapter 19), the karaoke (scene group 22, chapter 20),
// the living room with the bodyguard (scene group 23, chapter 21) and the boutique (scene
// group 24, chapter 24) as they ship, played by their scenario files through the scenario
// runner. The scenarios check what is shown and when; this checks what they cannot see: the
// karaoke's shared counter through its song failures.

#include "game/levels/group22/nan_er22.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

// The wrong song on either lead, played as the player does (its scenario): the rival walks
// off with the cat (counter 1), then a song without love mode ends the play, and the song
// still raises the counter.
class KaraokeWrongSong : public LevelScenarioTest,
                         public testing::WithParamInterface<const char*> {};

TEST_P(KaraokeWrongSong, CountsTheSongThatEndsThePlay) {
    playFile(GetParam());
    EXPECT_EQ(game::NanEr22::instance->isOpen, 2);
}

INSTANTIATE_TEST_SUITE_P(Karaoke, KaraokeWrongSong,
                         testing::Values("ch20_bu_he_shi_de_ge.scenario",
                                         "ch20_chen_mi_xi_mao.scenario"));

}  // namespace
