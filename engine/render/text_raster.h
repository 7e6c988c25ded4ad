#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

struct SDL_Surface;

namespace engine {

// How a text is drawn into pixels: everything but its colour, which the renderer applies when
// it draws the result, so a colour or opacity change never draws the text again.
struct TextStyle {
    int pixelSize = 40;  // em size in pixels
    bool bold = false;
    TextAlign align = TextAlign::Center;  // only its horizontal part matters here
    std::optional<int> wrapWidth;         // pixels; none: lines break at '\n' only
    int outlinePixels = 0;                // width of the outline drawn with it; 0: none
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Where an alignment puts a text across and down its rectangle: 0 at the left or top edge,
// 0.5 in the middle, 1 at the right or bottom edge.
float horizontalAnchor(TextAlign align);
float verticalAnchor(TextAlign align);

// Bounds on one text, whatever its data says: without them a label of 100 KB took 0.9 GB and
// 1.4 s to draw. The longest text the game has is 341 characters (a walkthrough step), its
// largest block 760 x 522 canvas units (the same, in the hint panel), 1520 x 1044 pixels on a
// 4K portrait screen. A text over kMostTextCharacters is laid out from its first ones only.
// Drawn, the lines that would make the block larger than the raster limits are dropped, and
// a block whose first line alone is too large is not drawn, nor a text in a font larger
// than kLargestTextSide.
constexpr size_t kMostTextCharacters = 4096;      // code points: 12 times the longest
constexpr int kLargestTextSide = 8192;            // pixels, across or down
constexpr int64_t kMostTextPixels = 4096 * 4096;  // 64 MB; twice a whole 4K portrait screen

// The lines a text breaks into and the size of the block they make, in pixels, as
// rasterizeText draws it but for the raster limits (width 0 when nothing would show).
struct TextBlock {
    std::vector<std::u32string> lines;
    int width = 0;
    int height = 0;
    // How the text went beyond the bounds above ("102400 characters, ..."); empty within them.
    std::string overLimit;
};
TextBlock layoutText(std::string_view text, const TextStyle& style);

// Draws `text` (UTF-8) in white on transparent pixels, line under line, each line aligned to
// the left, the middle or the right of the widest one. Characters come from the primary
// font face or, where it has no glyph, the first face of the fallback chain that has one
// (see fonts.h). Null when nothing would show: an empty or all-blank text, or no font. A text
// beyond the bounds above is drawn cut, or not at all, with how in `overLimit` when given.
SurfacePtr rasterizeText(std::string_view text, const TextStyle& style,
                         std::string* overLimit = nullptr);

// The outline of a text drawn by rasterizeText: white where a glyph lies within `radius`
// pixels (smoothed at the rim), on a surface `radius` pixels larger on every side. Null for a
// radius under 1 or no pixels.
SurfacePtr outlineOf(const SDL_Surface& glyphs, int radius);

}  // namespace engine
