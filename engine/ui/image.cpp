/*
 * Registers the image's four fields with the binder, each under its member's name.
 */
#include "engine/ui/image.h"

namespace engine {

void Image::bind(Binder<Image>& b) {
    b.field("picture", &Image::picture)
        .field("color", &Image::color)
        .field("hitTest", &Image::hitTest)
        .field("preserveAspect", &Image::preserveAspect);
}

}  // namespace engine
