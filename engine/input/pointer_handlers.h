#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// What a pointer handler is told. Positions are canvas units (1080 x 1920, origin top-left,
// y down); Camera::screenToWorldMain turns them into world points.
struct PointerEvent {
    Vec2 position;       // where the pointer is now
    Vec2 delta;          // how far it moved with this event (zero at the press and release)
    Vec2 pressPosition;  // where the current press began
    // The top-most object the press landed on (none when it landed on nothing).
    Ref<GameObject> pressedObject;
    // The top-most object under the pointer now; in onPointerUp, onPointerClick and onEndDrag
    // it is the object under the pointer at release.
    Ref<GameObject> objectUnderPointer;
    bool dragging = false;  // a drag began during this press
};

// A component takes pointer events by implementing one or more of these interfaces next to
// Component:
//
//     class Door : public engine::Component, public engine::PointerClickHandler {
//         ENGINE_COMPONENT(Door, engine::Component)
//     public:
//         void onPointerClick(const engine::PointerEvent& e) override { ... }
//     };
//
// Each kind of event goes to the nearest object, from the one hit up through its parents,
// with a shown and enabled component implementing that kind's interface (engine/README.md,
// "Pointer input").

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// A tap: pressed and released on the same object without a drag.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

// The whole life of a drag that began on this object (or below it): its beginning, every
// move, and its end at release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace engine
