#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/binder.h"
#include "engine/core/errors.h"
#include "engine/core/routine.h"
#include "engine/resources/picture.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/tint.h"
#include "game/audio/sound_type.h"
#include "game/interaction/prop.h"
#include "game/interaction/scene_target.h"
#include "game/interaction/script_tween.h"

namespace game {

class ItemSlot;

// Base of every scripted object of a level: a character, an incense burner, a swarm of
// bees. A drop of the held item on it runs its PlayAction, which tests the item's id and
// runs the matching sequence; the sequence shows and hides the level's named objects, plays
// tweens and delayed calls, and unlocks the game again or ends the level. game/interaction/
// README.md shows how to write one.
//
// How a drop gets here: scene data binds the object's pointer-enter to EnterAction (through
// a PointerEvents on the object), which makes PlayAction the pending reaction; the slot
// released over this object, tagged "Interaction" when it first becomes active, runs it.
//
// While the held item is over it and a release there would hand it the item, the object is
// drawn with a soft warm tint, so the player sees what will take the drop.
class BaseProp : public engine::Component, public engine::Tinter {
    ENGINE_COMPONENT(BaseProp, engine::Component)
public:
    static constexpr engine::Color kDropTargetTint{1, 0.92f, 0.75f, 1};

    engine::Color tint() const override;
    // The reaction to a drop; the base does nothing. The held slot is still the play
    // controller's currentItemGrid while it runs.
    virtual void PlayAction() {}
    // Registers this object's PlayAction as the pending drop reaction.
    void EnterAction();

    static void bind(engine::Binder<BaseProp>& b);

protected:
    using Ease = engine::Ease;
    using RotateMode = engine::RotateMode;
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;
    using Sprite = std::shared_ptr<engine::Picture>;  // a picture field: spYES, spNO, ...
    static constexpr Ease kDefaultEase = engine::kDefaultEase;

    // The first activation: tags the object "Interaction", which drops need. A script that
    // has its own first-activation step overrides start() and calls BaseProp::start() first.
    void start() override;

    // ---- named objects of the level: show "a", hide "a", picture of "a" := f ------------
    engine::GameObject* GetObj(const std::string& name) const;
    void OpenObj(const SceneTarget& target);
    void OpenObj(std::initializer_list<SceneTarget> targets);
    void CloseObj(const SceneTarget& target);
    void CloseObj(std::initializer_list<SceneTarget> targets);
    void setPicture(const SceneTarget& target, Sprite picture);
    // The object's Group: invisible, not interactive, not hit by the pointer, at once.
    void CloseImage(const SceneTarget& target);
    // "taps on / off": the object's image takes taps, or lets them through.
    void OpenImageRaycast(const SceneTarget& target);
    void CloseImageRaycast(const SceneTarget& target);

    // ---- the held item: PlayAction's "item N" rows ----------------------------------------
    // A slot is held and holds the item `id`.
    bool isHolding(int id) const;
    // Empties the held slot; there must be one.
    void TakeAway();
    // When the held item is `id`: take it out of the bar, then `play`.
    void ConstainIdOnce(int id, std::function<void()> play);
    // When the held item is `id`: keep its prop record in `tempProp`, leave it in the bar,
    // then `play`; the next drop of it runs `play` again.
    void ConstainIdRepeat(int id, std::function<void()> play);
    // When the held item is `id`: take it out of the bar, lock, then `play`.
    void ConstainIdOver(int id, std::function<void()> play);
    template <class Script>
    void ConstainIdOnce(int id, void (Script::*play)()) {
        ConstainIdOnce(id, step(play));
    }
    template <class Script>
    void ConstainIdRepeat(int id, void (Script::*play)()) {
        ConstainIdRepeat(id, step(play));
    }
    template <class Script>
    void ConstainIdOver(int id, void (Script::*play)()) {
        ConstainIdOver(id, step(play));
    }
    // "into the bar "a"": the Prop of that object goes into the bar; false when it is full.
    bool putIntoBar(const SceneTarget& target);

    // ---- the input gate: lock, unlock, "needs unlocked" -----------------------------------
    // "needs unlocked" reads: if (isLocked()) return;
    bool isLocked() const;
    void lock();
    void unlock();
    // "needs unlocked; lock" reads: if (!takeLock()) return;
    // Locks and says so when the game was unlocked; when locked, changes nothing.
    bool takeLock();

    // ---- endings: fail "name", win "name"; no name records no ending ---------------------
    void GameOver(const std::string& name = "");
    void GameCompelete(const std::string& name = "");

    // The scene a level ends on, the last rows of a failure or a win: hide "a", show "b",
    // picture of the result object := the picture, then fail or win.
    //
    //     endWith({"nanzhu"}, {"nanzhucos"}, spNO).GameOver("小樱橘子头");
    //     endWith({"nanzhu", "nvzhu"}, {"nanzhuxiao"}, spYES).GameCompelete("金色独角仙");
    //     endWith({}, {"huo"}, spNO).GameOver();  // shows only
    //
    // Nothing changes until its GameOver or GameCompelete runs, which does the rows in that
    // order; a name the level lacks abandons the rest of them, as a row of its own would.
    class [[nodiscard]] Ending {
    public:
        // picture of "failed2" := the picture; fail "name".
        void GameOver(const std::string& name = "");
        // picture of "success" := the picture; win "name".
        void GameCompelete(const std::string& name = "");

    private:
        friend class BaseProp;
        Ending(BaseProp& script, std::initializer_list<SceneTarget> hide,
               std::initializer_list<SceneTarget> show, Sprite picture);
        void showScene(const char* resultObject);

        BaseProp& script_;
        std::vector<SceneTarget> hide_;
        std::vector<SceneTarget> show_;
        Sprite picture_;
    };
    Ending endWith(std::initializer_list<SceneTarget> hide, std::initializer_list<SceneTarget> show,
                   Sprite picture);
    // An ending that only sets the result picture: endWith(spNO).GameOver();
    Ending endWith(Sprite picture);

    // "effect SoundType.X", when the sound manager exists.
    void effect(SoundType sound);
    // Plays a level's own sound source at the effect channel's volume, so the effects switch
    // silences it as it does the game's own effects.
    static void playAsEffect(engine::AudioSource& source);

    // ---- tweens: each starts at once, owned by this script ----------------------------
    // Local position (whole, x or y) and world position; positions in the parent's units.
    ScriptTween move(const SceneTarget& target, Vec3 to, float seconds, Ease ease = kDefaultEase);
    ScriptTween moveX(const SceneTarget& target, float x, float seconds, Ease ease = kDefaultEase);
    ScriptTween moveY(const SceneTarget& target, float y, float seconds, Ease ease = kDefaultEase);
    ScriptTween moveWorld(const SceneTarget& target, Vec3 to, float seconds,
                          Ease ease = kDefaultEase);
    ScriptTween moveWorldX(const SceneTarget& target, float x, float seconds,
                           Ease ease = kDefaultEase);
    ScriptTween moveWorldY(const SceneTarget& target, float y, float seconds,
                           Ease ease = kDefaultEase);
    // To a local position in `jumps` hops `power` high.
    ScriptTween jump(const SceneTarget& target, Vec3 to, float power, int jumps, float seconds,
                     Ease ease = kDefaultEase);
    ScriptTween scale(const SceneTarget& target, float uniform, float seconds,
                      Ease ease = kDefaultEase);
    ScriptTween scale(const SceneTarget& target, Vec3 to, float seconds, Ease ease = kDefaultEase);
    ScriptTween scaleX(const SceneTarget& target, float x, float seconds, Ease ease = kDefaultEase);
    ScriptTween scaleY(const SceneTarget& target, float y, float seconds, Ease ease = kDefaultEase);
    // The object's rectangle.
    ScriptTween size(const SceneTarget& target, Vec2 to, float seconds, Ease ease = kDefaultEase);
    // Local / world Euler angles in degrees, the shortest way unless RotateMode::FullAngle.
    ScriptTween rotate(const SceneTarget& target, Vec3 degrees, float seconds,
                       Ease ease = kDefaultEase, RotateMode mode = RotateMode::Shortest);
    ScriptTween rotateWorld(const SceneTarget& target, Vec3 degrees, float seconds,
                            Ease ease = kDefaultEase, RotateMode mode = RotateMode::Shortest);
    // The opacity of the object's image.
    ScriptTween fade(const SceneTarget& target, float alpha, float seconds,
                     Ease ease = kDefaultEase);

    // ---- time ---------------------------------------------------------------------------
    // "after T s → m": after(T, &NanZhu03::m), a delayed call of a method of this script that
    // needs no binding (scene data still calls bound operations by name through invoke).
    // Delety is a routine to start: startRoutine(Delety(T, step)).
    template <class Script>
    void after(float seconds, void (Script::*method)()) {
        invoke(step(method), type().name() + " delayed step", seconds);
    }
    engine::Routine Delety(float timer, std::function<void()> play);

    // A method of this script as a callback: step(&NanZhu03::fall).
    template <class Script>
    std::function<void()> step(void (Script::*method)()) {
        static_assert(std::is_base_of_v<BaseProp, Script>);
        auto* script = dynamic_cast<Script*>(this);
        if (!script) throw engine::DataError("a step that is not a method of " + type().name());
        return [script, method] { (script->*method)(); };
    }

    // The prop record of the held item last accepted by ConstainIdRepeat, or none.
    std::shared_ptr<const Prop> tempProp;

private:
    ItemSlot* heldSlot() const;
    ScriptTween owned(engine::Tween tween, Ease ease);
};

}  // namespace game
