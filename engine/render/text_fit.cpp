#include "engine/render/text_fit.h"

#include <utility>

#include "engine/render/text_raster.h"

namespace engine {
namespace {

TextFit measure(std::string_view text, int fontSize, bool bold, bool wrap, Vec2 box) {
    TextStyle style;
    style.pixelSize = fontSize;  // laid out at one pixel per canvas unit
    style.bold = bold;
    if (wrap) style.wrapWidth = int(box.x);
    TextBlock block = layoutText(text, style);
    const Vec2 size{float(block.width), float(block.height)};
    // A block may stick out of its box by rounding; a pixel over is not an overflow.
    constexpr float kTolerance = 1;
    return {fontSize, size, std::move(block.lines),
            size.x <= box.x + kTolerance && size.y <= box.y + kTolerance};
}

}  // namespace

TextFit fitText(std::string_view text, int fontSize, bool bold, bool wrap, Vec2 box, bool shrink) {
    TextFit fit = measure(text, fontSize, bold, wrap, box);
    if (!shrink || fit.fits) return fit;
    // Steps of 2 canvas units: finer steps change nothing a player would see.
    constexpr int kStep = 2;
    const int smallest = (fontSize + 1) / 2;
    for (int size = fontSize - kStep; size >= smallest; size -= kStep) {
        fit = measure(text, size, bold, wrap, box);
        if (fit.fits) return fit;
    }
    return fit;
}

}  // namespace engine
