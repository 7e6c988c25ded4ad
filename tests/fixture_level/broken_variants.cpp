/*
 * Builds level variants with one fault each by editing the parsed fixture JSON and pointing the
 * level loader at a temporary copy. The fault sits in the objects, in a script type swapped for
 * one of the classes defined at the end, or in the table endings alone. A caller therefore has to
 * pass the same variant name to both useVariant and fixtureTableEndings.
 */
#include "tests/fixture_level/broken_variants.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/fixture_level/fixture_level.h"

namespace fixture_level {
namespace {

using Json = nlohmann::json;

constexpr const char* kLevelFile = LOVEDROPS_SOURCE_DIR "/tests/fixture_level/fixture_level.json";
constexpr const char* kRainEnding = "测试：雨中送花";
constexpr const char* kStickEnding = "测试：木棍敲晕";

// Returns a reference into the level, so edits through it end up in the written file. Only direct
// children of the first root object are searched.
Json& child(Json& level, const std::string& name) {
    for (Json& object : level["objects"][0]["children"])
        if (object["name"] == name) return object;
    throw std::runtime_error("the fixture level has no " + name);
}

void setScript(Json& object, const std::string& from, const std::string& to) {
    for (Json& component : object["components"])
        if (component["type"] == from) component["type"] = to;
}

}  // namespace

bool useVariant(const std::string& name) {
    std::ifstream in(kLevelFile);
    Json level = Json::parse(in);
    Json& objects = level["objects"][0]["children"];
    if (name == "no_umbrella") {
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i]["name"] == "san") objects.erase(i);
    } else if (name == "never_unlocks") {
        setScript(child(level, "nanzhu"), "NanZhu99", "NanZhu99NeverUnlocks");
    } else if (name == "script_error") {
        setScript(child(level, "nanzhu"), "NanZhu99", "NanZhu99MissingObject");
    } else if (name == "crash_on_stick") {
        setScript(child(level, "nanzhu"), "NanZhu99", "NanZhu99Crashes");
    } else if (name == "dead_tap") {
        objects.push_back(
            {{"name", "shitou"},
             {"position", {0, 200}},
             {"size", {160, 120}},
             {"components",
              {{{"type", "Image"}, {"picture", "Image/Props/mugun"}}, {{"type", "ClickProp"}}}}});
    } else if (!name.empty() && name != "ending_not_in_table") {
        // An unknown name is turned down before a file is written or the level file changed.
        return false;
    }
    if (name.empty()) return true;
    // The process id keeps test processes running side by side from overwriting each other's copy.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("lovedrops_fixture_" + name + "_" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream(file) << level.dump(2);
    setLevelFile(file);
    return true;
}

std::map<int, std::vector<std::string>> fixtureTableEndings(const std::string& variant) {
    if (variant == "ending_not_in_table") return {{kFixtureLevel, {kRainEnding}}};
    return {{kFixtureLevel, {kRainEnding, kStickEnding}}};
}

void NanZhu99NeverUnlocks::walk() {
    lock();
    CloseObj("nanzhu");
    OpenObj("nanzhusan");
    moveX("nanzhusan", -60, 1, Ease::Linear);
}

// The level has no nanzhuyun_missing; the rest of the reaction is the inherited mugun.
void NanZhu99MissingObject::knock() {
    lock();
    OpenObj("nanzhuyun_missing");
    mugun();
}

// Raising the signal directly makes the crash certain, whereas reading through a bad pointer is
// undefined behaviour.
void NanZhu99Crashes::crash() {
    lock();
    ::raise(SIGSEGV);
}

}  // namespace fixture_level
