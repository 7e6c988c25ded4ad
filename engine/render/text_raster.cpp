#include "engine/render/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/line_breaking.h"
#include "engine/unicode/utf8.h"

namespace engine {
namespace {

// A stretch of one line drawn with one font.
struct Run {
    TTF_Font* font;
    std::string utf8;
    int width;
};

// Splits lines into runs by the face that draws each character; fonts are opened only when a
// character needs them.
class LineShaper {
public:
    explicit LineShaper(const TextStyle& style) : style_(style) {}

    // The primary face sets the line height and baseline (any face that opens, without it).
    TTF_Font* layoutFont() {
        if (TTF_Font* primary = font(Fonts::primaryFace())) return primary;
        for (FontFace face : Fonts::fallbackChain(U' '))
            if (TTF_Font* f = font(face)) return f;
        return nullptr;
    }

    std::vector<Run> runs(std::u32string_view line) {
        std::vector<Run> runs;
        std::u32string pending;
        TTF_Font* pendingFont = nullptr;
        auto finish = [&] {
            if (pending.empty()) return;
            std::string utf8 = encodeUtf8(pending);
            int width = 0;
            TTF_SizeUTF8(pendingFont, utf8.c_str(), &width, nullptr);
            runs.push_back({pendingFont, std::move(utf8), width});
            pending.clear();
        };
        for (char32_t c : line) {
            TTF_Font* f = fontFor(c, pendingFont);
            if (f != pendingFont) {
                finish();
                pendingFont = f;
            }
            pending += c;
        }
        finish();
        return runs;
    }

    float width(std::u32string_view line) {
        int total = 0;
        for (const Run& run : runs(line)) total += run.width;
        return float(total);
    }

private:
    TTF_Font* font(FontFace face) {
        const size_t i = size_t(face);
        if (!opened_[i]) {
            fonts_[i] = Fonts::font(face, style_.pixelSize, style_.bold);
            opened_[i] = true;
        }
        return fonts_[i];
    }

    // Spaces and control characters stay in the run they are in, so they never split one.
    TTF_Font* fontFor(char32_t c, TTF_Font* current) {
        if (current && (c <= U' ' || c == 0x3000)) return current;
        for (FontFace face : Fonts::fallbackChain(c))
            if (Fonts::provides(face, c)) return font(face);
        return layoutFont();  // no face has it: the primary draws its missing-glyph box
    }

    TextStyle style_;
    std::array<TTF_Font*, kFontFaceCount> fonts_{};  // by FontFace
    std::array<bool, kFontFaceCount> opened_{};
};

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

float horizontalAnchor(TextAlign align) {
    switch (align) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            return 0;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            return 1;
        default:
            return 0.5f;
    }
}

float verticalAnchor(TextAlign align) {
    switch (align) {
        case TextAlign::TopLeft:
        case TextAlign::Top:
        case TextAlign::TopRight:
            return 0;
        case TextAlign::BottomLeft:
        case TextAlign::Bottom:
        case TextAlign::BottomRight:
            return 1;
        default:
            return 0.5f;
    }
}

namespace {

// Drawn texts are read in the lenient form: a byte that starts no character at all is drawn as
// one replacement character.
size_t countCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += utf8CharacterLength(text, at, Utf8Form::Lenient))
        ++count;
    return count;
}

// The byte where the character after the first `count` starts (the text's size if none does).
size_t startOfCharacter(std::string_view text, size_t count) {
    size_t at = 0;
    for (; at < text.size() && count > 0; --count)
        at += utf8CharacterLength(text, at, Utf8Form::Lenient);
    return at;
}

struct ShapedBlock {
    TextBlock block;
    std::vector<std::vector<Run>> lineRuns;
    std::vector<int> lineWidths;
    TTF_Font* layoutFont = nullptr;
};

// The text's lines and runs; with `rasterBounds` only the lines a raster within the bounds
// holds (a layout measures the whole text, so a text too large for its box does not fit).
ShapedBlock shape(std::string_view text, const TextStyle& style, LineShaper& shaper,
                  bool rasterBounds) {
    ShapedBlock shaped;
    // A font larger than the largest raster has no line that fits: not even opened.
    if (style.pixelSize > kLargestTextSide) {
        shaped.block.overLimit = "its font of " + std::to_string(style.pixelSize) +
                                 " pixels is over " + std::to_string(kLargestTextSide) +
                                 ": not drawn";
        return shaped;
    }
    shaped.layoutFont = shaper.layoutFont();
    if (shaped.layoutFont == nullptr) return shaped;

    TextBlock& block = shaped.block;
    // Only the characters drawn are decoded: a text of 50 MB would take 200 MB decoded.
    const size_t characterCount = countCharacters(text);
    if (characterCount > kMostTextCharacters) {
        block.overLimit = std::to_string(characterCount) + " characters, more than " +
                          std::to_string(kMostTextCharacters) + ": drawn from its first ones";
        text = text.substr(0, startOfCharacter(text, kMostTextCharacters));
    }
    std::u32string characters = decodeUtf8(text, Utf8Form::Lenient);
    std::optional<float> maxWidth;
    if (style.wrapWidth) maxWidth = float(*style.wrapWidth);
    std::vector<std::u32string> lines =
        breakLines(characters, maxWidth, [&](std::u32string_view s) { return shaper.width(s); });

    const int lineSkip = TTF_FontLineSkip(shaped.layoutFont);
    const int lineHeight = TTF_FontHeight(shaped.layoutFont);
    for (std::u32string& line : lines) {
        std::vector<Run> runs = shaper.runs(line);
        int width = 0;
        for (const Run& run : runs) width += run.width;
        const int blockWidth = std::max(block.width, width);
        const int blockHeight = lineSkip * int(block.lines.size()) + lineHeight;
        if (rasterBounds && (blockWidth > kLargestTextSide || blockHeight > kLargestTextSide ||
                             int64_t(blockWidth) * blockHeight > kMostTextPixels)) {
            if (!block.overLimit.empty()) block.overLimit += "; ";
            block.overLimit +=
                "its block would be over " + std::to_string(kLargestTextSide) +
                " pixels a side or " + std::to_string(kMostTextPixels) + " in all: " +
                (block.lines.empty()
                     ? std::string("not drawn")
                     : "drawn to its first " + std::to_string(block.lines.size()) + " lines");
            break;
        }
        block.lines.push_back(std::move(line));
        shaped.lineRuns.push_back(std::move(runs));
        shaped.lineWidths.push_back(width);
        block.width = blockWidth;
        block.height = blockHeight;
    }
    return shaped;
}

}  // namespace

TextBlock layoutText(std::string_view text, const TextStyle& style) {
    LineShaper shaper(style);
    return shape(text, style, shaper, false).block;
}

SurfacePtr rasterizeText(std::string_view text, const TextStyle& style, std::string* overLimit) {
    LineShaper shaper(style);
    const ShapedBlock shaped = shape(text, style, shaper, true);
    const TextBlock& block = shaped.block;
    if (overLimit) *overLimit = block.overLimit;
    if (shaped.layoutFont == nullptr || block.width == 0) return nullptr;

    const int lineSkip = TTF_FontLineSkip(shaped.layoutFont);
    const int baseline = TTF_FontAscent(shaped.layoutFont);
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // Transparent white: blending white glyphs onto it keeps their edges white, not grey.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));

    const float anchor = horizontalAnchor(style.align);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        int x = int((block.width - shaped.lineWidths[i]) * anchor);
        const int top = int(i) * lineSkip;
        for (const Run& run : shaped.lineRuns[i]) {
            SurfacePtr glyphs(
                TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), {255, 255, 255, 255}));
            if (glyphs) {
                SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                SDL_Rect at{x, top + baseline - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs.get(), nullptr, surface.get(), &at);
            }
            x += run.width;
        }
    }
    return surface;
}

}  // namespace engine

namespace engine {

SurfacePtr outlineOf(const SDL_Surface& glyphs, int radius) {
    if (radius < 1 || glyphs.w <= 0 || glyphs.h <= 0) return nullptr;
    SurfacePtr rim(SDL_CreateRGBSurfaceWithFormat(0, glyphs.w + 2 * radius, glyphs.h + 2 * radius,
                                                  32, SDL_PIXELFORMAT_ARGB8888));
    if (!rim || glyphs.format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(glyphs.pixels) + y * glyphs.pitch;
        return uint8_t(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    // Each output pixel takes the most opaque glyph pixel within the disc around it: row by row
    // of the disc, the widest reach across at that height.
    std::vector<int> reach(2 * radius + 1);
    for (int dy = -radius; dy <= radius; ++dy)
        reach[dy + radius] = int(std::lround(std::sqrt(float(radius * radius - dy * dy))));
    for (int y = 0; y < rim->h; ++y) {
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rim->pixels) + y * rim->pitch);
        for (int x = 0; x < rim->w; ++x) {
            uint8_t most = 0;
            for (int dy = -radius; dy <= radius && most < 255; ++dy) {
                const int sy = y - radius + dy;
                if (sy < 0 || sy >= glyphs.h) continue;
                const int across = reach[dy + radius];
                const int first = std::max(0, x - radius - across);
                const int last = std::min(glyphs.w - 1, x - radius + across);
                for (int sx = first; sx <= last; ++sx) most = std::max(most, alphaAt(sx, sy));
            }
            out[x] = (uint32_t(most) << 24) | 0xFFFFFFu;
        }
    }
    return rim;
}

}  // namespace engine
