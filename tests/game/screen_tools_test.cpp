#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/picture.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "game/screens/test.h"
#include "tests/game/spine_fixture.h"

namespace {

namespace fs = std::filesystem;

// The components for trying scenes together and checking picture assignments by hand.
class ScreenToolsTest : public SpineTest {
protected:
    // Pictures with the given asset names (copies of one small picture).
    std::vector<std::shared_ptr<engine::Picture>> pictures(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<engine::Picture>> made;
        for (const std::string& name : names) {
            const fs::path file = folder / (name + ".png");
            fs::copy_file(fs::path(LOVEDROPS_SOURCE_DIR) / "data/Image/UI/white.png", file,
                          fs::copy_options::overwrite_existing);
            engine::Resources::setRoot(folder);  // the pictures written here are data under it
            made.push_back(engine::Picture::load(file));
            engine::Resources::setRoot(fs::path(LOVEDROPS_SOURCE_DIR) / "data");
        }
        return made;
    }

    static game::ItemDataAll items(const std::vector<std::pair<int, std::string>>& entries) {
        game::ItemGrounp table;
        for (const auto& [id, name] : entries) table.itemGrounp.push_back({id, name, "", nullptr});
        return {{table}};
    }

    static game::AchievementAll endings(const std::vector<int>& ids) {
        game::AchievementGrounp table;
        for (int id : ids)
            table.achievementGrounps.push_back({id, "E" + std::to_string(id), 1, nullptr, ""});
        return {{table}};
    }

    fs::path folder = fs::temp_directory_path() / ("screen_tools_" + std::to_string(::getpid()));
    void SetUp() override {
        SpineTest::SetUp();
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        SpineTest::TearDown();
    }
};

TEST_F(ScreenToolsTest, AuthoringCheckLogsTheFirstEntryLeftWithoutAPicture) {
    struct Case {
        std::vector<std::string> itemPictures, achievementPictures;
        std::string logged;  // empty: nothing missing
    };
    // Items are pictured as id + 2 and name, the first item also as its own id and name;
    // an ending's picture holds its id. The endings are checked once every item has one.
    const std::vector<Case> cases = {
        {{"101花束", "104雨伞", "105石头"}, {"ending_1", "ending_2"}, ""},
        {{"103花束", "104雨伞", "105石头"}, {"ending_1", "ending_2"}, ""},
        {{"101花束", "105石头"}, {}, "图片为空,id为102"},
        {{"101花束", "104雨伞", "105石头"}, {"ending_2"}, "图片为空,id为1"},
    };
    for (const Case& c : cases) {
        engine::Log::clearCaptured();
        engine::GameObject* object = world().createObject("Check");
        auto* check = object->addComponent<game::Test>();
        check->itemGrounp = items({{101, "花束"}, {102, "雨伞"}, {103, "石头"}});
        check->achievementGrounp = endings({1, 2});
        check->item_sprites = pictures(c.itemPictures);
        check->achievement_sprites = pictures(c.achievementPictures);
        driver->frames(2);
        const auto& lines = engine::Log::captured();
        const int logged = int(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("图片为空");
        }));
        EXPECT_EQ(logged, c.logged.empty() ? 0 : 1) << c.logged;
        EXPECT_TRUE(c.logged.empty() || engine::Log::contains(c.logged)) << c.logged;
        world().destroy(object);
        driver->frames(1);
    }
}

// One frame after it starts, LoadingTest loads the play scene over the start scene;
// SceneTest loads it at once and draws its own scene's camera later.
TEST_F(ScreenToolsTest, SceneLoadersPutThePlaySceneOverTheCurrentOne) {
    struct Case {
        std::string component;
        float cameraDepth;
    };
    for (const Case& c : std::vector<Case>{{"LoadingTest", 0}, {"SceneTest", 1}}) {
        scenes["StageHall"] = {{"objects", {{{"name", "PlayMarker"}}}}};
        scenes["StartGame"] = {{"objects",
                                {{{"name", "Main Camera"},
                                  {"tag", "MainCamera"},
                                  {"components", {{{"type", "Camera"}}}}},
                                 {{"name", "Loader"}, {"components", {{{"type", c.component}}}}}}}};
        load("StartGame");
        driver->frames(4);
        EXPECT_EQ(world().activeSceneName(), "StartGame") << c.component;
        EXPECT_NE(world().find("PlayMarker"), nullptr) << c.component;
        EXPECT_NE(world().find("Loader"), nullptr) << c.component;
        EXPECT_EQ(engine::Camera::main()->depth, c.cameraDepth) << c.component;
    }
}

}  // namespace
