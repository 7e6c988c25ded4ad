// The damaged-data matrix: the game's own data folder, copied, with one file damaged the way a
// bad edit, a wrong save or a hostile package would damage it, and the game played from it.
// Whatever the damage, the game goes on, tells it in one clear error line naming the file (and
// the field), never reads a byte from outside its data folder, and falls back soundly.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "game/inventory/item_manager.h"
#include "game/language/localization_manager.h"
#include "game/scenario/scenario_file.h"
#include "game/scenario/scenario_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const fs::path kGameData = fs::path(LOVEDROPS_SOURCE_DIR) / "data";

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// `ascii` as UTF-16 little endian with its byte order mark, as a Windows editor saves it.
std::string utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) bytes += {c, '\0'};
    return bytes;
}

// The copy of the data folder the cases damage, and a folder beside it (outside it) for what
// links and includes reach out to.
struct Folders {
    fs::path data;
    fs::path outside;
};

struct DamageCase {
    std::string name;
    std::string file;  // under the data folder: the damaged file, restored after the case
    std::function<void(const Folders&)> damage;
    std::vector<std::string> errorParts;  // the first error line says each of these
    // The error lines the damage is worth, at most: a scene that cannot load says so once
    // more (and names a reference into a file it could not include), and a picture is
    // missing in each place that shows it.
    size_t errorLines;
    std::string scenario;  // played after "store ZQTutorial 1" and "boot"
    // What the fall-back should show, checked on the game the scenario leaves; empty: sound.
    std::function<std::string(engine::HeadlessDriver&)> fallback;
};

// Replaces `from` by `to` in the data file `file` (it must be there).
std::function<void(const Folders&)> edit(const std::string& file, const std::string& from,
                                         const std::string& to) {
    return [=](const Folders& folders) {
        std::string text = bytesOf(folders.data / file);
        const size_t at = text.find(from);
        if (at == std::string::npos) throw std::runtime_error(file + " holds no " + from);
        write(folders.data / file, text.replace(at, from.size(), to));
    };
}

// Makes the data file `file` a link to a file outside the data folder holding `bytes`.
std::function<void(const Folders&)> linkOut(const std::string& file, const std::string& bytes) {
    return [=](const Folders& folders) {
        const fs::path target = folders.outside / fs::path(file).filename();
        write(target, bytes);
        fs::remove(folders.data / file);
        fs::create_symlink(target, folders.data / file);
    };
}

// An English player still reads the title, the start button and the level label.
std::string englishTextsShown(engine::HeadlessDriver&) {
    const game::LocalizationManager* texts = game::LocalizationManager::Instance.get();
    if (!texts) return "no localization manager";
    for (const char* key : {"Start.Title", "Start", "Level"})
        if (texts->GetValue(key).value_or("").empty()) return "no text for \""s + key + "\"";
    return "";
}

std::string titleDrawnAtASoundSize(engine::HeadlessDriver& driver) {
    engine::GameObject* title = driver.world().find("StartPanel");
    title = title ? title->find("MainBg/Title") : nullptr;
    const engine::Text* label = title ? title->getComponent<engine::Text>() : nullptr;
    if (!label) return "no title";
    if (label->fontSize < 1 || label->fontSize > engine::Text::kLargestFontSize)
        return "the title's font size is " + std::to_string(label->fontSize);
    return "";
}

std::string nothingSplicedFromOutside(engine::HeadlessDriver& driver) {
    return driver.world().find("FromOutside") ? "an object of the outside file is in the scene"
                                              : "";
}

const std::string kOutsideScene =
    R"({"objects": [{"name": "FromOutside", "components": [{"type": "Image"}]}]})";
// The play scene cannot load: choosing a chapter leaves the player on level selection.
const std::string kChooseChapterOne =
    "press StartPanel.OnStartBtn\nchoose 1\nwait 1\nexpect scene StartGame\n";
const std::string kPlayChapterOne = "play 1\npick 102\nexpect item 102\n";
const std::string kStartScreen = "expect shown StartPanel\n";

std::vector<DamageCase> damageCases() {
    const std::string level = "scenes/levels/group_01.json";
    const std::string firstChild = R"("children": [)";
    return {
        // Data that reaches out of its folder.
        {"include climbing out to /etc/passwd",
         level,
         edit(level, firstChild,
              firstChild + R"({"include": "../../../../../../../../etc/passwd"},)"),
         {"group_01.json", "outside the data root"},
         2,
         kChooseChapterOne,
         nullptr},
        {"include of a scene file outside",
         level,
         [level, firstChild](const Folders& folders) {
             write(folders.outside / "outside.json", kOutsideScene);
             const std::string up = fs::relative(folders.outside / "outside.json",
                                                 (folders.data / level).parent_path())
                                        .generic_string();
             edit(level, firstChild, firstChild + R"({"include": ")" + up + R"("},)")(folders);
         },
         {"group_01.json", "outside.json", "outside the data root"},
         2,
         kChooseChapterOne,
         nothingSplicedFromOutside},
        {"included file linked outside",
         "scenes/stagehall/tip_panel.json",
         linkOut("scenes/stagehall/tip_panel.json", kOutsideScene),
         {"tip_panel.json", "outside the data root"},
         3,
         kChooseChapterOne,
         nothingSplicedFromOutside},
        {"picture linked outside",
         "Image/UI/logo.png",
         linkOut("Image/UI/logo.png", bytesOf(kGameData / "Image/UI/logo.png")),
         {"Image/UI/logo", "outside the data root"},
         3,
         kPlayChapterOne,
         nullptr},
        {"language file linked outside",
         "Language/EN.txt",
         linkOut("Language/EN.txt", bytesOf(kGameData / "Language/EN.txt")),
         {"Language/EN", "outside the data root"},
         1,
         kPlayChapterOne,
         englishTextsShown},
        // Data damaged in place.
        {"English language file saved as UTF-16",
         "Language/EN.txt",
         [](const Folders& folders) {
             write(folders.data / "Language/EN.txt", utf16(bytesOf(kGameData / "Language/EN.txt")));
         },
         {"Language/EN", "UTF-16"},
         1,
         kPlayChapterOne,
         englishTextsShown},
        {"English language file missing",
         "Language/EN.txt",
         [](const Folders& folders) { fs::remove(folders.data / "Language/EN.txt"); },
         {"Language/EN"},
         1,
         kPlayChapterOne,
         englishTextsShown},
        {"English language file in Latin-1",
         "Language/EN.txt",
         edit("Language/EN.txt", "Start=Start", "Start=D\xE9marrer"),
         {"Language/EN", "not UTF-8"},
         1,
         kPlayChapterOne,
         englishTextsShown},
        {"title font size of the smallest int",
         "scenes/startgame/start_panel.json",
         edit("scenes/startgame/start_panel.json", R"("fontSize": 120)",
              R"("fontSize": -2147483648)"),
         {"start_panel.json", "fontSize", "-2147483648"},
         1,
         kStartScreen,
         titleDrawnAtASoundSize},
        {"title font size of nought",
         "scenes/startgame/start_panel.json",
         edit("scenes/startgame/start_panel.json", R"("fontSize": 120)", R"("fontSize": 0)"),
         {"start_panel.json", "fontSize"},
         1,
         kStartScreen,
         titleDrawnAtASoundSize},
        // The table is refused whole, as for any fault in it, and the item manager says it
        // has none.
        {"negative item id",
         "Tables/ItemDataAll.json",
         edit("Tables/ItemDataAll.json", R"("id": 101)", R"("id": -5)"),
         {"Tables/ItemDataAll", "itemGrounp[", ".id", "-5"},
         2,
         kPlayChapterOne,
         nullptr},
        {"item table that is no JSON",
         "Tables/ItemDataAll.json",
         [](const Folders& folders) {
             write(folders.data / "Tables/ItemDataAll.json", "{\"itemDa");
         },
         {"ItemDataAll.json"},
         2,
         kPlayChapterOne,
         nullptr},
        {"picture missing",
         "Image/UI/logo.png",
         [](const Folders& folders) { fs::remove(folders.data / "Image/UI/logo.png"); },
         {"Image/UI/logo"},
         3,
         kPlayChapterOne,
         nullptr},
    };
}

class DamagedData : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lovedrops-damaged-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        folders_ = {base_ / "data", base_ / "outside"};
        fs::copy(kGameData, folders_.data, fs::copy_options::recursive);
        fs::create_directories(folders_.outside);
        engine::Log::setEchoToStderr(false);
    }
    void TearDown() override {
        fs::remove_all(base_);
        engine::Resources::setRoot(kGameData);
    }

    // What went wrong in one case; empty when it passed.
    std::vector<std::string> playCase(const DamageCase& c) {
        c.damage(folders_);
        const fs::path scenario = base_ / "case.scenario";
        write(scenario, "store ZQTutorial 1\nboot\n" + c.scenario);
        engine::Log::clearCaptured();
        game::ScenarioOptions options;
        options.dataRoot = folders_.data;
        std::string fallback;
        options.atEnd = [&](engine::HeadlessDriver& driver) -> std::optional<std::string> {
            if (c.fallback) fallback = c.fallback(driver);
            return std::nullopt;
        };
        std::ostringstream report;
        const int status = game::runScenarioFile(scenario, options, report);

        std::vector<std::string> problems;
        if (status != game::kScenarioPassed)
            problems.push_back("the game stopped: " + report.str());
        const std::vector<std::string> errors = engine::Log::capturedErrors();
        if (errors.empty()) {
            problems.push_back("untold: no error line");
        } else {
            for (const std::string& part : c.errorParts)
                if (errors.front().find(part) == std::string::npos)
                    problems.push_back("the error does not say \"" + part +
                                       "\": " + errors.front());
        }
        if (errors.size() > c.errorLines) {
            std::string all;
            for (const std::string& error : errors) all += "\n  " + error;
            problems.push_back(std::to_string(errors.size()) + " error lines:" + all);
        }
        for (const std::string& line : engine::Log::captured())
            if (line.find("root:x:0") != std::string::npos ||
                line.find("root\\x3a") != std::string::npos)
                problems.push_back("a byte from outside the data folder was read: " + line);
        if (!fallback.empty()) problems.push_back("fall-back: " + fallback);

        fs::remove(folders_.data / c.file);
        if (fs::exists(kGameData / c.file))
            fs::copy_file(kGameData / c.file, folders_.data / c.file);
        return problems;
    }

    fs::path base_;
    Folders folders_;
};

TEST_F(DamagedData, EveryDamageIsToldOnceAndTheGameGoesOnInsideItsFolder) {
    int failures = 0;
    int untold = 0;
    int stopped = 0;
    for (const DamageCase& c : damageCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = playCase(c);
        for (const std::string& problem : problems) {
            ADD_FAILURE() << problem;
            untold += problem.starts_with("untold");
            stopped += problem.starts_with("the game stopped");
        }
        failures += !problems.empty();
    }
    std::printf("damaged-data matrix: %zu cases, %d failures, %d untold, %d stopped the game\n",
                damageCases().size(), failures, untold, stopped);
}

}  // namespace
