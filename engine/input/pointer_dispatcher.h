#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/ui/button.h"

namespace engine {

class World;

// Turns the primary pointer's raw moments into pointer events on scene objects, with the
// usual UI event-system rules (engine/README.md, "Pointer input"). Every handler runs as
// its own step; objects destroyed or hidden meanwhile are never called.
class PointerDispatcher {
public:
    // How far, in canvas units, the pointer must move from the press point before a drag
    // begins (10 canvas units is a little under 1 mm on a phone).
    static constexpr float kDragThreshold = 10;

    // A press while one is held first releases the held one there (a release the front end
    // lost). A release while nothing is held is ignored; it answers whether it released.
    void press(const World& world, Vec2 position);
    void move(const World& world, Vec2 position);
    bool release(const World& world, Vec2 position);
    // Looks again at what lies under a still pointer (things move and appear under it).
    void refreshHover(const World& world);

    bool isDown() const { return down_; }
    Vec2 position() const { return position_; }

private:
    PointerEvent eventAt(GameObject* underPointer, Vec2 delta) const;
    void hover(GameObject* target, const PointerEvent& event);
    void unpressButton();

    Vec2 position_;
    bool down_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Ref<GameObject> pressedObject_;
    // Chosen at the press, from the pressed object up.
    Ref<GameObject> upTarget_;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> dragTarget_;
    Ref<Button> pressedButton_;  // the button the press may tap, drawn pressed meanwhile
    // The hovered object and its parents, nearest first, as they were when it was entered.
    std::vector<Ref<GameObject>> hovered_;
};

}  // namespace engine
