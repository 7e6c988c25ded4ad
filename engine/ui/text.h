#pragma once

#include <string>

#include "engine/core/binder.h"

namespace engine {

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAlign, "TopLeft", "Top", "TopRight", "Left", "Center", "Right",
                  "BottomLeft", "Bottom", "BottomRight")

namespace engine {

// A text label laid out inside the object's rectangle: wrapped at its width when `wrap` is
// on, aligned by `align`. `fontSize` is in canvas units (the 1080 x 1920 canvas). With
// `shrinkToFit` (labels on ribbons, pills and buttons) a text too large for the rectangle is
// drawn smaller, down to half its size, until it fits (render/text_fit.h). `padding` keeps the
// text that far inside every edge of the rectangle, for a label on its own picture (a pill).
// An `outlineWidth` above 0 draws a rim of `outlineColor` that wide around every glyph, so a
// label stays legible on any background (a title over a scene's picture).
class Text : public Component {
    ENGINE_COMPONENT(Text, Component)
public:
    // A letter taller than the canvas (1920 units) never shows whole; scene data beyond
    // 1 to this is damaged and keeps the default size, with a logged error.
    static constexpr int kLargestFontSize = 1920;

    std::string text;
    int fontSize = 40;
    Color color{0.2f, 0.2f, 0.2f, 1};
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
    bool shrinkToFit = false;
    float padding = 0;       // canvas units
    float outlineWidth = 0;  // canvas units; 0: no outline
    Color outlineColor{0.2f, 0.2f, 0.2f, 1};
    bool hitTest = false;  // labels usually let taps through to what lies beneath

    static void bind(Binder<Text>& b);
};

}  // namespace engine
