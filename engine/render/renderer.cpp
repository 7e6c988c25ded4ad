/*
 * Walks the world's object tree once per frame and turns each shown image or text into a
 * four-cornered quad in output pixels. Transform and tint are passed down the recursion by value
 * of each level, so siblings never affect one another. Images and texts get their textures from
 * the texture cache, compute their corners through View, and meet in drawQuad, which picks between
 * the software quad path and SDL's triangles. When decoding runs on workers, an earlier walk over
 * the same tree requests the pictures before the drawing walk needs them. The two caches are told
 * that the frame has ended only after the drawing walk.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/software_geometry.h"
#include "engine/render/text_fit.h"
#include "engine/ui/camera.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tint.h"

namespace engine {

struct Renderer::View {
    // Held by reference, so a View must not outlive the draw that built it.
    const Camera& camera;
    Letterbox letterbox;

    // Local points lie in the object's own plane at z = 0. The object's transform comes first,
    // then the camera gives canvas coordinates, and the letterbox turns those into output pixels.
    Vec2 toPixels(const Affine& toWorld, Vec2 local) const {
        return letterbox.toPixels(camera.worldToScreen(toWorld.apply({local.x, local.y, 0})));
    }
};

namespace {

// An object's rectangle in its own units; y points up, so `top` > `bottom`.
struct LocalRect {
    float left, right, bottom, top;
};

// The pivot is a fraction of the size and becomes the local origin: size 200 x 100 with pivot
// (0.5, 0) gives left -100, right 100, bottom 0, top 100.
LocalRect rectOf(const GameObject& object) {
    const Vec2 size = object.size();
    const Vec2 pivot = object.pivot();
    return {-pivot.x * size.x, (1 - pivot.x) * size.x, -pivot.y * size.y, (1 - pivot.y) * size.y};
}

// Keeps the picture's proportions by taking the smaller of the two scales and centring the result.
// A 50 x 50 picture in a 200 x 100 rectangle gets scale 2 and a margin of 50 at left and right. An
// empty picture or rectangle returns the rectangle unchanged, which also avoids dividing by zero.
LocalRect fitInside(const LocalRect& rect, float pictureWidth, float pictureHeight) {
    const float width = rect.right - rect.left;
    const float height = rect.top - rect.bottom;
    if (pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0) return rect;
    const float scale = std::min(width / pictureWidth, height / pictureHeight);
    const float marginX = (width - pictureWidth * scale) / 2;
    const float marginY = (height - pictureHeight * scale) / 2;
    return {rect.left + marginX, rect.right - marginX, rect.bottom + marginY, rect.top - marginY};
}

// Clamps before scaling, since a channel outside 0..1 would otherwise wrap in the byte. Rounds to
// nearest, so 0.5 becomes 128.
uint8_t toByte(float channel) {
    return uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Object scales are rounded to quarter octaves between 1/8 and 8 for drawing text.
float textScaleStep(float scale) {
    // Written as a negation so that NaN is caught along with zero and negatives, none of which has
    // a usable logarithm.
    if (!(scale > 0)) return 0.125f;
    // A scale of 1.1 has a log2 of about 0.14, or 0.55 quarter steps, which rounds to one step and
    // gives about 1.19; 1.05 rounds to no step and gives 1.
    return std::clamp(std::exp2(std::round(std::log2(scale) * 4) / 4), 0.125f, 8.0f);
}

// An unrotated, unstretched text lands on whole pixels so it stays sharp.
void snapToPixels(std::array<Vec2, 4>& corners, int width, int height) {
    constexpr float kTolerance = 0.01f;
    const Vec2 topLeft = corners[0];
    // `width` and `height` are the texture's own pixels, so this holds only when the quad already
    // shows the texture one to one. Rotated, mirrored or rescaled text fails the test and keeps
    // its exact corners, which lets it move smoothly.
    const bool upright = std::fabs(corners[1].y - topLeft.y) < kTolerance &&
                         std::fabs(corners[3].x - topLeft.x) < kTolerance &&
                         std::fabs(corners[1].x - topLeft.x - width) < kTolerance &&
                         std::fabs(corners[3].y - topLeft.y - height) < kTolerance;
    if (!upright) return;
    const Vec2 snapped{std::round(topLeft.x), std::round(topLeft.y)};
    const float w = float(width);
    const float h = float(height);
    corners = {snapped, snapped + Vec2{w, 0}, snapped + Vec2{w, h}, snapped + Vec2{0, h}};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target)
    : target_(target), software_(false), textures_(target), softwareQuads_(target) {
    SDL_RendererInfo info;
    // Stays false when SDL cannot describe the renderer, and drawing then goes through
    // SDL_RenderGeometry.
    software_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Renderer::draw(const World& world, const Letterbox& letterbox) {
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);

    const Vec2 canvasTopLeft = letterbox.toPixels({0, 0});
    const Vec2 canvasBottomRight = letterbox.toPixels({kCanvasWidth, kCanvasHeight});
    const SDL_Rect canvas{int(std::lround(canvasTopLeft.x)), int(std::lround(canvasTopLeft.y)),
                          int(std::lround(canvasBottomRight.x - canvasTopLeft.x)),
                          int(std::lround(canvasBottomRight.y - canvasTopLeft.y))};
    // Objects may reach past the canvas; the clip keeps them off the bars.
    SDL_RenderSetClipRect(target_, &canvas);

    static const Camera defaultCamera;
    const Camera* camera = Camera::main();
    const View view{camera ? *camera : defaultCamera, letterbox};
    // Requests for the whole tree go out before the first object is drawn, so workers can decode
    // later pictures while earlier ones are being drawn.
    if (textures_.decodesOnWorkers())
        world.forEachRoot([&](GameObject& root) { requestDecodes(root, 1); });
    world.forEachRoot([&](GameObject& root) { drawObject(root, Affine{}, Color{}, view); });

    SDL_RenderSetClipRect(target_, nullptr);
    textures_.endFrame();
    softwareQuads_.endFrame();
}

namespace {

// The opacity `object` draws with, zero when it does not show (nor its children).
float shownAlpha(const GameObject& object, float parentAlpha) {
    if (!object.activeSelf() || object.isDestroyed()) return 0;
    float alpha = parentAlpha;
    // The clamp means a group can only lower the opacity it inherits: 0.5 inside 0.5 gives 0.25,
    // while a group alpha of 2 counts as 1.
    if (const Group* group = object.getComponent<Group>(); group && group->enabled())
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    return alpha > 0 ? alpha : 0;
}

}  // namespace

// Follows the visibility rules of drawObject but leaves Tinters out, so a picture that a Tinter
// makes fully transparent is still requested although drawImage then skips it.
void Renderer::requestDecodes(const GameObject& object, float parentAlpha) {
    const float alpha = shownAlpha(object, parentAlpha);
    if (!(alpha > 0)) return;
    for (const auto& component : object.components()) {
        if (!component->isAlive() || !component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get());
            image && image->picture && image->color.a * alpha > 0)
            textures_.requestDecode(image->picture);
    }
    for (const auto& child : object.children()) requestDecodes(*child, alpha);
}

void Renderer::drawObject(const GameObject& object, const Affine& parentToWorld,
                          const Color& parentTint, const View& view) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    Color tint = parentTint;
    if (const Group* group = object.getComponent<Group>(); group && group->enabled())
        tint.a *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (!(tint.a > 0)) return;  // nothing below a see-through group shows
    // All tinters are gathered before anything is drawn, so they colour the object's own image and
    // text whatever the component order, and its children too.
    for (const auto& component : object.components())
        if (const auto* tinter = dynamic_cast<const Tinter*>(component.get());
            tinter && component->isAlive() && component->enabled())
            tint = tint * tinter->tint();

    const Affine toWorld = parentToWorld * object.localToParent();
    for (const auto& component : object.components()) {
        if (!component->isAlive() || !component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            drawImage(*image, toWorld, tint, view);
        else if (const auto* label = dynamic_cast<const Text*>(component.get()))
            drawText(*label, toWorld, tint, view);
    }
    // Children come after the object's own components and so land on top of them; later siblings
    // cover earlier ones.
    for (const auto& child : object.children()) drawObject(*child, toWorld, tint, view);
}

void Renderer::drawImage(const Image& image, const Affine& toWorld, const Color& tint,
                         const View& view) {
    const Color color = image.color * tint;
    if (!(color.a > 0)) return;

    LocalRect rect = rectOf(image.gameObject());
    SoftwareQuads::Source source;  // none: a plain rectangle
    if (image.picture) {
        const TextureCache::PictureTexture* made = textures_.picture(image.picture);
        if (made == nullptr) return;  // undecodable: the picture logged it; draw nothing
        source = {made->texture, made->serial, made->opaque};
        if (image.preserveAspect)
            rect = fitInside(rect, float(image.picture->width()), float(image.picture->height()));
    }
    drawQuad(&image, source,
             {view.toPixels(toWorld, {rect.left, rect.top}),
              view.toPixels(toWorld, {rect.right, rect.top}),
              view.toPixels(toWorld, {rect.right, rect.bottom}),
              view.toPixels(toWorld, {rect.left, rect.bottom})},
             color);
}

void Renderer::drawText(const Text& label, const Affine& toWorld, const Color& tint,
                        const View& view) {
    const Color color = label.color * tint;
    if (label.text.empty() || !(color.a > 0) || label.fontSize <= 0) return;

    // Pixels per local unit as drawn: the letterbox's scale times the object's own.
    const Vec2 origin = view.toPixels(toWorld, {0, 0});
    // Measures how long one local unit becomes on each axis and takes the longer, so text squashed
    // along one axis keeps its detail along the other. Dividing by the letterbox scale leaves the
    // object's share: at letterbox scale 0.5, a unit drawn 1 pixel long means an object scale of
    // 2.
    const float objectScale = std::max(length(view.toPixels(toWorld, {1, 0}) - origin),
                                       length(view.toPixels(toWorld, {0, 1}) - origin)) /
                              view.letterbox.scale;
    const float pixelsPerUnit = view.letterbox.scale * textScaleStep(objectScale);

    LocalRect rect = rectOf(label.gameObject());
    rect.left += label.padding;
    rect.right -= label.padding;
    rect.top -= label.padding;
    rect.bottom += label.padding;
    const int fontSize =
        label.shrinkToFit ? fittedFontSize(label, {rect.right - rect.left, rect.top - rect.bottom})
                          : label.fontSize;
    TextStyle style;
    // Font size 40 at 0.5 pixels per unit is rasterised at 20 pixels; the floor of 1 keeps tiny
    // text from asking for size zero.
    style.pixelSize = std::max(1, int(std::lround(fontSize * pixelsPerUnit)));
    style.bold = label.bold;
    style.align = label.align;
    if (label.wrap)
        style.wrapWidth = std::max(0, int(std::lround((rect.right - rect.left) * pixelsPerUnit)));
    // Takes the same tint as the text, so both fade together.
    const Color outlineColor = label.outlineColor * tint;
    if (label.outlineWidth > 0 && outlineColor.a > 0)
        style.outlinePixels = std::max(1, int(std::lround(label.outlineWidth * pixelsPerUnit)));
    const TextureCache::TextTexture* made = textures_.text(label, style);
    if (made == nullptr) return;

    // Back to local units using the stepped scale, while the corners go through the real
    // transform. At object scale 1.1, text rasterised for 1.19 is therefore drawn at about 0.92 of
    // its texture size, and animation stays smooth between steps.
    const float width = made->width / pixelsPerUnit;
    const float height = made->height / pixelsPerUnit;
    // An anchor of 0 aligns with the left edge and 1 with the right. In a box from -100 to 100, a
    // text 60 wide at anchor 0.5 starts at -30.
    const float left = lerp(rect.left, rect.right - width, horizontalAnchor(label.align));
    const float top = lerp(rect.top, rect.bottom + height, verticalAnchor(label.align));
    // `margin` is in local units and grows the quad on every side; the pixel sizes are those of
    // the texture drawn, needed for the snapping test.
    auto cornersAround = [&](float margin, int pixelWidth, int pixelHeight) {
        std::array<Vec2, 4> corners{
            view.toPixels(toWorld, {left - margin, top + margin}),
            view.toPixels(toWorld, {left + width + margin, top + margin}),
            view.toPixels(toWorld, {left + width + margin, top - height - margin}),
            view.toPixels(toWorld, {left - margin, top - height - margin})};
        snapToPixels(corners, pixelWidth, pixelHeight);
        return corners;
    };
    // The outline is drawn first so that the text covers its middle.
    if (made->outline) {
        // The outline's own quad has its own key, as it is tinted differently from the text.
        const int margin = style.outlinePixels;
        drawQuad(&label.outlineColor, {made->outline, made->outlineSerial, false},
                 cornersAround(float(margin) / pixelsPerUnit, made->width + 2 * margin,
                               made->height + 2 * margin),
                 outlineColor);
    }
    drawQuad(&label, {made->texture, made->serial, false},
             cornersAround(0, made->width, made->height), color);
}

int Renderer::fittedFontSize(const Text& label, Vec2 box) {
    // A new entry has `fitted` 0, which forces a measurement. Every varying input of fitText is
    // compared, so an entry left at an address that another label now uses is not mistaken for
    // that label's result. Any new input to the fit must be added to both the comparison and the
    // entry.
    Fitted& entry = fitted_[&label];
    if (entry.fitted == 0 || entry.text != label.text || entry.fontSize != label.fontSize ||
        entry.bold != label.bold || entry.wrap != label.wrap || !(entry.box == box))
        entry = {label.text,
                 label.fontSize,
                 label.bold,
                 label.wrap,
                 box,
                 fitText(label.text, label.fontSize, label.bold, label.wrap, box, true).fontSize};
    return entry.fitted;
}

void Renderer::drawQuad(const void* owner, const SoftwareQuads::Source& source,
                        const std::array<Vec2, 4>& corners, Color color) {
    const SDL_Color tint{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    // When the software path declines the quad, drawing carries on below with triangles.
    if (software_ && softwareQuads_.draw(owner, source, corners, {tint.r, tint.g, tint.b, tint.a}))
        return;
    // Same order as `corners`, clockwise from the top left; the two triangles share the diagonal
    // from top left to bottom right.
    constexpr SDL_FPoint kTextureCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {{corners[i].x, corners[i].y}, tint, kTextureCorners[i]};
    constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};
    // Blending an opaque picture changes nothing but costs a read of every pixel beneath.
    const bool blend = !source.opaque || tint.a < 255;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // It persists between calls, so it is set for each quad.
    if (source.texture)
        SDL_SetTextureBlendMode(source.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    else
        SDL_SetRenderDrawBlendMode(target_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (software_)
        renderSoftwareQuad(target_, source.texture, vertices);
    else
        SDL_RenderGeometry(target_, source.texture, vertices, 4, kTriangles, 6);
}

}  // namespace engine
