#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a label's text sits in its box, in canvas units: the font size it is drawn at and the
// size of the block its lines make.
struct TextFit {
    int fontSize = 0;
    Vec2 block;
    std::vector<std::u32string> lines;
    bool fits = false;  // the block lies inside the box
};

// Lays `text` out at `fontSize` in a box of `box` canvas units, wrapped at the box's width
// when `wrap` is on. With `shrink` a text too large for the box tries smaller sizes, down to
// half of `fontSize`, and takes the largest that fits (the smallest when none does).
TextFit fitText(std::string_view text, int fontSize, bool bold, bool wrap, Vec2 box, bool shrink);

}  // namespace engine
