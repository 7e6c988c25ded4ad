/*
 * Computes the canvas's scale and offset in a window and converts points both ways with them.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

#include "engine/ui/camera.h"

namespace engine {

Letterbox Letterbox::fit(int pixelWidth, int pixelHeight) {
    // A window without area gets scale 1 and no offset, so toCanvas() does not divide by zero.
    if (pixelWidth < 1 || pixelHeight < 1) return {};
    // The smaller ratio lets both sides fit: 1920 x 1080 gives min(1.78, 0.5625) = 0.5625, a
    // canvas 607.5 wide, left 656.25 and top 0.
    const float scale = std::min(pixelWidth / kCanvasWidth, pixelHeight / kCanvasHeight);
    return {scale, (pixelWidth - kCanvasWidth * scale) / 2,
            (pixelHeight - kCanvasHeight * scale) / 2};
}

Vec2 Letterbox::toPixels(Vec2 canvasPoint) const {
    return {left + canvasPoint.x * scale, top + canvasPoint.y * scale};
}

Vec2 Letterbox::toCanvas(Vec2 pixel) const {
    return {(pixel.x - left) / scale, (pixel.y - top) / scale};
}

bool Letterbox::onCanvas(Vec2 canvasPoint) {
    return canvasPoint.x >= 0 && canvasPoint.x <= kCanvasWidth && canvasPoint.y >= 0 &&
           canvasPoint.y <= kCanvasHeight;
}

Vec2 Letterbox::clampToCanvas(Vec2 canvasPoint) {
    return {std::clamp(canvasPoint.x, 0.0f, kCanvasWidth),
            std::clamp(canvasPoint.y, 0.0f, kCanvasHeight)};
}

}  // namespace engine
