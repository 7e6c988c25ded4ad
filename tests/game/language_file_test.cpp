#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "game/language/language_data.h"
#include "game/language/localization_manager.h"
#include "tests/game/spine_fixture.h"

namespace {

using Dictionary = std::unordered_map<std::string, std::string>;

// `text` in UTF-16, little or big endian, with or without its byte order mark.
std::string utf16(const std::string& ascii, bool littleEndian, bool byteOrderMark) {
    std::string bytes = byteOrderMark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (char c : ascii) {
        // The added zero is the high byte of the code unit: 'L' (0x4C) becomes 4C 00 in little
        // endian and 00 4C in big endian. This holds for ASCII input only.
        bytes += littleEndian ? c : '\0';
        bytes += littleEndian ? '\0' : c;
    }
    return bytes;
}

struct EncodingCase {
    const char* what;
    std::string bytes;
    Dictionary expected;
    const char* logged;  // in the one error line, after the file's name; null: no error
    const char* level;   // what "Level" reads: the file's own text, or the stand-in file's
};

class LanguageFileTest : public SpineTest {
protected:
    // The file "Language/EN" holding `bytes` (none: missing), read as the stored language's.
    void load(const std::optional<std::string>& bytes) {
        std::filesystem::remove(folder_ / "Language/EN.txt");
        if (bytes) std::ofstream(folder_ / "Language/EN.txt", std::ios::binary) << *bytes;
        engine::Log::clearCaptured();
        engine::Resources::setRoot(folder_);
        texts().languageData = game::LanguageData::load("Tables/LanguageData");
        engine::Resources::setRoot(std::string(LOVEDROPS_SOURCE_DIR) + "/data");
        store().setString("Language", "EN");
        texts().Init();
    }
    static game::LocalizationManager& texts() { return *game::LocalizationManager::Instance; }

    void SetUp() override {
        SpineTest::SetUp();
        useGameScenes();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lovedrops-language-XXXXXX").string();
        // mkdtemp writes the real folder name over the X characters in place, which is why the
        // pattern is a writable string.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "Language");
        std::filesystem::create_directories(folder_ / "Tables");
        std::ofstream(folder_ / "Tables/LanguageData.json")
            << R"({"textAssets": ["Language/CN", "Language/CT", "Language/EN", "Language/JP",)"
               R"( "Language/KR"]})";
        for (const char* code : {"CN", "CT", "JP", "KR"})
            std::ofstream(folder_ / "Language" / (std::string(code) + ".txt")) << "Level=" << code;
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        SpineTest::TearDown();
    }

    std::filesystem::path folder_;
};

// A language file must be UTF-8 (a byte order mark is allowed). One saved as UTF-16 or with
// bytes that are no UTF-8 is an error naming the file, not a file of garbled keys.
TEST_F(LanguageFileTest, TextThatIsNoUtf8IsAnErrorNamingTheFile) {
    boot();
    const std::string entries = "Level=Level \nStart=Go";
    const Dictionary both = {{"Level", "Level "}, {"Start", "Go"}};
    const EncodingCase cases[] = {
        {"UTF-8", entries, both, nullptr, "Level "},
        {"UTF-8 with its byte order mark", "\xEF\xBB\xBF" + entries, both, nullptr, "Level "},
        {"UTF-8 in other scripts",
         "游戏介绍=ゲーム説明 게임",
         {{"游戏介绍", "ゲーム説明 게임"}},
         nullptr,
         nullptr},
        {"UTF-16 little endian", utf16(entries, true, true), {}, " is UTF-16", "CN"},
        {"UTF-16 big endian", utf16(entries, false, true), {}, " is UTF-16", "CN"},
        {"UTF-16 little endian without a mark",
         utf16(entries, true, false),
         {},
         " is UTF-16",
         "CN"},
        {"UTF-16 big endian without a mark", utf16(entries, false, false), {}, " is UTF-16", "CN"},
        {"Latin-1",
         "Level=Level\nStart=D\xE9marrer\nBack=Back",
         {{"Level", "Level"}},
         ", line 2: not UTF-8",
         "Level"},
        {"an overlong \"=\"",
         "Level=1\nA\xC0\xBD"
         "B",
         {{"Level", "1"}},
         ", line 2: not UTF-8",
         "1"},
        {"a UTF-16 surrogate", "Level=\xED\xA0\x80", {}, ", line 1: not UTF-8 (byte 7)", "CN"},
        {"cut inside a character", "Level=\xE6\xB8", {}, ", line 1: not UTF-8", "CN"},
        {"a NUL byte",
         std::string("Level=Lev\0el\nStart=Go", 21),
         {},
         ", line 1: a NUL byte",
         "CN"},
    };
    for (const EncodingCase& c : cases) {
        load(c.bytes);
        EXPECT_EQ(texts().dic, c.expected) << c.what;
        EXPECT_EQ(engine::Log::errorCount(), c.logged ? 1u : 0u) << c.what;
        if (c.logged) {
            EXPECT_TRUE(engine::Log::contains("language file Language/EN" + std::string(c.logged)))
                << c.what;
            EXPECT_TRUE(engine::Log::contains("the texts it lacks are the CN ones")) << c.what;
        }
        EXPECT_EQ(texts().GetValue("Level"),
                  c.level ? std::optional<std::string>(c.level) : std::nullopt)
            << c.what;
    }
}

// A missing file is told once, by the reader that misses it; its texts are the stand-in's. A
// sound file lacking a key still answers none for it.
TEST_F(LanguageFileTest, AMissingFileIsToldOnceAndAnotherStandsIn) {
    boot();
    load(std::nullopt);
    EXPECT_EQ(engine::Log::errorCount(), 1u);
    EXPECT_TRUE(engine::Log::contains("text not found: Language/EN"));
    EXPECT_EQ(texts().GetValue("Level"), "CN");

    load("Start=Go");
    EXPECT_EQ(engine::Log::errorCount(), 0u);
    EXPECT_EQ(texts().GetValue("Level"), std::nullopt);
}

}  // namespace
