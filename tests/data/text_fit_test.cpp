#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/line_breaking.h"
#include "engine/render/text_fit.h"
#include "engine/resources/resources.h"
#include "engine/unicode/utf8.h"
#include "tests/data/data_folder.h"

// The text-fit check: every text object of every scene file, in each of the five languages,
// laid out at its size in its box as the renderer draws it. A text fails when it overflows its
// box, when a line breaks inside a Korean or Latin word, when its last line is a single
// character, or when a button's label takes more than one line (its second line lands on the
// button's rim). The worst cases are printed whether the check passes or not.
namespace {

struct Language {
    const char* code;
    engine::FontFace face;
    int tipTable;  // its entry in the per-language hint tables
};

const std::array<Language, 5> kLanguages{{{"CN", engine::FontFace::SimplifiedChinese, 0},
                                          {"CT", engine::FontFace::TraditionalChinese, 1},
                                          {"EN", engine::FontFace::Latin, 2},
                                          {"JP", engine::FontFace::Japanese, 3},
                                          {"KR", engine::FontFace::Korean, 4}}};

using Texts = std::map<std::string, std::string>;  // key -> text of one language file

Texts readLanguageFile(const std::string& code) {
    Texts texts;
    std::istringstream lines(
        data_folder::readFile(data_folder::root() / "Language" / (code + ".txt")));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const size_t second = line.find('=', equals + 1);
        texts[line.substr(0, equals)] = line.substr(equals + 1, second - equals - 1);
    }
    return texts;
}

// Labels whose text the code fills in: the object path they end with and the language keys
// (a key ending in '*' stands for every key that starts with what comes before) or hint-table
// fields they may show. New chapters' endings and titles are picked up by their key prefix.
struct RuntimeLabel {
    std::string pathEnd;
    std::vector<std::string> keys;
    std::string hintField;  // "tip" or "strategy" of the hint tables, or empty
};

const std::vector<RuntimeLabel> kRuntimeLabels = {
    {"/Card/Title", {"Choice.Chapter*"}, ""},
    {"/Success/EndingTitle", {"Ending.*", "Choice.Chapter*", "Choice.Tutorial"}, ""},
    {"/Failed/EndingTitle", {"Ending.*", "Choice.Chapter*", "Choice.Tutorial"}, ""},
    {"/BigView/Title", {"Ending.*"}, ""},
    {"/BigView/Chapter", {"Choice.Chapter*"}, ""},
    {"/TipView/Card/Clue", {"Clue.*"}, ""},
    {"/TipView/Card/Chapter", {"Choice.Chapter*"}, ""},
    {"/ItemGalleryPanel/Board/Preview/Hint", {"Item.*"}, ""},
    {"/TutorialPanel/bg/Caption",
     {"游戏介绍", "点击特别的物品", "选中道具栏中道具", "将道具拖到场景中的物品中"},
     ""},
    {"/HintPanel/Board/TipBox/Text", {}, "tip"},
    {"/HintPanel/Board/GongBox/Text", {}, "strategy"},
    {"/SaveNotice/panel/label", {"Store.*"}, ""},
};

struct Label {
    std::string where;  // file and object path
    int fontSize = 40;
    bool bold = false;
    bool wrap = true;
    bool shrink = false;
    float padding = 0;
    engine::Vec2 box;       // inside its padding
    std::string key;        // its LocalizationText key, or empty
    std::string literal;    // its own text
    bool onButton = false;  // it, or the object holding it, is a pill button
};

// A button drawn as a pill of the UI kit (Image/UI/button_*), whose face holds one line.
bool isButton(const nlohmann::json& object) {
    bool button = false, pill = false;
    for (const auto& component : object.value("components", nlohmann::json::array())) {
        button |= component.value("type", "") == "Button";
        const auto picture = component.find("picture");
        pill |= picture != component.end() && picture->is_string() &&
                picture->get<std::string>().starts_with("Image/UI/button_");
    }
    return button && pill;
}

void collectLabels(const nlohmann::json& object, const std::string& file, const std::string& parent,
                   std::vector<Label>& labels, bool parentIsButton = false) {
    const std::string path = parent + "/" + object.value("name", std::string("?"));
    Label label;
    label.onButton = parentIsButton || isButton(object);
    bool isText = false;
    for (const auto& component : object.value("components", nlohmann::json::array())) {
        const std::string type = component.value("type", "");
        if (type == "Text") {
            isText = true;
            label.fontSize = component.value("fontSize", 40);
            label.bold = component.value("bold", false);
            label.wrap = component.value("wrap", true);
            label.shrink = component.value("shrinkToFit", false);
            label.padding = component.value("padding", 0.0f);
            label.literal = component.value("text", "");
        } else if (type == "LocalizationText") {
            label.key = component.value("key", "");
        }
    }
    if (isText && object.contains("size"))
        label.box = {object["size"][0].get<float>() - 2 * label.padding,
                     object["size"][1].get<float>() - 2 * label.padding};
    if (isText && label.box.x > 0) {
        label.where = file + ":" + path;
        labels.push_back(label);
    }
    for (const auto& child : object.value("children", nlohmann::json::array()))
        collectLabels(child, file, path, labels, isButton(object));
}

bool isWordLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= 0xC0 && c <= 0x24F) || (c >= 0xAC00 && c <= 0xD7A3) || c == U'\'';
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\n' || c == U'\r' || c == U'\t' || c == 0x3000;
}

struct Finding {
    std::string problem;
    float overflow = 0;  // how many times too large for its box (1: just fits)
    std::string report;
};

// What is wrong with `text` laid out as `label` draws it; empty when it fits well.
std::vector<Finding> check(const Label& label, const std::string& text, const char* language) {
    std::vector<Finding> findings;
    if (text.empty()) return findings;
    const engine::TextFit fit =
        engine::fitText(text, label.fontSize, label.bold, label.wrap, label.box, label.shrink);
    const float overflow = std::max(fit.block.x / label.box.x, fit.block.y / label.box.y);
    const std::u32string whole = engine::decodeUtf8(text, engine::Utf8Form::Lenient);
    const std::vector<std::u32string>& lines = fit.lines;
    std::ostringstream where;
    where << language << " " << label.where << " (" << label.box.x << " x " << label.box.y << ", "
          << fit.fontSize << " px): ";
    std::string drawn;
    for (size_t i = 0; i < lines.size(); ++i)
        drawn += (i ? " / " : "") + engine::encodeUtf8(lines[i]);
    const std::string shown = where.str() + "\"" + drawn + "\"";

    if (!fit.fits) findings.push_back({"overflows", overflow, shown});
    // Where each line ends in the text, to tell a break at a space from one inside a word.
    size_t at = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        while (at < whole.size() && isSpace(whole[at])) ++at;
        at = whole.find(lines[i], at);
        if (at == std::u32string::npos || lines[i].empty()) break;
        at += lines[i].size();
        if (at < whole.size() && !isSpace(whole[at]) && isWordLetter(whole[at - 1]) &&
            isWordLetter(whole[at]))
            findings.push_back({"breaks a word", overflow, shown});
    }
    if (label.onButton && lines.size() > 1)
        findings.push_back({"takes two lines on its button", overflow, shown});
    if (lines.size() > 1) {
        const std::u32string& last = lines.back();
        if (std::count_if(last.begin(), last.end(), [](char32_t c) { return !isSpace(c); }) == 1)
            findings.push_back({"leaves one character on its last line", overflow, shown});
    }
    return findings;
}

class TextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::Resources::setRoot(data_folder::root()); }
    static void TearDownTestSuite() {
        engine::Fonts::setPrimaryFace(engine::FontFace::SimplifiedChinese);
    }
};

TEST_F(TextFit, EveryTextOfEverySceneFitsInEveryLanguage) {
    std::vector<Label> labels;
    for (const auto& file : data_folder::filesWithExtension("scenes", ".json")) {
        const nlohmann::json scene = nlohmann::json::parse(data_folder::readFile(file));
        for (const auto& object : scene.value("objects", nlohmann::json::array()))
            collectLabels(object, data_folder::shortName(file), "", labels);
    }
    ASSERT_FALSE(labels.empty());
    const nlohmann::json hints = nlohmann::json::parse(
        data_folder::readFile(data_folder::root() / "Tables" / "TipDataAll.json"))["tipDataAll"];

    std::vector<Finding> findings;
    std::vector<std::string> shrunk;  // labels drawn smaller than their size to fit
    float worstOverflow = 0;
    std::string worst;
    for (const Language& language : kLanguages) {
        engine::Fonts::setPrimaryFace(language.face);
        const Texts texts = readLanguageFile(language.code);
        for (const Label& label : labels) {
            std::vector<std::string> shown;
            if (!label.key.empty()) {
                const auto found = texts.find(label.key);
                if (found != texts.end()) shown.push_back(found->second);
            } else if (!label.literal.empty()) {
                shown.push_back(label.literal);
            }
            for (const RuntimeLabel& runtime : kRuntimeLabels) {
                if (!label.where.ends_with(runtime.pathEnd)) continue;
                for (const std::string& key : runtime.keys) {
                    const bool prefix = key.ends_with('*');
                    const std::string stem = prefix ? key.substr(0, key.size() - 1) : key;
                    for (const auto& [name, text] : texts)
                        if (prefix ? name.starts_with(stem) : name == stem) shown.push_back(text);
                }
                if (!runtime.hintField.empty())
                    for (const auto& hint : hints[language.tipTable]["tipDatas"])
                        shown.push_back(hint.value(runtime.hintField, ""));
            }
            for (const std::string& text : shown) {
                for (Finding& finding : check(label, text, language.code)) {
                    if (finding.overflow > worstOverflow) {
                        worstOverflow = finding.overflow;
                        worst = finding.report;
                    }
                    findings.push_back(std::move(finding));
                }
                // Fitting ones are ranked too, so the report shows how close the tightest are.
                const engine::TextFit fit = engine::fitText(text, label.fontSize, label.bold,
                                                            label.wrap, label.box, label.shrink);
                if (fit.fontSize < label.fontSize)
                    shrunk.push_back(std::string(language.code) + " " + label.where + " " +
                                     std::to_string(label.fontSize) + " -> " +
                                     std::to_string(fit.fontSize) + " px: \"" + text + "\"");
                const float overflow =
                    std::max(fit.block.x / label.box.x, fit.block.y / label.box.y);
                if (overflow > worstOverflow) {
                    worstOverflow = overflow;
                    worst = std::string(language.code) + " " + label.where + ": \"" + text + "\"";
                }
            }
        }
    }

    std::sort(findings.begin(), findings.end(),
              [](const Finding& a, const Finding& b) { return a.overflow > b.overflow; });
    std::cout << "text fit: " << labels.size() << " text objects x 5 languages, " << findings.size()
              << " problems; the fullest box is " << worstOverflow << " times its size: " << worst
              << "\n";
    constexpr size_t kShown = 20;
    for (size_t i = 0; i < findings.size() && i < kShown; ++i)
        std::cout << "  " << findings[i].problem << " (" << findings[i].overflow
                  << "x): " << findings[i].report << "\n";
    std::cout << "  " << shrunk.size() << " texts shrink to fit:\n";
    for (const std::string& line : shrunk) std::cout << "    " << line << "\n";
    EXPECT_TRUE(findings.empty()) << findings.size() << " texts do not fit; see the list above";
}

// Every ending of the achievement table has its title and its clue in every language file, so
// no result panel, large view or tip view falls back to the Chinese name or the common clue.
TEST(EndingTexts, EveryEndingHasATitleAndAClueInEveryLanguage) {
    const nlohmann::json table = nlohmann::json::parse(data_folder::readFile(
        data_folder::root() / "Tables" / "AchievementAll.json"))["achievement"][0];
    std::vector<std::string> missing;
    for (const Language& language : kLanguages) {
        const Texts texts = readLanguageFile(language.code);
        for (const auto& entry : table["achievementGrounps"]) {
            const std::string name = entry["achievementName"];
            for (const std::string& key : {"Ending." + name, "Clue." + name}) {
                const auto found = texts.find(key);
                if (found == texts.end() || found->second.empty())
                    missing.push_back(std::string(language.code) + " " + key);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
