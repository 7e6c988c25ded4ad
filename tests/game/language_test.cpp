/*
 * Checks how one of five language tables is chosen and how the text of a language file becomes a
 * dictionary. The tests swap the tables that the two managers hold in memory, set the stored or
 * the system language, and make the managers choose again. Init fills the dictionary behind
 * GetValue, while LoadLanguage chooses the hint table behind GetTip and GetGong, so a test of both
 * has to call both after a change. Tests boot before they touch either manager.
 */
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/language/language_data.h"
#include "game/language/localization_manager.h"
#include "tests/game/spine_fixture.h"

namespace {

using Dictionary = std::unordered_map<std::string, std::string>;

class LanguageTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        useGameScenes();
    }

    // Both accessors dereference the static Instance without a check, so call them only once the
    // managers exist.
    static game::LocalizationManager& texts() { return *game::LocalizationManager::Instance; }
    static game::GameManager& gameManager() { return *game::GameManager::Instance; }

    // Every language file and hint table replaced by one naming its own code.
    static void useMarkerTables() {
        // Both lists are refilled in the order CN, CT, EN, JP, KR, because a language is found by
        // its position in the list.
        texts().languageData.textAssets.clear();
        gameManager().tipDataAll.tipDataAll.clear();
        for (const char* code : {"CN", "CT", "EN", "JP", "KR"}) {
            // The hint of level 1 is the bare code and its walkthrough carries a prefix, so an
            // answer shows both which table and which field it came from.
            texts().languageData.textAssets.push_back(std::string("Level=") + code);
            gameManager().tipDataAll.tipDataAll.push_back(
                {{{1, 1, code, std::string("walkthrough ") + code, "", nullptr}}});
        }
    }

    // Loads `text` as the language file of the stored language "EN".
    static void loadLanguageFile(const std::string& text) {
        store().setString("Language", "EN");
        // EN is the third of five tables, so its text goes to index 2 and the other slots are only
        // there to keep that position right.
        texts().languageData.textAssets.assign(5, "");
        texts().languageData.textAssets[2] = text;
        engine::Log::clearCaptured();
        texts().Init();
    }
};

struct ChoiceCase {
    std::optional<std::string> stored;  // "Language" in the store
    std::string system;                 // the system language
    std::string expected;               // the code of the table chosen
};

TEST_F(LanguageTest, StoredLanguageWinsElseTheSystemLanguageChoosesTheTable) {
    boot();
    useMarkerTables();
    // A system language without a table, such as "fr", falls back to EN. Plain "zh" counts as
    // simplified and gives CN; only "zh-Hant" gives CT.
    const ChoiceCase cases[] = {
        {std::nullopt, "ja", "JP"}, {std::nullopt, "fr", "EN"},
        {"CT", "ko", "CT"},         {std::nullopt, "zh-Hans", "CN"},
        {std::nullopt, "zh", "CN"}, {std::nullopt, "zh-Hant", "CT"},
        {std::nullopt, "ko", "KR"}, {std::nullopt, "en", "EN"},
        {"CN", "fr", "CN"},         {"EN", "ja", "EN"},
        {"JP", "en", "JP"},         {"KR", "en", "KR"},
    };
    for (const ChoiceCase& c : cases) {
        // The store is shared by all cases, so the key must be deleted when nothing is stored.
        // Otherwise "zh-Hans" would still find the CT left by the case before it.
        if (c.stored)
            store().setString("Language", *c.stored);
        else
            store().deleteKey("Language");
        engine::System::setLanguageOverride(c.system);
        gameManager().LoadLanguage();
        texts().Init();
        const std::string label = c.stored.value_or("none") + " on " + c.system;
        EXPECT_EQ(texts().GetValue("Level"), c.expected) << label;
        EXPECT_EQ(gameManager().GetTip(1), c.expected) << label;
        EXPECT_EQ(gameManager().GetGong(1), "walkthrough " + c.expected) << label;
        EXPECT_EQ(store().hasKey("Language"), c.stored.has_value())
            << label << ": the system language is never stored";
    }
}

TEST_F(LanguageTest, UnknownStoredCodeKeepsTheTablesChosenBefore) {
    boot();
    useMarkerTables();
    store().setString("Language", "KR");
    gameManager().LoadLanguage();
    texts().Init();
    // KR was chosen first so that keeping it can be told apart from a fall back to EN, which is
    // what an unknown system language gets.
    store().setString("Language", "FR");
    gameManager().LoadLanguage();
    texts().Init();
    EXPECT_EQ(texts().GetValue("Level"), "KR");
    EXPECT_EQ(gameManager().GetTip(1), "KR");
}

TEST_F(LanguageTest, HintLookupsAnswerTheFirstRecordOfTheLevelOrNone) {
    boot();
    store().setString("Language", "EN");
    // The second number of a record is its level. With EN stored only the third table is read, so
    // level 3 answers "english" and not the "first" of the CN table.
    gameManager().tipDataAll.tipDataAll = {
        {{{1, 3, "first", "way 1", "", nullptr}, {2, 3, "second", "way 2", "", nullptr}}},
        {{}},
        {{{3, 3, "english", "english way", "", nullptr}}},
        {{}},
        {{}}};
    gameManager().LoadLanguage();
    EXPECT_EQ(gameManager().GetTip(3), "english");
    // Level 4 has no record in the chosen table. The texts then come back as nullopt and the
    // sprite as a null pointer, so callers have to check.
    EXPECT_EQ(gameManager().GetTip(4), std::nullopt);
    EXPECT_EQ(gameManager().GetGong(4), std::nullopt);
    EXPECT_EQ(gameManager().GetSprite(4), nullptr);
}

struct FileCase {
    const char* what;
    std::string text;
    Dictionary expected;
    bool error;
};

TEST_F(LanguageTest, LanguageFileLinesSplitAtTheFirstTwoEqualsSigns) {
    boot();
    // A bad line ends the reading: entries before it are kept and later ones are lost, so
    // "a=1\na=2\nc=3" yields only a=1. A line break at the very end leaves an empty last line,
    // which has no equals sign and therefore counts as an error too.
    const FileCase cases[] = {
        {"trailing space kept",
         "Level=Level \nStart=Go",
         {{"Level", "Level "}, {"Start", "Go"}},
         false},
        {"text after a second = dropped", "a=b=c", {{"a", "b"}}, false},
        {"carriage return stays", "a=1\r\nb=2", {{"a", "1\r"}, {"b", "2"}}, false},
        {"empty value", "a=", {{"a", ""}}, false},
        {"line without = stops there", "a=1\nbroken\nc=3", {{"a", "1"}}, true},
        {"duplicate key stops there", "a=1\na=2\nc=3", {{"a", "1"}}, true},
        {"line break after the last entry", "a=1\n", {{"a", "1"}}, true},
    };
    for (const FileCase& c : cases) {
        loadLanguageFile(c.text);
        EXPECT_EQ(texts().dic, c.expected) << c.what;
        EXPECT_EQ(engine::Log::errorCount(), c.error ? 1u : 0u) << c.what;
    }
}

TEST_F(LanguageTest, ReloadForgetsTheEntriesOfTheLanguageBefore) {
    boot();
    loadLanguageFile("old=1");
    loadLanguageFile("new=2");
    EXPECT_EQ(texts().GetValue("old"), std::nullopt);
    EXPECT_EQ(texts().GetValue("new"), "2");
}

TEST_F(LanguageTest, ShippedLanguageFilesLoadCleanlyWithTheSameKeys) {
    // Loaded into a separate copy, only to make sure that there is one file for each of the five
    // codes looped over below.
    const game::LanguageData files = game::LanguageData::load("Tables/LanguageData");
    ASSERT_EQ(files.textAssets.size(), 5u);
    boot();
    // Takes the keys of CN, the first code in the loop, and serves as the reference for the four
    // that follow.
    std::optional<std::set<std::string>> keysOfFirst;
    for (const char* code : {"CN", "CT", "EN", "JP", "KR"}) {
        store().setString("Language", code);
        engine::Log::clearCaptured();
        texts().Init();
        EXPECT_EQ(engine::Log::errorCount(), 0u) << code;
        std::set<std::string> keys;
        for (const auto& [key, value] : texts().dic) {
            keys.insert(key);
            EXPECT_FALSE(value.empty()) << code << " " << key;
            // The parser keeps a carriage return as part of the value and logs nothing, so a file
            // with Windows line ends would only be noticed here.
            EXPECT_EQ(value.find('\r'), std::string::npos) << code << " " << key;
        }
        // The comparison of key sets would still pass if all five files lacked the same key, so
        // these are asked for by name.
        for (const char* needed : {"Level", "游戏介绍", "点击特别的物品", "选中道具栏中道具",
                                   "将道具拖到场景中的物品中"})
            EXPECT_TRUE(keys.count(needed)) << code << " lacks " << needed;
        if (!keysOfFirst) keysOfFirst = keys;
        EXPECT_EQ(keys, *keysOfFirst) << code << " has other keys than CN";
    }
}

TEST_F(LanguageTest, FreshInstallOnATraditionalChineseSystemReadsCt) {
    // Set before boot because the choice made during startup is what counts here; the test never
    // calls Init itself.
    engine::System::setLanguageOverride("zh-Hant");
    boot();
    EXPECT_EQ(texts().GetValue("Level"), "關卡 ");
    EXPECT_FALSE(store().hasKey("Language"));
}

TEST_F(LanguageTest, LabelsTakeTheirTextWhenCreatedAndAbsentKeysLeaveThemEmpty) {
    boot();
    // The label starts with a placeholder text, so an empty label at the end proves that the
    // missing key cleared it.
    auto label = [](const std::string& name, const std::string& key) {
        return Json{{"name", name},
                    {"components",
                     {{{"type", "Text"}, {"text", "placeholder"}},
                      {{"type", "LocalizationText"}, {"key", key}}}}};
    };
    scenes["Labels"] = {{"objects", {label("start", "Start"), label("missing", "NoSuchKey")}}};
    load("Labels");
    EXPECT_EQ(world().find("start")->getComponent<engine::Text>()->text, "Start");
    EXPECT_EQ(world().find("missing")->getComponent<engine::Text>()->text, "");
}

}  // namespace
