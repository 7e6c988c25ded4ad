#pragma once

#include "engine/core/binder.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"

namespace engine {

// Binds its object's pointer moments to operations by name in scene data (or to listeners
// added in code): "onPointerDown", "onPointerUp", "onPointerClick", "onPointerEnter",
// "onPointerExit", "onBeginDrag", "onDrag", "onEndDrag". It takes every kind of pointer
// event, bound or not, so none of them bubbles past its object. A component that derives
// from it can override a handler and call this one to run the bound operations first.
class PointerEvents : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler,
                      public DragHandler {
    ENGINE_COMPONENT(PointerEvents, Component)
public:
    Event pointerDown;
    Event pointerUp;
    Event pointerClick;
    Event pointerEnter;
    Event pointerExit;
    Event beginDrag;
    Event drag;
    Event endDrag;

    void onPointerDown(const PointerEvent&) override { pointerDown.invoke(); }
    void onPointerUp(const PointerEvent&) override { pointerUp.invoke(); }
    void onPointerClick(const PointerEvent&) override { pointerClick.invoke(); }
    void onPointerEnter(const PointerEvent&) override { pointerEnter.invoke(); }
    void onPointerExit(const PointerEvent&) override { pointerExit.invoke(); }
    void onBeginDrag(const PointerEvent&) override { beginDrag.invoke(); }
    void onDrag(const PointerEvent&) override { drag.invoke(); }
    void onEndDrag(const PointerEvent&) override { endDrag.invoke(); }

    static void bind(Binder<PointerEvents>& b);
};

}  // namespace engine
