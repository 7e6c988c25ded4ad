/*
 * Fills the Registry with one template call per component type; a new engine component needs its
 * header included here and its own add line in the function, which takes no arguments and returns
 * nothing.
 */
#include "engine/engine_components.h"

#include "engine/core/registry.h"
#include "engine/input/pointer_events.h"
#include "engine/tween/path_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/frame_animation.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

void registerEngineComponents() {
    Registry::add<Camera>();
    Registry::add<Canvas>();
    Registry::add<Image>();
    Registry::add<Text>();
    Registry::add<Group>();
    Registry::add<Button>();
    Registry::add<PathAnimation>();
    Registry::add<FrameAnimation>();
    Registry::add<PointerEvents>();
}

}  // namespace engine
