#include "engine/render/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/line_breaking.h"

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
    std::array<TTF_Font*, 4> fonts_{};  // by FontFace
    std::array<bool, 4> opened_{};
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

struct ShapedBlock {
    TextBlock block;
    std::vector<std::vector<Run>> lineRuns;
    std::vector<int> lineWidths;
    TTF_Font* layoutFont = nullptr;
};

ShapedBlock shape(std::string_view text, const TextStyle& style, LineShaper& shaper) {
    ShapedBlock shaped;
    shaped.layoutFont = shaper.layoutFont();
    if (shaped.layoutFont == nullptr) return shaped;

    std::optional<float> maxWidth;
    if (style.wrapWidth) maxWidth = float(*style.wrapWidth);
    TextBlock& block = shaped.block;
    block.lines = breakLines(decodeUtf8(text), maxWidth,
                             [&](std::u32string_view s) { return shaper.width(s); });
    for (const std::u32string& line : block.lines) {
        shaped.lineRuns.push_back(shaper.runs(line));
        int width = 0;
        for (const Run& run : shaped.lineRuns.back()) width += run.width;
        shaped.lineWidths.push_back(width);
        block.width = std::max(block.width, width);
    }
    block.height = TTF_FontLineSkip(shaped.layoutFont) * int(block.lines.size() - 1) +
                   TTF_FontHeight(shaped.layoutFont);
    return shaped;
}

}  // namespace

TextBlock layoutText(std::string_view text, const TextStyle& style) {
    LineShaper shaper(style);
    return shape(text, style, shaper).block;
}

SurfacePtr rasterizeText(std::string_view text, const TextStyle& style) {
    LineShaper shaper(style);
    const ShapedBlock shaped = shape(text, style, shaper);
    const TextBlock& block = shaped.block;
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
