#include "engine/input/pointer_dispatcher.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/input/hit_test.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

// One kind of pointer event: which components take it and how it reaches them.
struct EventKind {
    const char* name;
    bool (*takes)(Component&);
    void (*send)(Component&, const PointerEvent&);
};

template <class Handler, void (Handler::*method)(const PointerEvent&)>
constexpr EventKind handlerKind(const char* name) {
    return {name, [](Component& c) { return dynamic_cast<Handler*>(&c) != nullptr; },
            [](Component& c, const PointerEvent& e) { (dynamic_cast<Handler&>(c).*method)(e); }};
}

// A Button takes taps like any tap handler (so they stop at it), and runs its onClick only
// while it is interactable.
bool takesClick(Component& c) {
    return dynamic_cast<PointerClickHandler*>(&c) || dynamic_cast<Button*>(&c);
}

void sendClick(Component& c, const PointerEvent& e) {
    if (auto* button = dynamic_cast<Button*>(&c); button && button->isInteractable())
        button->onClick.invoke();
    if (auto* handler = dynamic_cast<PointerClickHandler*>(&c)) handler->onPointerClick(e);
}

constexpr EventKind kDown =
    handlerKind<PointerDownHandler, &PointerDownHandler::onPointerDown>("pointer down");
constexpr EventKind kUp =
    handlerKind<PointerUpHandler, &PointerUpHandler::onPointerUp>("pointer up");
constexpr EventKind kClick{"pointer click", takesClick, sendClick};
constexpr EventKind kEnter =
    handlerKind<PointerEnterHandler, &PointerEnterHandler::onPointerEnter>("pointer enter");
constexpr EventKind kExit =
    handlerKind<PointerExitHandler, &PointerExitHandler::onPointerExit>("pointer exit");
constexpr EventKind kBeginDrag = handlerKind<DragHandler, &DragHandler::onBeginDrag>("begin drag");
constexpr EventKind kDrag = handlerKind<DragHandler, &DragHandler::onDrag>("drag");
constexpr EventKind kEndDrag = handlerKind<DragHandler, &DragHandler::onEndDrag>("end drag");

bool takesNow(Component& c, const EventKind& kind) {
    return c.isAlive() && c.isActiveAndEnabled() && kind.takes(c);
}

bool hasTaker(const GameObject& object, const EventKind& kind) {
    for (const auto& c : object.components())
        if (takesNow(*c, kind)) return true;
    return false;
}

// The nearest object from `from` up through its parents that takes `kind`.
GameObject* nearestTaker(GameObject* from, const EventKind& kind) {
    for (GameObject* o = from; o; o = o->parent())
        if (hasTaker(*o, kind)) return o;
    return nullptr;
}

// Every component of `target` that takes `kind` gets the event, each as its own step. A
// target that is gone or hidden gets nothing, and so does a component that an earlier
// handler destroyed or disabled.
void send(const Ref<GameObject>& target, const EventKind& kind, const PointerEvent& event) {
    GameObject* object = target.get();
    if (!object) return;
    std::vector<Ref<Component>> takers;
    for (const auto& c : object->components())
        if (takesNow(*c, kind)) takers.emplace_back(c.get());
    for (const Ref<Component>& taker : takers) {
        Component* c = taker.get();
        if (!c || !takesNow(*c, kind)) continue;
        runStep(c->type().name() + " " + kind.name + " on " + object->path(),
                [&] { kind.send(*c, event); });
    }
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

PointerEvent PointerDispatcher::eventAt(GameObject* underPointer, Vec2 delta) const {
    return PointerEvent{position_, delta, pressPosition_, pressedObject_, underPointer, dragging_};
}

void PointerDispatcher::press(const World& world, Vec2 position) {
    if (down_) release(world, position);
    position_ = position;
    pressPosition_ = position;
    down_ = true;
    dragging_ = false;
    GameObject* hit = pointerTargetAt(world, position);
    pressedObject_ = hit;
    PointerEvent event = eventAt(hit, {0, 0});
    hover(hit, event);
    send(nearestTaker(pressedObject_.get(), kDown), kDown, event);
    // Looked up after the down handlers, which may rearrange what was pressed.
    upTarget_ = nearestTaker(pressedObject_.get(), kUp);
    clickTarget_ = nearestTaker(pressedObject_.get(), kClick);
    dragTarget_ = nearestTaker(pressedObject_.get(), kDrag);
    pressedButton_ = clickTarget_ ? clickTarget_->getComponent<Button>() : nullptr;
    if (pressedButton_) pressedButton_->setPressed(true);
}

void PointerDispatcher::unpressButton() {
    if (pressedButton_) pressedButton_->setPressed(false);
    pressedButton_ = nullptr;
}

void PointerDispatcher::move(const World& world, Vec2 position) {
    Vec2 delta = position - position_;
    position_ = position;
    GameObject* hit = pointerTargetAt(world, position);
    PointerEvent event = eventAt(hit, delta);
    hover(hit, event);
    if (!down_ || !dragTarget_) return;
    if (!dragging_ && distance(position, pressPosition_) > kDragThreshold) {
        dragging_ = event.dragging = true;
        unpressButton();
        send(dragTarget_, kBeginDrag, event);
    }
    if (dragging_) send(dragTarget_, kDrag, event);
}

bool PointerDispatcher::release(const World& world, Vec2 position) {
    if (!down_) return false;
    // A release away from the last known point counts as a move there first, so the drag
    // and the enter/exit events see the final stretch.
    if (!(position == position_)) move(world, position);
    GameObject* hit = pointerTargetAt(world, position);
    PointerEvent event = eventAt(hit, {0, 0});
    unpressButton();
    send(upTarget_, kUp, event);
    if (!dragging_ && clickTarget_ &&
        clickTarget_ == Ref<GameObject>(nearestTaker(event.objectUnderPointer.get(), kClick)))
        send(clickTarget_, kClick, event);
    if (dragging_) send(dragTarget_, kEndDrag, event);
    down_ = dragging_ = false;
    upTarget_ = clickTarget_ = dragTarget_ = nullptr;
    return true;
}

void PointerDispatcher::refreshHover(const World& world) {
    GameObject* hit = pointerTargetAt(world, position_);
    hover(hit, eventAt(hit, {0, 0}));
}

void PointerDispatcher::hover(GameObject* target, const PointerEvent& event) {
    std::vector<Ref<GameObject>> newChain;
    for (GameObject* o = target; o; o = o->parent()) newChain.emplace_back(o);
    std::vector<Ref<GameObject>> oldChain = std::move(hovered_);
    hovered_ = newChain;
    auto holds = [](const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& o) {
        return o && std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    // Objects the two chains share (the nearest common ancestor and above) stay entered.
    for (const Ref<GameObject>& o : oldChain) {
        if (holds(newChain, o)) break;
        send(o, kExit, event);
    }
    for (const Ref<GameObject>& o : newChain) {
        if (holds(oldChain, o)) break;
        send(o, kEnter, event);
    }
}

}  // namespace engine
