/*
 * Turns a tap on a scene prop into an item in the bar. onPointerClick tests the lock and then
 * branches on propType: PICK goes through pickUp, which removes the prop only once PutIn has
 * accepted it, while NEEDPICK gives its item and turns itself into NOTPICK. record makes a
 * detached copy for holders that outlast the scene object.
 */
#include "game/interaction/prop.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "game/base/play_state.h"
#include "game/interaction/item_bar.h"
#include "game/interaction/play_helpers.h"

namespace game {

std::shared_ptr<const Prop> Prop::record() const {
    // canvas and obj are left out, as they refer to scene objects and the copy describes only the
    // item.
    auto copy = std::make_shared<Prop>(name);
    copy->itemSprite = itemSprite;
    copy->id = id;
    copy->propType = propType;
    return copy;
}

void Prop::onPointerClick(const engine::PointerEvent&) {
    if (!isGameUnlocked()) return;
    playEffect(SoundType::playButton);
    engine::Log::info("PointerClick:" + name);
    switch (propType) {
        case PropType::PICK:
            pickUp();
            break;
        case PropType::NEEDPICK:
            // The object stays as it is and gives its item once, whether or not the bar
            // had room for it.
            PlayState::get().OpenTipPanel(itemSprite, nullptr);
            ItemBar::get().PutIn(*this, nullptr);
            // From here on a tap still plays the sound and logs, but gives nothing.
            propType = PropType::NOTPICK;
            break;
        case PropType::NOTPICK:
            break;
    }
}

void Prop::pickUp() {
    // A full bar leaves the prop where it is, to be tapped again later.
    if (!ItemBar::get().PutIn(*this, nullptr)) return;
    // canvas wins when both are set, and obj then stays in the scene.
    if (canvas)
        PlayState::get().CloseImage(*canvas);
    else if (obj)
        world()->destroy(obj.get());
    else
        gameObject().setActive(false);
}

void Prop::destroyTaken() {
    // Unlike pickUp, this ignores canvas.
    world()->destroy(obj ? obj.get() : &gameObject());
}

void Prop::OnPointerEnter() {
    engine::Log::info("PointerEnter:" + name);
}

void Prop::OnPointerExit() {
    engine::Log::info("PointerExit:" + name);
}

void Prop::OnPointerPress() {
    engine::Log::info("PointerPress:" + name);
}

void Prop::OnPointerUp() {
    engine::Log::info("PointerUp:" + name);
}

void Prop::bind(engine::Binder<Prop>& b) {
    b.field("name", &Prop::name)
        .field("itemSprite", &Prop::itemSprite)
        .field("id", &Prop::id)
        .field("propType", &Prop::propType)
        .field("canvas", &Prop::canvas)
        .field("obj", &Prop::obj)
        .method("OnPointerEnter", &Prop::OnPointerEnter)
        .method("OnPointerExit", &Prop::OnPointerExit)
        .method("OnPointerPress", &Prop::OnPointerPress)
        .method("OnPointerUp", &Prop::OnPointerUp);
}

}  // namespace game
