// Every object name a level script uses must be one of its level scene's named objects
// (`Scene.gameObjects`): a name the scene lacks would only surface as a logged error when a
// player reaches that step. The check reads the scripts' sources: in game/levels/groupNN/ a
// string literal names an object, unless it is an ending (GameOver, GameCompelete) or an
// operation (invoke, routines, bindings).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/engine_components.h"
#include "engine/log/log.h"
#include "engine/scene/scene_file.h"
#include "game/core/scene.h"
#include "game/game_components.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = LOVEDROPS_SOURCE_DIR;

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The string literals of a script that name objects, each with the line it is on.
std::vector<std::pair<std::string, int>> objectNamesIn(const std::string& source) {
    // A literal right after one of these calls is an ending or an operation, not an object.
    static const std::regex notAnObject(
        R"((GameOver|GameCompelete|invoke|cancelInvoke|isInvoking|startRoutine|stopRoutine|method|routine|field|message|setName|Log::\w+)\s*\(\s*$)");
    static const std::regex literal(R"lit("((?:[^"\\]|\\.)*)")lit");
    std::vector<std::pair<std::string, int>> names;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal);
         it != std::sregex_iterator(); ++it) {
        size_t at = size_t(it->position(0));
        size_t lineStart = source.rfind('\n', at);
        std::string before =
            source.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                          at - (lineStart == std::string::npos ? 0 : lineStart + 1));
        if (before.find("#include") != std::string::npos) continue;
        if (before.find("//") != std::string::npos) continue;  // in a comment
        if (std::regex_search(before, notAnObject)) continue;
        int line = 1 + int(std::count(source.begin(), source.begin() + long(at), '\n'));
        names.emplace_back((*it)[1].str(), line);
    }
    // An ending by endWith(...) sets the picture of the result object of its kind, which the
    // level must list as well: "failed2" for GameOver, "success" for GameCompelete.
    static const std::regex ending(R"(endWith\([^;]*?\)\s*\.\s*(GameOver|GameCompelete)\s*\()");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), ending);
         it != std::sregex_iterator(); ++it) {
        int line = 1 + int(std::count(source.begin(), source.begin() + it->position(0), '\n'));
        names.emplace_back((*it)[1].str() == "GameOver" ? "failed2" : "success", line);
    }
    return names;
}

// The names of a level's `gameObjects`, as the play scene holds it: the level files refer to
// the play scene's result panels, so they are looked at in place rather than alone.
std::set<std::string> namedObjectsOf(const std::string& group) {
    static engine::SceneFileResult stageHall =
        engine::SceneFile::load(kSourceDir / "data/scenes/StageHall.json");
    std::set<std::string> names;
    for (const auto& root : stageHall.roots)
        if (engine::GameObject* level = root->find("Levels/Scene" + group))
            if (const auto* scene = level->getComponent<game::Scene>())
                for (const auto& object : scene->gameObjects)
                    if (object) names.insert(object->name());
    return names;
}

TEST(LevelNames, EveryNameAScriptUsesIsANamedObjectOfItsLevel) {
    engine::Log::setEchoToStderr(false);
    engine::registerEngineComponents();
    game::registerGameComponents();
    const fs::path levels = kSourceDir / "game/levels";
    if (!fs::exists(levels)) GTEST_SKIP() << "no level scripts yet";
    int groups = 0;
    for (const auto& group : fs::directory_iterator(levels)) {
        std::string folder = group.path().filename().string();  // "group05"
        if (!group.is_directory() || folder.rfind("group", 0) != 0) continue;
        fs::path sceneFile =
            kSourceDir / "data/scenes/levels" / ("group_" + folder.substr(5) + ".json");
        ASSERT_TRUE(fs::exists(sceneFile))
            << folder << " has scripts but no scene file " << sceneFile;
        std::set<std::string> named = namedObjectsOf(folder.substr(5));
        ASSERT_FALSE(named.empty()) << "Scene" << folder.substr(5)
                                    << " of the play scene names no objects (or failed to load)";
        ++groups;
        for (const auto& file : fs::directory_iterator(group.path()))
            for (const auto& [name, line] : objectNamesIn(readFile(file.path())))
                EXPECT_TRUE(named.count(name))
                    << file.path().lexically_relative(kSourceDir).string() << ":" << line << ": \""
                    << name << "\" is not a named object of " << sceneFile.filename().string();
    }
    if (groups == 0) GTEST_SKIP() << "no level scripts yet";
}

TEST(LevelNames, LiteralsThatNameEndingsOrOperationsAreNotObjects) {
    std::string source = R"(
        #include "game/levels/group05/xia_yu05.h"
        void XiaYu05::san() {
            OpenObj("nvzhu");  // shows "not this"
            GameOver("雨中浪漫");
            endWith({}, {}, spYES).GameCompelete("x");
            invoke("StarTweener", 2);
            moveX("likai", 900, 2, Ease::Linear);
            b.method("StarTweener", &XiaYu05::StarTweener);
        })";
    std::vector<std::pair<std::string, int>> expected = {
        {"nvzhu", 4}, {"likai", 8}, {"success", 6}};
    EXPECT_EQ(objectNamesIn(source), expected);
}

}  // namespace
