#pragma once

#include <memory>
#include <string>

#include "engine/core/binder.h"
#include "engine/input/pointer_handlers.h"
#include "engine/resources/resource_fields.h"
#include "engine/ui/group.h"
#include "game/base/item.h"
#include "game/interaction/prop_type.h"

namespace game {

// A scene object that stands for an item (an umbrella lying in the scene): a tap takes it
// into the item bar and, for PICK, out of the scene. The same class is the bare record of an
// item with no scene object: the bar keeps one per slot (see record()), merges and level
// scripts make their own.
//
// Scene data: "name", "itemSprite" (picture), "id", "propType", and optionally "canvas" (a
// Group: a pick-up makes it invisible and untouchable instead of hiding the object) and
// "obj" (the object a pick-up destroys instead of hiding the prop's own).
class Prop : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(Prop, engine::Component)
public:
    std::string name;                             // the item's name, copied into its Item
    std::shared_ptr<engine::Picture> itemSprite;  // shown in the slot and the popup
    int id = 0;
    PropType propType = PropType::PICK;
    engine::Ref<engine::Group> canvas;
    engine::Ref<engine::GameObject> obj;

    Prop() = default;
    explicit Prop(std::string name) : name(std::move(name)) {}

    Item ToItem() const { return Item(name, id); }
    // A bare copy of what the item is (name, picture, id, type) that outlives this prop's
    // object: a picked-up prop is often destroyed while its item sits in the bar.
    std::shared_ptr<const Prop> record() const;

    // The tap: nothing while the game is locked; otherwise the click sound, the log line
    // "PointerClick:" + name, and what `propType` says.
    void onPointerClick(const engine::PointerEvent& event) override;

    // Log lines "PointerEnter:", "PointerExit:", "PointerPress:", "PointerUp:" + name, for
    // scene data to bind to a PointerEvents of the prop while a scene is being authored.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnPointerPress();
    virtual void OnPointerUp();

    static void bind(engine::Binder<Prop>& b);

protected:
    // Destroys `obj` when set, else the prop's own object.
    void destroyTaken();

private:
    void pickUp();
};

}  // namespace game
