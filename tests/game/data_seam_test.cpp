/*
 * Packs the game's data folder into memory, installs the pack as the source behind
 * engine::DataFiles and plays a scenario from it. The pack notes the extension of each file it
 * serves; the test checks those notes together with the captured log. A second test installs no
 * source and reads real files from disk. The source and the resource root outlive a test, so the
 * fixture puts both back afterwards.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/resources/data_files.h"
#include "engine/resources/resources.h"
#include "game/scenario/scenario_file.h"
#include "game/scenario/scenario_runner.h"

namespace {

// The game's data packed as an APK packs its assets: files inside one container, under a root
// that is no folder on disk. A read that went around the data seam (straight to the file
// system) would find nothing and log it.
class ArchiveSource : public engine::DataSource {
public:
    static constexpr const char* kRoot = "/lovedrops-archive-not-on-disk";

    explicit ArchiveSource(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                // The key swaps the folder's own prefix for kRoot: data/Image/UI/logo.png is kept
                // as /lovedrops-archive-not-on-disk/Image/UI/logo.png, which is the path a lookup
                // under options.dataRoot asks for.
                files_[key(kRoot / entry.path().lexically_relative(folder))] = bytes.str();
            }
    }

    std::optional<std::string> read(const std::filesystem::path& file, size_t limit) override {
        auto found = files_.find(key(file));
        if (found == files_.end()) return std::nullopt;
        // Noted after the lookup succeeded, so asking for an absent file does not count as that
        // kind having come through.
        kindsRead.insert(file.extension().string());
        // substr clips a limit beyond the end, so a large limit gives the whole file, and position
        // 0 is valid for an empty one too.
        return found->second.substr(0, limit);
    }
    bool isFile(const std::filesystem::path& file) override { return files_.count(key(file)); }

    std::set<std::string> kindsRead;

private:
    // Packing and looking up share this normal form, so Tables/../Image/a.png finds what was
    // stored as Image/a.png.
    static std::string key(const std::filesystem::path& file) {
        return file.lexically_normal().generic_string();
    }
    std::map<std::string, std::string> files_;
};

class DataSeam : public testing::Test {
protected:
    // Runs after a failed assertion as well, so a later test in the same process does not inherit
    // the archive.
    void TearDown() override {
        engine::DataFiles::setSource(nullptr);
        engine::Resources::setRoot(std::string(LOVEDROPS_SOURCE_DIR) + "/data");
    }
};

TEST_F(DataSeam, TheWholeGamePlaysFromAnArchiveThatIsNoFolder) {
    auto archive = std::make_shared<ArchiveSource>(std::string(LOVEDROPS_SOURCE_DIR) + "/data");
    engine::DataFiles::setSource(archive);
    engine::Log::setEchoToStderr(false);
    // Emptied so that the checks at the end judge lines from this run alone.
    engine::Log::clearCaptured();

    game::ScenarioOptions options;
    options.dataRoot = ArchiveSource::kRoot;
    const std::filesystem::path screenshot =
        std::filesystem::temp_directory_path() / "lovedrops_data_seam.png";
    // Stays false if the hook below is not reached, so the later check on it also catches a
    // scenario that stops before its end.
    bool drawn = false;
    options.atEnd = [&](engine::HeadlessDriver& driver) -> std::optional<std::string> {
        drawn = engine::renderToPng(driver.world(), screenshot);  // pictures and fonts decoded
        return std::nullopt;
    };
    std::ostringstream report;
    const int status = game::runScenarioFile(
        std::string(LOVEDROPS_SOURCE_DIR) + "/tests/scenarios/ch01_yu_zhong_lang_man.scenario",
        options, report);
    EXPECT_EQ(status, game::kScenarioPassed) << report.str();
    EXPECT_TRUE(drawn);
    std::filesystem::remove(screenshot);

    // Scenes and tables, language files, pictures, fonts and sounds all came through it.
    for (const char* kind : {".json", ".txt", ".png", ".ogg"})
        EXPECT_TRUE(archive->kindsRead.count(kind)) << kind;
    // The fonts: the CJK faces, or the Latin one where the system language is a Latin one.
    EXPECT_TRUE(archive->kindsRead.count(".otf") || archive->kindsRead.count(".ttf"));
    for (const std::string& line : engine::Log::captured()) {
        EXPECT_EQ(line.find("cannot read"), std::string::npos) << line;
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }
}

TEST_F(DataSeam, FilesOnDiskAreReadWholeOrByTheirStartAndOnlyWhenRegular) {
    const std::filesystem::path logo =
        std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data/Image/UI/logo.png";
    std::optional<std::string> whole = engine::DataFiles::read(logo);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), std::filesystem::file_size(logo));
    // A limit shorter than the file is no error: the result is the first 8 bytes.
    EXPECT_EQ(engine::DataFiles::read(logo, 8), whole->substr(0, 8));
    EXPECT_FALSE(engine::DataFiles::read(logo.parent_path())) << "a folder is no data file";
    EXPECT_FALSE(engine::DataFiles::read(logo.parent_path() / "vanished.png"));
}

}  // namespace
