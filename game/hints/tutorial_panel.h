#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/text.h"

namespace game {

// The tutorial level's animated introduction, shown over the level by the play controller: a
// hand taps a special object (it flies into a pictured item bar), picks that item in the bar
// and drags it onto an object, which changes, with a caption for each gesture. The enter
// button it shows at the end closes it and marks the tutorial as seen; so does a tap anywhere
// on the panel, for a player who needs no introduction. Each opening plays the timeline from
// its beginning.
//
// Its objects are found by name in `gameObjects`: "bg", "Quan" (the blinking ring), "Hand",
// "position1", "position2" (where the hand's first two strokes start), "JianDao" (the special
// object), "itemPack" (the pictured bar), "Item" (the item in it), "HandItem" (the item in
// the hand, a child of "Hand"), "beer" and "badBeer" (the object before and after), "EnterBtn".
class TutorialPanel : public engine::Component, public engine::PointerClickHandler {
    ENGINE_COMPONENT(TutorialPanel, engine::Component)
public:
    static constexpr float kStrokeSeconds = 2;          // each move of the hand
    static constexpr float kAfterStrokeSeconds = 3.2f;  // from a stroke's start to the next step
    static constexpr float kCaptionFadeSeconds = 1;

    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    engine::Ref<engine::Text> text;  // the caption

    // The first of `gameObjects` with that name, or none.
    engine::GameObject* GetObj(const std::string& name) const;
    // Stores that the tutorial has been seen and closes the panel.
    void OnEnterBtn();
    engine::Routine StartTuTorialPanel();

    void onPointerClick(const engine::PointerEvent& event) override;

    static void bind(engine::Binder<TutorialPanel>& b);

protected:
    // Back to the first picture, then the timeline from its start.
    void onEnable() override;

private:
    // The named object; a name the panel lacks is a data error.
    engine::GameObject& obj(const std::string& name) const;
    void show(const std::string& name) { obj(name).setActive(true); }
    void hide(const std::string& name) { obj(name).setActive(false); }
    // The caption in the current language; a missing key shows nothing.
    void caption(const std::string& key);
    // Moves "Hand" to the world position of `target` over one stroke; `then` runs at its end.
    void stroke(const std::string& target, std::function<void()> then);
};

}  // namespace game
