/*
 * Registers the eight events of PointerEvents with the binder, each under the name of the handler
 * that invokes it, so the name "onDrag" leads to the field drag.
 */
#include "engine/input/pointer_events.h"

namespace engine {

void PointerEvents::bind(Binder<PointerEvents>& b) {
    b.field("onPointerDown", &PointerEvents::pointerDown)
        .field("onPointerUp", &PointerEvents::pointerUp)
        .field("onPointerClick", &PointerEvents::pointerClick)
        .field("onPointerEnter", &PointerEvents::pointerEnter)
        .field("onPointerExit", &PointerEvents::pointerExit)
        .field("onBeginDrag", &PointerEvents::beginDrag)
        .field("onDrag", &PointerEvents::drag)
        .field("onEndDrag", &PointerEvents::endDrag);
}

}  // namespace engine
