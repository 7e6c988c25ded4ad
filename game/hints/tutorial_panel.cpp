/*
 * Plays an animated introduction as one routine over objects looked up by name. onEnable puts the
 * pictures back to their first state and restarts the routine; the routine sets captions and
 * starts strokes, and callbacks at the end of the fade and of each stroke swap the pictures. Waits
 * and strokes run side by side, so kAfterStrokeSeconds has to stay longer than kStrokeSeconds, or
 * the next step would begin before the swap.
 */
#include "game/hints/tutorial_panel.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/base/constant.h"
#include "game/language/localization_manager.h"

namespace game {
namespace {

// Must equal the name given to routine() in bind(), because onEnable starts and stops the timeline
// by name.
constexpr const char* kTimeline = "StartTuTorialPanel";
constexpr int kSeenAtTheIntroduction = 0;  // "ZQTutorial" written by the enter button

// The caption keys, in the order the timeline shows them.
constexpr const char* kIntroductionCaption = "游戏介绍";
constexpr const char* kTapCaption = "点击特别的物品";
constexpr const char* kPickCaption = "选中道具栏中道具";
constexpr const char* kDragCaption = "将道具拖到场景中的物品中";

}  // namespace

engine::GameObject* TutorialPanel::GetObj(const std::string& name) const {
    // An unset reference is skipped, as it has no name to compare.
    for (const engine::Ref<engine::GameObject>& object : gameObjects)
        if (object && object->name() == name) return object.get();
    return nullptr;
}

engine::GameObject& TutorialPanel::obj(const std::string& name) const {
    engine::GameObject* object = GetObj(name);
    if (!object)
        throw engine::DataError("TutorialPanel on " + gameObject().path() + " has no \"" + name +
                                "\"");
    return *object;
}

void TutorialPanel::onEnable() {
    // An earlier opening's strokes and fade must not finish into this one: they stop where
    // they are, and what the timeline shows along the way waits hidden again.
    engine::tween::kill(obj("Hand"));
    engine::tween::kill(*text);
    for (const char* name : {"bg", "Quan", "Hand", "itemPack"}) hide(name);

    // These lines undo the swaps made by the three stroke callbacks; a new swap there needs its
    // reverse here.
    hide("badBeer");
    hide("EnterBtn");
    show("beer");
    show("JianDao");
    show("Item");
    hide("HandItem");
    // Stopped first, so a timeline from an earlier opening cannot run beside the new one.
    stopRoutine(kTimeline);
    startRoutine(kTimeline);
    text->gameObject().setActive(false);
}

void TutorialPanel::caption(const std::string& key) {
    text->text = LocalizationManager::Instance->GetValue(key).value_or("");
}

void TutorialPanel::stroke(const std::string& target, std::function<void()> then) {
    engine::tween::moveWorld(obj("Hand"), obj(target).worldPosition(), kStrokeSeconds)
        .owner(this)
        .onComplete(std::move(then));
}

engine::Routine TutorialPanel::StartTuTorialPanel() {
    co_await engine::WaitSeconds{0.5};
    show("bg");
    co_await engine::WaitSeconds{1};

    caption(kIntroductionCaption);
    // Alpha 0 gives the fade its starting point; an earlier opening may have left the caption
    // opaque.
    text->color = {1, 1, 1, 0};
    text->gameObject().setActive(true);
    engine::Tween fadeIn =
        engine::tween::fade(*text, 1, kCaptionFadeSeconds).owner(this).onComplete([this] {
            caption(kTapCaption);
            show("Quan");
        });
    // The ring blinks once the fade has shown it, a second after the fade began.
    engine::WaitUntil faded{[fadeIn] { return !fadeIn.isPlaying(); }};
    co_await faded;

    hide("Quan");
    co_await engine::WaitSeconds{0.5};
    show("Quan");
    co_await engine::WaitSeconds{0.5};
    hide("Quan");

    engine::GameObject& hand = obj("Hand");
    hand.setWorldPosition(obj("position1").worldPosition());
    hand.setActive(true);
    stroke("JianDao", [this] {
        hide("JianDao");
        hide("Hand");
        show("itemPack");
    });
    // The stroke takes 2 s of these 3.2 s, so its result stays in view for about 1.2 s before the
    // next caption.
    co_await engine::WaitSeconds{kAfterStrokeSeconds};

    caption(kPickCaption);
    // The first callback hid the hand, so it is placed at its new start and then shown again.
    hand.setWorldPosition(obj("position2").worldPosition());
    hand.setActive(true);
    stroke("Item", [this] {
        hide("Item");
        show("HandItem");
    });
    co_await engine::WaitSeconds{kAfterStrokeSeconds};

    caption(kDragCaption);
    // No new start is set: the hand goes on from where the last stroke left it, at "Item", and
    // carries its child "HandItem" along.
    stroke("beer", [this] {
        hide("beer");
        show("badBeer");
        hide("Hand");
        show("EnterBtn");
        hide("itemPack");
    });
}

void TutorialPanel::onPointerClick(const engine::PointerEvent&) {
    OnEnterBtn();
}

void TutorialPanel::OnEnterBtn() {
    // Written whatever is stored already, whereas Tutorial::Action writes its 1 only when the key
    // is absent.
    engine::Store::instance().setInt(Constant::Tutorial, kSeenAtTheIntroduction);
    gameObject().setActive(false);
}

void TutorialPanel::bind(engine::Binder<TutorialPanel>& b) {
    b.field("gameObjects", &TutorialPanel::gameObjects)
        .field("text", &TutorialPanel::text)
        .method("OnEnterBtn", &TutorialPanel::OnEnterBtn)
        .routine("StartTuTorialPanel", &TutorialPanel::StartTuTorialPanel);
}

}  // namespace game
