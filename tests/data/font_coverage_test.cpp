#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "tests/data/data_folder.h"

// A glyph missing from a font subset draws as nothing, silently; these tests hold every text
// the game ships to the face that draws it: a language file to its language's face, tables and
// scene files to the SC face. When one fails, rerun tools/art/make_fonts.py.
namespace {

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

const std::map<std::string, std::string> kFaceOfLanguage = {
    {"CN", "SC"}, {"CT", "TC"}, {"EN", "SC"}, {"JP", "JP"}, {"KR", "KR"}};

// Decodes UTF-8; a malformed byte becomes U+FFFD, which no face provides, so it is reported.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Line breaks, tabs and other control characters are layout, not glyphs.
bool needsGlyph(char32_t point) {
    return point >= 0x20 && !(point >= 0x7F && point < 0xA0);
}

class FontCoverage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static FontPtr openFace(const std::string& face) {
        const auto path = data_folder::root() / "fonts" / ("LoveDrops-" + face + ".otf");
        return FontPtr(TTF_OpenFont(path.string().c_str(), 32), &TTF_CloseFont);
    }

    // Characters of `text` the font lacks, as "U+XXXX 'c'" entries.
    static std::set<std::string> missingGlyphs(TTF_Font* font, std::string_view text) {
        std::set<std::string> missing;
        for (char32_t point : codePoints(text)) {
            if (!needsGlyph(point) || TTF_GlyphIsProvided32(font, point)) continue;
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
            missing.insert(name);
        }
        return missing;
    }
};

TEST_F(FontCoverage, EveryFaceOpensAndDrawsItsOwnScript) {
    const std::map<std::string, std::string> samples = {
        {"SC", "爱情雨滴，下一关！Love Drops 123"},
        {"TC", "愛情雨滴，下一關！Love Drops 123"},
        {"JP", "恋のしずく、次へ！ラブ Love 123"},
        {"KR", "사랑의 물방울, 다음! Love 123"},
    };
    for (const auto& [face, sample] : samples) {
        auto font = openFace(face);
        ASSERT_TRUE(font) << face << ": " << TTF_GetError();
        EXPECT_TRUE(missingGlyphs(font.get(), sample).empty()) << face;
    }
}

// English is drawn in the Latin face (Noto Sans): its "…" and "." sit on the baseline, where
// the CJK faces centre "…" in the em square ("Loading···").
TEST_F(FontCoverage, TheLatinFaceSetsEllipsesOnTheBaseline) {
    const auto path = data_folder::root() / "fonts" / "NotoSans-Regular.ttf";
    FontPtr latin(TTF_OpenFont(path.string().c_str(), 100), &TTF_CloseFont);
    FontPtr chinese(
        TTF_OpenFont((data_folder::root() / "fonts" / "LoveDrops-SC.otf").string().c_str(), 100),
        &TTF_CloseFont);
    ASSERT_TRUE(latin && chinese) << TTF_GetError();
    EXPECT_TRUE(missingGlyphs(latin.get(), "Love Drops 123 … · — “é”").empty());
    auto lowestInk = [](TTF_Font* font) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(font, U'…', &minX, &maxX, &minY, &maxY, &advance);
        return minY;  // pixels above the baseline
    };
    EXPECT_LE(lowestInk(latin.get()), 2);
    EXPECT_GT(lowestInk(chinese.get()), 20) << "the CJK face centres it";
}

TEST_F(FontCoverage, ASubsetReallyLacksWhatItWasNotCutFor) {
    // Proves the check can fail: a rare hangul syllable that no text of ours uses is not in
    // the SC face (the tables' Korean hints bring the common syllables into it).
    auto font = openFace("SC");
    ASSERT_TRUE(font);
    EXPECT_FALSE(missingGlyphs(font.get(), "뷁").empty());
}

TEST_F(FontCoverage, EveryLanguageFileIsCoveredByItsFace) {
    for (const auto& [language, face] : kFaceOfLanguage) {
        const auto path = data_folder::root() / "Language" / (language + ".txt");
        if (!std::filesystem::exists(path)) continue;  // language files arrive with the screens
        auto font = openFace(face);
        ASSERT_TRUE(font) << face;
        std::istringstream lines(data_folder::readFile(path));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const auto equals = line.find('=');
            if (equals == std::string::npos) continue;
            const auto missing =
                missingGlyphs(font.get(), std::string_view(line).substr(equals + 1));
            for (const auto& glyph : missing) {
                ADD_FAILURE() << language << ".txt line " << number << ": " << glyph
                              << " not in LoveDrops-" << face
                              << ".otf (rerun tools/art/make_fonts.py)";
            }
        }
    }
}

TEST_F(FontCoverage, EveryTextInTablesAndScenesIsCoveredByTheScFace) {
    auto font = openFace("SC");
    ASSERT_TRUE(font);
    for (const auto& path : data_folder::filesWithExtension("", ".json")) {
        const auto document = nlohmann::json::parse(data_folder::readFile(path), nullptr, false);
        ASSERT_FALSE(document.is_discarded())
            << data_folder::shortName(path) << " is not valid JSON";
        data_folder::forEachString(document, [&](const std::string& text) {
            for (const auto& glyph : missingGlyphs(font.get(), text)) {
                ADD_FAILURE() << data_folder::shortName(path) << ": \"" << text << "\" needs "
                              << glyph << " (rerun tools/art/make_fonts.py)";
            }
        });
    }
}

}  // namespace
