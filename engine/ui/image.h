#pragma once

#include <memory>

#include "engine/core/binder.h"
#include "engine/resources/resource_fields.h"

namespace engine {

// A picture stretched over the object's rectangle, tinted by `color` (its alpha is the
// opacity). With `hitTest` on, the pointer can land on it.
class Image : public Component {
    ENGINE_COMPONENT(Image, Component)
public:
    std::shared_ptr<Picture> picture;  // none draws a plain rectangle of `color`
    Color color;                       // tint and opacity, default opaque white
    bool hitTest = true;               // receives the pointer
    bool preserveAspect = false;       // fit the picture inside the rectangle, centred

    static void bind(Binder<Image>& b);
};

}  // namespace engine
