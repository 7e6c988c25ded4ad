/*
 * Checks how a run reaches the start screen and the chapters. The fixture installs the game on a
 * headless driver and swaps in a small start scene; each test then loads a scene directly or calls
 * boot(), lets frames pass, and compares the scenes seen, the stored keys, the log and the manager
 * instances. The managers outlive scene loads, so several tests count instances and Awake lines to
 * show that a second pass through Init replaces nothing.
 */
#include <vector>

#include "engine/ui/text.h"
#include "game/achievements/achievement_manager.h"
#include "game/ads/admob_interface.h"
#include "game/audio/sound_manager.h"
#include "game/audio/sound_register.h"
#include "game/core/game_manager.h"
#include "game/game_setup.h"
#include "game/inventory/item_manager.h"
#include "game/language/change_language.h"
#include "game/language/localization_manager.h"
#include "tests/game/spine_fixture.h"

namespace {

// The game's own boot scene (data/scenes/Init.json) and play scene; a small start scene with
// one translated label and the language buttons.
class BootTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        game::installGame(driver->engine());
        scenes["StartGame"] = {
            {"objects",
             {{{"name", "StartCanvas"},
               {"components", {{{"type", "Canvas"}}, {{"type", "ChangeLanguage"}}}},
               {"children",
                {{{"name", "StartLabel"},
                  {"components",
                   {{{"type", "Text"}}, {{"type", "LocalizationText"}, {"key", "Start"}}}}}}}}}}};
    }

    // The active scenes of the next few frames, in order, each once.
    std::vector<std::string> scenesOfTheNextFrames() {
        std::vector<std::string> seen;
        for (int frame = 0; frame < 5; ++frame) {
            // The frame runs before the name is read, so the list starts with the scene active
            // after one frame, and a scene entered and left within a single frame would not
            // appear.
            driver->frames(1);
            const std::string& name = world().activeSceneName();
            // Only neighbouring repeats are merged: StartGame, StartGame, Init, StartGame gives
            // three entries, which lets a test see a return to the scene it began in.
            if (seen.empty() || seen.back() != name) seen.push_back(name);
        }
        return seen;
    }

    // Needs StartGame to be the active scene, since the label belongs to the small scene built in
    // SetUp.
    std::string startLabel() {
        return world().find("StartLabel")->getComponent<engine::Text>()->text;
    }

    template <class Manager>
    void expectOneRegistered(Manager* first) {
        // The type name also forms the expected log line, so a manager checked here must log its
        // own type name followed by "Awake Completed!".
        const std::string name = Manager::staticType().name();
        EXPECT_EQ(world().findObjectsOfType<Manager>().size(), 1u) << name;
        EXPECT_EQ(Manager::Instance.get(), first) << name;
        EXPECT_EQ(countLines(name + " Awake Completed!"), 1) << name;
    }
};

TEST_F(BootTest, RunStartedInThePlaySceneGoesThroughTheBootScene) {
    world().loadScene("StageHall");
    EXPECT_EQ(scenesOfTheNextFrames(),
              (std::vector<std::string>{"StageHall", "Init", "StartGame"}));
    EXPECT_EQ(store().getString("OpenPanel"), "StartPanel");
}

TEST_F(BootTest, RunStartedInTheStartSceneGoesThroughTheBootScene) {
    world().loadScene("StartGame");
    EXPECT_EQ(scenesOfTheNextFrames(),
              (std::vector<std::string>{"StartGame", "Init", "StartGame"}));
    EXPECT_EQ(countLines("GameManager Awake Completed!"), 1);
}

TEST_F(BootTest, RunStartedInTheBootSceneIsNotRedirected) {
    world().loadScene("Init");
    EXPECT_EQ(scenesOfTheNextFrames(), (std::vector<std::string>{"Init", "StartGame"}));
}

TEST_F(BootTest, SecondLoadOfTheBootSceneKeepsTheFirstOfEachManager) {
    boot();
    // Raw pointers taken before the second load; comparing them later shows that the same object
    // is still registered, not just that some object is.
    auto* gameManager = game::GameManager::Instance.get();
    auto* sound = game::SoundManager::Instance.get();
    auto* sounds = game::SoundRegister::Instance.get();
    auto* texts = game::LocalizationManager::Instance.get();
    auto* achievements = game::AchievementManager::Instance.get();
    auto* items = game::ItemManager::Instance.get();
    auto* ads = game::AdmobInterface::instance.get();
    // Stops here on a null, because two null pointers would compare equal below and hide a missing
    // manager.
    ASSERT_TRUE(gameManager && sound && sounds && texts && achievements && items && ads);

    world().loadScene("Init");
    EXPECT_EQ(scenesOfTheNextFrames(), (std::vector<std::string>{"Init", "StartGame"}))
        << "the duplicate GameManager still asks for the start screen";
    expectOneRegistered(gameManager);
    expectOneRegistered(sound);
    expectOneRegistered(sounds);
    expectOneRegistered(texts);
    expectOneRegistered(achievements);
    expectOneRegistered(items);
    // Checked by hand because this class names its static member instance, while the template
    // reads Instance.
    EXPECT_EQ(world().findObjectsOfType<game::AdmobInterface>().size(), 1u);
    EXPECT_EQ(game::AdmobInterface::instance.get(), ads);
}

TEST_F(BootTest, LanguageSwitchRestartsAtTheStartPanelInTheNewLanguage) {
    // Set before boot(), so that the first start screen already comes up in Korean and the later
    // switch has something to change.
    engine::System::setLanguageOverride("ko");
    boot();
    EXPECT_EQ(startLabel(), "시작하기");
    auto* texts = game::LocalizationManager::Instance.get();
    store().setString("OpenPanel", "ChoicePanel");  // as after a return from a level

    world().findObjectOfType<game::ChangeLanguage>()->ChangeEnglish();
    EXPECT_EQ(scenesOfTheNextFrames(), (std::vector<std::string>{"Init", "StartGame"}));
    EXPECT_EQ(store().getString("Language"), "EN");
    // The key held ChoicePanel just before the switch, so this value proves that the switch or the
    // reload wrote it.
    EXPECT_EQ(store().getString("OpenPanel"), "StartPanel");
    EXPECT_EQ(startLabel(), "Start");
    // The same manager now serves English, so the language changed inside the surviving object and
    // not through a new one.
    EXPECT_EQ(game::LocalizationManager::Instance.get(), texts);
    EXPECT_EQ(game::GameManager::Instance->GetTip(25),
              "Tap the windmill first and see what the weather does.");
    EXPECT_EQ(countLines("LocalizationManager Awake Completed!"), 1);
}

TEST_F(BootTest, PlaySceneShowsTheSceneGroupOfTheChosenChapterAfterTheLoadingPanel) {
    // Chapter -> scene group: 1..15 -> 5..19, then 16 -> 4, 17 -> 20, 18 -> 1, 19 -> 21,
    // 20 -> 22, 21 -> 23, 22 -> 3, 23 -> 2, 24 -> 24, and the tutorial 25 -> 25.
    const int groupOfChapter[] = {0,  5,  6,  7, 8,  9, 10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 19, 4, 20, 1, 21, 22, 23, 3,  2,  24, 25};
    boot();
    store().setInt("ZQTutorial", 1);
    for (int chapter = 1; chapter <= 25; ++chapter) {
        play(chapter);
        // Looked for straight after play(), before time advances, because the panel is gone once
        // advance(1) has run.
        EXPECT_NE(world().find("LoadPanel"), nullptr) << chapter;
        driver->advance(1);
        EXPECT_EQ(world().find("LoadPanel"), nullptr) << chapter;
        // Looks for all 25 roots, not just the expected one, so a group left over from the
        // previous chapter fails too. Chapter 16 must show Scene04 and none of the others; entry 0
        // of the table is padding that lets the chapter number serve as index.
        for (int group = 1; group <= 25; ++group) {
            const std::string root = (group < 10 ? "Scene0" : "Scene") + std::to_string(group);
            EXPECT_EQ(world().find(root) != nullptr, group == groupOfChapter[chapter])
                << "chapter " << chapter << ", " << root;
        }
    }
    // Searched once after the loop, so a failure names the fault text but not the chapter that
    // logged it.
    for (const char* fault : {"UIGameManager:", "LoadLevel", "not loaded", "reference"})
        EXPECT_FALSE(engine::Log::contains(fault)) << fault;
}

}  // namespace
