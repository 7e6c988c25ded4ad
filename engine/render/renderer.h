#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"
#include "engine/render/software_quads.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class GameObject;
class Image;
class Text;
class World;

// Draws the world's shown images and texts, in hierarchy order, through an SDL renderer: the
// window's, or a software one drawing into memory (so headless runs and the window draw the
// same pixels). Each object's rectangle goes through its full transform and the main camera,
// so rotations about any axis, non-uniform scales and sizes all show. Opacity multiplies down
// through every Group above an object.
//
// Texts are drawn at the size they show in pixels (font size x the canvas's pixels per unit x
// the object's scale, the last in steps of a quarter octave so a scale animation redraws a
// text a few times, not every frame), and laid pixel-exact when they are not rotated.
class Renderer {
public:
    // Draws with `target`, which it does not own and which must outlive it.
    explicit Renderer(SDL_Renderer* target);

    // Clears the output to black and draws the canvas into it through `letterbox`; nothing is
    // drawn on the bars. The caller presents.
    void draw(const World& world, const Letterbox& letterbox);

    // Pictures shown for the first time are decoded on `threads` worker threads while the
    // frame is drawn (the window does this; headless runs decode on the loop).
    void decodePicturesOnWorkers(unsigned threads) { textures_.decodeOnWorkers(threads); }

    const TextureCache& textures() const { return textures_; }

private:
    struct View;  // the camera and letterbox of one draw
    // Hands the pictures `object` and its children show to the decoding workers.
    void requestDecodes(const GameObject& object, float parentAlpha);
    // `tint` gathers the opacity of the groups above and the tints of the Tinters above.
    void drawObject(const GameObject& object, const Affine& parentToWorld, const Color& tint,
                    const View& view);
    void drawImage(const Image& image, const Affine& toWorld, const Color& tint, const View& view);
    void drawText(const Text& label, const Affine& toWorld, const Color& tint, const View& view);
    // Corners in pixels: top-left, top-right, bottom-right, bottom-left.
    void drawQuad(const void* owner, const SoftwareQuads::Source& source,
                  const std::array<Vec2, 4>& corners, Color color);

    // The font size a shrink-to-fit label is drawn at, measured again only when the label's
    // text, size or box changes.
    int fittedFontSize(const Text& label, Vec2 box);
    struct Fitted {
        std::string text;
        int fontSize = 0;
        bool bold = false;
        bool wrap = false;
        Vec2 box;
        int fitted = 0;
    };
    std::unordered_map<const Text*, Fitted> fitted_;

    SDL_Renderer* target_;
    bool software_;  // SDL's software renderer, which draws through softwareQuads_
    TextureCache textures_;
    SoftwareQuads softwareQuads_;
};

}  // namespace engine
