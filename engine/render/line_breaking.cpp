#include "engine/render/line_breaking.h"

#include <algorithm>

namespace engine {
namespace {

// Scripts written without spaces between words, where a line may break between characters.
// Korean is written with spaces between words, so Hangul breaks at spaces like Latin.
bool breaksBetweenCharacters(char32_t c) {
    return (c >= 0x2E80 && c <= 0x312F)     // CJK punctuation, kana, bopomofo
           || (c >= 0x3190 && c <= 0x9FFF)  // kanbun, katakana extensions, ideographs
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFF9F)  // full-width forms, half-width katakana
           || c >= 0x20000;                 // rare ideographs
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Closing punctuation, small kana, the long-vowel mark and iteration marks never start a line.
bool noBreakBefore(char32_t c) {
    return std::u32string_view(
               U"，。、！？；：）」』】》〉〕〗〙〟’”,.!?;:)]}…‥ー～〜・%"
               U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
               U"々ゝゞヽヾ")
               .find(c) != std::u32string_view::npos;
}

// Opening punctuation never ends a line.
bool noBreakAfter(char32_t c) {
    return std::u32string_view(U"（「『【《〈〔〖〘〝‘“([{").find(c) != std::u32string_view::npos;
}

std::u32string trimmedRight(std::u32string line) {
    while (!line.empty() && isSpace(line.back())) line.pop_back();
    return line;
}

// The pieces a line may break between, each with the spaces that follow it.
std::vector<std::u32string> breakableUnits(std::u32string_view paragraph) {
    std::vector<std::u32string> units;
    std::u32string current;
    for (char32_t c : paragraph) {
        if (!current.empty() && !isSpace(c)) {
            const char32_t previous = current.back();
            const bool afterSpace = isSpace(previous);
            const bool mayBreak =
                (afterSpace || breaksBetweenCharacters(previous) || breaksBetweenCharacters(c)) &&
                !noBreakBefore(c) && (afterSpace || !noBreakAfter(previous));
            if (mayBreak) {
                units.push_back(std::move(current));
                current.clear();
            }
        }
        current += c;
    }
    if (!current.empty()) units.push_back(std::move(current));
    return units;
}

size_t visibleLength(const std::u32string& line) {
    return std::u32string_view(line).size() -
           std::count_if(line.begin(), line.end(), [](char32_t c) { return isSpace(c); });
}

std::u32string joined(const std::vector<std::u32string>& units) {
    std::u32string line;
    for (const std::u32string& unit : units) line += unit;
    return trimmedRight(std::move(line));
}

void wrapParagraph(std::u32string_view paragraph, float maxWidth, const TextWidth& width,
                   std::vector<std::u32string>& lines) {
    // Rounding in the fonts' measures must not push a text that was laid out to fit over.
    constexpr float kSlack = 0.01f;
    auto fits = [&](const std::vector<std::u32string>& units) {
        return width(joined(units)) <= maxWidth + kSlack;
    };
    std::vector<std::vector<std::u32string>> wrapped(1);
    auto place = [&](std::u32string unit) {
        std::vector<std::u32string>& line = wrapped.back();
        line.push_back(std::move(unit));
        if (line.size() > 1 && !fits(line)) {
            unit = std::move(line.back());
            line.pop_back();
            wrapped.push_back({std::move(unit)});
        }
    };
    for (const std::u32string& unit : breakableUnits(paragraph)) {
        if (fits({unit})) {
            place(unit);
            continue;
        }
        // Wider than a whole line: it starts a line of its own and is cut between characters.
        if (!wrapped.back().empty()) wrapped.emplace_back();
        for (char32_t c : unit) place(std::u32string(1, c));
    }
    // A last line of one character reads as a mistake: it takes the last piece of the line
    // above along when both still fit.
    if (wrapped.size() > 1 && visibleLength(joined(wrapped.back())) == 1) {
        std::vector<std::u32string>& above = wrapped[wrapped.size() - 2];
        if (above.size() > 1) {
            std::vector<std::u32string> last = wrapped.back();
            last.insert(last.begin(), above.back());
            if (fits(last)) {
                above.pop_back();
                wrapped.back() = std::move(last);
            }
        }
    }
    for (const auto& line : wrapped) lines.push_back(joined(line));
}

}  // namespace

std::vector<std::u32string> breakLines(std::u32string_view text, std::optional<float> maxWidth,
                                       const TextWidth& width) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(U'\n', start);
        std::u32string paragraph(text.substr(start, end == text.npos ? text.npos : end - start));
        std::erase(paragraph, U'\r');
        if (maxWidth)
            wrapParagraph(paragraph, *maxWidth, width, lines);
        else
            lines.push_back(trimmedRight(std::move(paragraph)));
        if (end == text.npos) return lines;
        start = end + 1;
    }
}

}  // namespace engine
