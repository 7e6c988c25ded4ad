/*
 * Builds a small level from JSON and checks how its Scene component finds, shows and hides objects
 * and when it fills in move positions. Lookups by name go through gameObjects, where the order
 * decides between equal names, while HidePlayer works on playerArray. SetUp loads the level and
 * then gives two listed objects the same name, so tests reach those two through the saved
 * pointers.
 */
#include "engine/core/errors.h"
#include "game/core/scene.h"
#include "tests/game/spine_fixture.h"

namespace {

// One level root with two objects named "p2" (the first hidden), an empty entry, and two
// characters of which one is already hidden.
class LevelSceneTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        Json scene = {{"type", "Scene"},
                      {"bg", "Level/bg"},
                      {"gameObjects", {"Level/first", nullptr, "Level/second", "Level/nanzhu"}},
                      {"playerArray", {"Level/nanzhu", nullptr, "Level/nvzhu"}}};
        scenes["Level"] = {{"objects",
                            {{{"name", "Level"},
                              {"components", {scene}},
                              {"children",
                               {{{"name", "bg"}},
                                hidden("first"),
                                {{"name", "second"}},
                                {{"name", "nanzhu"}},
                                hidden("nvzhu")}}}}}};
        // Both "p2" objects: the loader needs distinct paths, so they are renamed after loading.
        load("Level");
        level = world().find("Level")->getComponent<game::Scene>();
        // The null entry keeps its slot in the list, so "second" sits at index 2, not 1.
        first = level->gameObjects[0].get();
        second = level->gameObjects[2].get();
        first->setName("p2");
        second->setName("p2");
    }

    // Borrowed from the loaded scene; the test does not own them.
    game::Scene* level = nullptr;
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
};

TEST_F(LevelSceneTest, LookupAnswersTheFirstExactNameShownOrHidden) {
    EXPECT_EQ(level->GetObj("p2"), first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(level->GetObj("P2"), nullptr) << "names compare exactly";
    // "nvzhu" is a child of the level and is in playerArray, but it is missing from gameObjects,
    // the only list searched.
    EXPECT_EQ(level->GetObj("nvzhu"), nullptr) << "only listed objects answer";
    level->OpenObj("p2");
    EXPECT_TRUE(first->activeSelf());
    level->CloseObj("nanzhu");
    EXPECT_FALSE(level->GetObj("nanzhu")->activeSelf());
}

TEST_F(LevelSceneTest, ShowingOrHidingAnUnknownNameIsADataErrorThatEndsTheStep) {
    // Stays false only if OpenObj leaves the step by an exception, which runStep turns into a
    // false result and a log entry.
    bool ranOn = false;
    EXPECT_FALSE(engine::runStep("script", [&] {
        level->OpenObj("nosuch");
        ranOn = true;
    }));
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(engine::Log::contains("has no object named \"nosuch\""));
}

TEST_F(LevelSceneTest, HidePlayerHidesShownCharactersAndSkipsEmptyEntries) {
    level->HidePlayer();
    EXPECT_FALSE(world().find("Level")->find("nanzhu")->activeSelf());
    // Found through the object tree, since GetObj does not answer for "nvzhu".
    EXPECT_FALSE(world().find("Level")->find("nvzhu")->activeSelf());
    EXPECT_EQ(engine::Log::errorCount(), 0u);
}

TEST_F(LevelSceneTest, InitFillsDefaultMovePositionsOnlyWhenThereAreNone) {
    level->Init();
    EXPECT_EQ(level->movePos, (std::vector<engine::Vec3>{{0, 0, 0}, {-1440, 0, 0}}));
    // One position is enough to stop Init from filling in the defaults, even though the default
    // list has two.
    level->movePos = {{10, 20, 0}};
    level->Init();
    EXPECT_EQ(level->movePos, (std::vector<engine::Vec3>{{10, 20, 0}}));
    EXPECT_EQ(level->GetBg(), world().find("Level")->find("bg"));
}

}  // namespace
