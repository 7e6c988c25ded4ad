/*
 * Gives level scripts their common operations: reacting to a drop, changing named objects, testing
 * the held item, locking input, ending the level and starting tweens. EnterAction registers
 * PlayAction as the pending reaction; an override can then call the ConstainId methods, which
 * compare the held item's id before they run a step. The held slot, the drop target and the
 * isGameStart gate are shared through PlayState, so scripts of one level see the same lock. The
 * tween helpers all pass through owned(), which ties each tween to its script.
 */
#include "game/interaction/base_prop.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/base/constant.h"
#include "game/base/play_state.h"
#include "game/interaction/item_bar.h"
#include "game/interaction/play_helpers.h"

namespace game {
namespace {

// The objects whose pictures the failure and success panels show, listed in every level's
// Scene.gameObjects.
constexpr const char* kFailurePicture = "failed2";
constexpr const char* kSuccessPicture = "success";

// Turns a missing component into an error that names the object, so callers get a reference and
// need no null test; `what` serves only the message.
template <class T>
T& componentOf(engine::GameObject& object, const char* what) {
    T* component = object.getComponent<T>();
    if (!component) throw engine::DataError(object.path() + " has no " + what);
    return *component;
}

}  // namespace

void BaseProp::start() {
    gameObject().setTag(Constant::InteractionTag);
}

engine::Color BaseProp::tint() const {
    // There may be no play controller, and then the object gets the default colour, as it does
    // when another object is the drop target.
    const PlayState* controller = PlayState::current();
    return controller && controller->dropTarget() == gameObject().instanceId() ? kDropTargetTint
                                                                               : engine::Color{};
}

void BaseProp::EnterAction() {
    // The reaction runs later than this call, so it holds a Ref and tests it first instead of
    // relying on a bare `this`.
    registerDropReaction(*this, [script = engine::Ref<BaseProp>(this)] {
        if (script) script->PlayAction();
    });
}

// ---- named objects ------------------------------------------------------------------------

engine::GameObject* BaseProp::GetObj(const std::string& name) const {
    return PlayState::get().GetObj(name);
}

void BaseProp::OpenObj(const SceneTarget& target) {
    target.get().setActive(true);
}

void BaseProp::OpenObj(std::initializer_list<SceneTarget> targets) {
    // Targets change in list order; if one throws, those before it stay shown and those after it
    // are not reached.
    for (const SceneTarget& target : targets) OpenObj(target);
}

void BaseProp::CloseObj(const SceneTarget& target) {
    target.get().setActive(false);
}

void BaseProp::CloseObj(std::initializer_list<SceneTarget> targets) {
    for (const SceneTarget& target : targets) CloseObj(target);
}

void BaseProp::setPicture(const SceneTarget& target, Sprite picture) {
    // `picture` is this call's own copy of the pointer, so moving it leaves the caller's field as
    // it was.
    componentOf<engine::Image>(target.get(), "Image").picture = std::move(picture);
}

void BaseProp::CloseImage(const SceneTarget& target) {
    PlayState::get().CloseImage(componentOf<engine::Group>(target.get(), "Group"));
}

void BaseProp::OpenImageRaycast(const SceneTarget& target) {
    PlayState::get().OpenImageRaycast(target.get());
}

void BaseProp::CloseImageRaycast(const SceneTarget& target) {
    PlayState::get().CloseImageRaycast(target.get());
}

// ---- the held item ------------------------------------------------------------------------

ItemSlot* BaseProp::heldSlot() const {
    // Null without a play controller as well as without a held slot, so callers need a single
    // test.
    return PlayState::current() ? PlayState::current()->heldSlot() : nullptr;
}

bool BaseProp::isHolding(int id) const {
    const ItemSlot* slot = heldSlot();
    // The order matters: the slot has to exist and be filled before GetItem() is followed. An
    // empty slot matches no id.
    return slot && !slot->isEmpty() && slot->GetItem()->id() == id;
}

void BaseProp::TakeAway() {
    ItemSlot* slot = heldSlot();
    // ConstainIdOnce and ConstainIdOver get here only after isHolding has passed; a script that
    // calls TakeAway directly has to check for itself.
    if (!slot) throw engine::DataError(type().name() + ": TakeAway with no item held");
    slot->TakeAway();
}

void BaseProp::ConstainIdOnce(int id, std::function<void()> play) {
    if (!isHolding(id)) return;
    // Taken out before `play`, so the step starts with the item already gone. With another id the
    // method has returned above and changed nothing.
    TakeAway();
    if (play) play();
}

void BaseProp::ConstainIdRepeat(int id, std::function<void()> play) {
    if (!isHolding(id)) return;
    // heldSlot() cannot be null here, since isHolding has just passed. A refused drop leaves the
    // record of the last accepted one in place.
    tempProp = heldSlot()->GetProp();
    if (play) play();
}

void BaseProp::ConstainIdOver(int id, std::function<void()> play) {
    if (!isHolding(id)) return;
    TakeAway();
    // Locked before `play`, so input is already shut when the sequence starts. Nothing here opens
    // the gate again: the sequence has to call unlock() or end the level.
    lock();
    if (play) play();
}

bool BaseProp::putIntoBar(const SceneTarget& target) {
    return ItemBar::get().PutIn(componentOf<Prop>(target.get(), "Prop"), nullptr);
}

// ---- the gate, endings, effects -----------------------------------------------------------

bool BaseProp::isLocked() const {
    return !isGameUnlocked();
}

void BaseProp::lock() {
    PlayState::get().isGameStart = false;
}

void BaseProp::unlock() {
    // Opening goes through the controller's openGate(), while lock() sets the flag directly, so a
    // script should call unlock() rather than write isGameStart.
    PlayState::get().openGate();
}

bool BaseProp::takeLock() {
    // Test and lock in one call: of two triggers in a row the first gets true and the second
    // false, until the gate is opened again.
    if (isLocked()) return false;
    lock();
    return true;
}

void BaseProp::GameOver(const std::string& name) {
    PlayState::get().GameOver(name);
}

void BaseProp::GameCompelete(const std::string& name) {
    PlayState::get().GameCompelete(name);
}

// The lists are copied into vectors because the array behind an initializer_list ends with the
// calling expression, while an Ending may be kept in a variable. The script is held by reference,
// so it must outlive the Ending.
BaseProp::Ending::Ending(BaseProp& script, std::initializer_list<SceneTarget> hide,
                         std::initializer_list<SceneTarget> show, Sprite picture)
    : script_(script), hide_(hide), show_(show), picture_(std::move(picture)) {}

void BaseProp::Ending::showScene(const char* resultObject) {
    // Hiding comes before showing, so a target named in both lists ends up shown.
    for (const SceneTarget& target : hide_) script_.CloseObj(target);
    for (const SceneTarget& target : show_) script_.OpenObj(target);
    script_.setPicture(resultObject, picture_);
}

void BaseProp::Ending::GameOver(const std::string& name) {
    // The scene is set first, so the picture is in place by the time the controller handles the
    // failure.
    showScene(kFailurePicture);
    script_.GameOver(name);
}

void BaseProp::Ending::GameCompelete(const std::string& name) {
    showScene(kSuccessPicture);
    script_.GameCompelete(name);
}

BaseProp::Ending BaseProp::endWith(std::initializer_list<SceneTarget> hide,
                                   std::initializer_list<SceneTarget> show, Sprite picture) {
    return Ending(*this, hide, show, std::move(picture));
}

BaseProp::Ending BaseProp::endWith(Sprite picture) {
    // With both lists empty the loops in showScene do nothing, and only the picture of the result
    // object changes.
    return Ending(*this, {}, {}, std::move(picture));
}

void BaseProp::effect(SoundType sound) {
    playEffect(sound);
}

void BaseProp::playAsEffect(engine::AudioSource& source) {
    // The volume is copied at each call, so a later change of the effect channel reaches this
    // source at its next playAsEffect. Without a sound manager the source keeps its own volume.
    if (SoundManager::Instance) source.setVolume(SoundManager::Instance->effect.volume());
    source.play();
}

// ---- tweens -------------------------------------------------------------------------------

ScriptTween BaseProp::owned(engine::Tween tween, Ease ease) {
    // A new tween helper should return through here too; otherwise its tween would lack both the
    // chosen ease and the owner.
    tween.ease(ease).owner(this);
    return ScriptTween(std::move(tween), *this);
}

ScriptTween BaseProp::move(const SceneTarget& target, Vec3 to, float seconds, Ease ease) {
    return owned(engine::tween::moveLocal(target.get(), to, seconds), ease);
}

ScriptTween BaseProp::moveX(const SceneTarget& target, float x, float seconds, Ease ease) {
    return owned(engine::tween::moveLocalX(target.get(), x, seconds), ease);
}

ScriptTween BaseProp::moveY(const SceneTarget& target, float y, float seconds, Ease ease) {
    return owned(engine::tween::moveLocalY(target.get(), y, seconds), ease);
}

ScriptTween BaseProp::moveWorld(const SceneTarget& target, Vec3 to, float seconds, Ease ease) {
    return owned(engine::tween::moveWorld(target.get(), to, seconds), ease);
}

ScriptTween BaseProp::moveWorldX(const SceneTarget& target, float x, float seconds, Ease ease) {
    return owned(engine::tween::moveWorldX(target.get(), x, seconds), ease);
}

ScriptTween BaseProp::moveWorldY(const SceneTarget& target, float y, float seconds, Ease ease) {
    return owned(engine::tween::moveWorldY(target.get(), y, seconds), ease);
}

ScriptTween BaseProp::jump(const SceneTarget& target, Vec3 to, float power, int jumps,
                           float seconds, Ease ease) {
    return owned(engine::tween::jumpLocal(target.get(), to, power, jumps, seconds), ease);
}

ScriptTween BaseProp::scale(const SceneTarget& target, float uniform, float seconds, Ease ease) {
    return owned(engine::tween::scale(target.get(), uniform, seconds), ease);
}

ScriptTween BaseProp::scale(const SceneTarget& target, Vec3 to, float seconds, Ease ease) {
    return owned(engine::tween::scale(target.get(), to, seconds), ease);
}

ScriptTween BaseProp::scaleX(const SceneTarget& target, float x, float seconds, Ease ease) {
    return owned(engine::tween::scaleX(target.get(), x, seconds), ease);
}

ScriptTween BaseProp::scaleY(const SceneTarget& target, float y, float seconds, Ease ease) {
    return owned(engine::tween::scaleY(target.get(), y, seconds), ease);
}

ScriptTween BaseProp::size(const SceneTarget& target, Vec2 to, float seconds, Ease ease) {
    return owned(engine::tween::size(target.get(), to, seconds), ease);
}

ScriptTween BaseProp::rotate(const SceneTarget& target, Vec3 degrees, float seconds, Ease ease,
                             RotateMode mode) {
    // The default mode turns the shorter way: from 0 to 270 degrees it goes back by 90. Pass
    // FullAngle where the whole turn has to be seen.
    return owned(engine::tween::rotateLocal(target.get(), degrees, seconds, mode), ease);
}

ScriptTween BaseProp::rotateWorld(const SceneTarget& target, Vec3 degrees, float seconds, Ease ease,
                                  RotateMode mode) {
    return owned(engine::tween::rotateWorld(target.get(), degrees, seconds, mode), ease);
}

ScriptTween BaseProp::fade(const SceneTarget& target, float alpha, float seconds, Ease ease) {
    // Works on the Image component and not on the object itself, so a target without an Image
    // throws before a tween is made.
    return owned(
        engine::tween::fade(componentOf<engine::Image>(target.get(), "Image"), alpha, seconds),
        ease);
}

// ---- time ---------------------------------------------------------------------------------

engine::Routine BaseProp::Delety(float timer, std::function<void()> play) {
    // Both parameters are taken by value because the routine resumes after the caller has
    // returned, when a reference to a temporary would no longer be valid.
    co_await engine::WaitSeconds{timer};
    if (play) play();
}

void BaseProp::bind(engine::Binder<BaseProp>& b) {
    // PlayAction is virtual, so a call through this pointer reaches the derived script's override.
    b.method("PlayAction", &BaseProp::PlayAction).method("EnterAction", &BaseProp::EnterAction);
}

}  // namespace game
