#pragma once

#include "engine/core/math.h"

namespace engine {

// Where the 1080 x 1920 canvas lands in a window of any shape: scaled as large as it fits,
// keeping its proportions, and centred, with black bars on the two sides that are left over.
// Pixels are the output's (drawable) pixels, origin top-left, y down, like canvas units.
struct Letterbox {
    float scale = 1;  // output pixels per canvas unit
    float left = 0;   // the canvas's top-left corner, in output pixels
    float top = 0;

    static Letterbox fit(int pixelWidth, int pixelHeight);

    Vec2 toPixels(Vec2 canvasPoint) const;
    Vec2 toCanvas(Vec2 pixel) const;
    // Whether a canvas point lies on the canvas (edges included) rather than on a bar.
    static bool onCanvas(Vec2 canvasPoint);
    static Vec2 clampToCanvas(Vec2 canvasPoint);
};

}  // namespace engine
