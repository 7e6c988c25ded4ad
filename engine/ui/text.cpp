/*
 * Gives the binder a name for each label member it can fill; fontSize alone also passes a range,
 * whose lower bound of 1 leaves out zero and negative sizes.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::bind(Binder<Text>& b) {
    b.field("text", &Text::text)
        .field("fontSize", &Text::fontSize, {1, kLargestFontSize})
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("wrap", &Text::wrap)
        .field("bold", &Text::bold)
        .field("shrinkToFit", &Text::shrinkToFit)
        .field("padding", &Text::padding)
        .field("outlineWidth", &Text::outlineWidth)
        .field("outlineColor", &Text::outlineColor)
        .field("hitTest", &Text::hitTest);
}

}  // namespace engine
