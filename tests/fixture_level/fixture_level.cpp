#include "tests/fixture_level/fixture_level.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/resources/data_files.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_library.h"
#include "game/base/constant.h"
#include "tests/fixture_level/broken_variants.h"
#include "tests/fixture_level/fixture_scripts.h"
#include "tests/support/data_overlay.h"

namespace fixture_level {
namespace {

using Json = nlohmann::json;

// The fixture level's file: the plain one, or a broken variant's (setLevelFile).
std::filesystem::path& levelFile() {
    static std::filesystem::path file =
        LOVEDROPS_SOURCE_DIR "/tests/fixture_level/fixture_level.json";
    return file;
}

// The levels added after the game's 25, in level order from 26 on.
struct ExtraLevel {
    std::filesystem::path file;
    const char* name;  // its root's name in the play scene
};
// Order matters: the levels are appended in this order, which is what makes the first one 26 and
// the second 27.
std::vector<ExtraLevel> extraLevels() {
    return {{levelFile(), "Fixture"},
            {LOVEDROPS_SOURCE_DIR "/tests/fixture_level/office_level.json", "Office"}};
}

// The object at `path` ("Canvas/Levels") among `objects` and their children, or none.
Json* objectAt(Json& objects, const std::string& path) {
    // Takes one path step per call: "Canvas/Levels" looks for "Canvas" here, then for "Levels"
    // among its children. The first object with a matching name decides the result; later siblings
    // of the same name are not tried.
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (Json& object : objects) {
        if (!object.is_object() || object.value("name", "") != first) continue;
        if (slash == std::string::npos) return &object;
        if (!object.contains("children")) return nullptr;
        return objectAt(object["children"], path.substr(slash + 1));
    }
    return nullptr;
}

// The play controller's component among `objects` and their children, or none.
Json* controllerIn(Json& objects) {
    // Depth first, with an object's own components checked before its children. The pointer refers
    // into the document, so edits made through it end up in the scene that is loaded.
    for (Json& object : objects) {
        if (!object.is_object()) continue;
        if (object.contains("components"))
            for (Json& component : object["components"])
                if (component.value("type", "") == "UIGameManager") return &component;
        if (object.contains("children"))
            if (Json* found = controllerIn(object["children"])) return found;
    }
    return nullptr;
}

// Where the game's scene file lists its levels: the parent of the first level scene's root.
std::string levelsParent(const Json& controller) {
    // For example, "/Canvas/Levels/Level1" loses its leading slash and last step and gives
    // "Canvas/Levels". An empty list, a first entry that is no string, or a path with no parent
    // gives an empty string, which the caller treats as not found.
    const Json& levels = controller.value("gamePanelArray", Json::array());
    if (levels.empty() || !levels[0].is_string()) return {};
    std::string first = levels[0].get<std::string>();
    if (first.starts_with("/")) first.erase(0, 1);
    const size_t slash = first.rfind('/');
    return slash == std::string::npos ? std::string() : first.substr(0, slash);
}

// The extra levels' files are no game data: each is read as data in a folder of its own
// beside the scene files, "scenes/extra_level_<name>".
std::filesystem::path folderAsData(const ExtraLevel& level) {
    return std::string("extra_level_") + level.name;
}

// Serves the extra levels' folders as data, unless they are served already (the play scene
// loads again at every replay).
void serveExtraLevels() {
    static std::weak_ptr<engine::DataSource> served;
    static std::vector<std::filesystem::path> servedFiles;
    std::vector<std::filesystem::path> files;
    for (const ExtraLevel& level : extraLevels()) files.push_back(level.file);
    if (served.lock() == engine::DataFiles::source() && servedFiles == files) return;
    for (const ExtraLevel& level : extraLevels())
        served = test_support::DataOverlay::install(level.file.parent_path(),
                                                    "scenes" / folderAsData(level));
    servedFiles = files;
}

bool buildPlaySceneWithFixture(std::vector<std::unique_ptr<engine::GameObject>>& roots) {
    const std::filesystem::path file =
        std::filesystem::absolute(engine::sceneFilePath(game::Constant::StageHallScene));
    std::ifstream in(file);
    Json document = Json::parse(in, nullptr, false);
    Json* controller = document.is_object() && document.contains("objects")
                           ? controllerIn(document["objects"])
                           : nullptr;
    const std::string parentPath = controller ? levelsParent(*controller) : "";
    Json* parent = parentPath.empty() ? nullptr : objectAt(document["objects"], parentPath);
    if (!parent) {
        engine::Log::error(file.string() + ": the fixture levels find no list of levels to join");
        return false;
    }
    serveExtraLevels();
    for (const ExtraLevel& level : extraLevels()) {
        (*parent)["children"].push_back(
            {{"include", (folderAsData(level) / level.file.filename()).generic_string()},
             {"name", level.name}});
        (*controller)["gamePanelArray"].push_back(parentPath + "/" + level.name);
    }
    engine::SceneFileResult built = engine::SceneFile::loadString(document.dump(), file);
    roots = std::move(built.roots);
    return built.ok();
}

}  // namespace

void setLevelFile(const std::filesystem::path& file) {
    levelFile() = file;
}

void installFixtureLevel(engine::HeadlessDriver& driver) {
    engine::Registry::add<NanZhu99>();
    engine::Registry::add<NvZhu99>();
    engine::Registry::add<NanZhu99NeverUnlocks>();
    engine::Registry::add<NanZhu99MissingObject>();
    engine::Registry::add<NanZhu99Crashes>();
    driver.world().setSceneBuilder(
        [](const std::string& name, std::vector<std::unique_ptr<engine::GameObject>>& roots) {
            if (name == game::Constant::StageHallScene) return buildPlaySceneWithFixture(roots);
            return engine::buildSceneFromFile(name, roots);
        });
}

}  // namespace fixture_level
