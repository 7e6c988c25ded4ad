#pragma once

#include "engine/core/binder.h"
#include "engine/ui/image.h"

namespace game {

// The settings panel: music and effect switches, each with the mark drawn across it while it
// is off, the how-to-play panel, a replay of the tutorial level, the store review, and the way
// back. Named "TipPanel", it sits over level selection and its back button returns to the
// start panel in place; under any other name, back reloads the start scene.
class ConfigPanel : public engine::Component {
    ENGINE_COMPONENT(ConfigPanel, engine::Component)
public:
    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::GameObject> choicePanel;
    engine::Ref<engine::Image> image;              // the panel's own picture
    engine::Ref<engine::GameObject> gang;          // across the music switch while music is off
    engine::Ref<engine::GameObject> gang2;         // across the effect switch while effects are off
    engine::Ref<engine::GameObject> playWayPanel;  // how to play, popped in over its backdrop

    void ChangeBgm();
    void ChangeEffect();
    // The click plays before the switch flips: turned off, effects cut it short.
    void OnBgmBtn();
    void OnEffectBtn();
    void OnBack();
    void OnPlayWay();
    // Starts the tutorial level, even after it was completed.
    void OnPlayWayBtn();
    void OnComment();
    void CloseBtn(engine::GameObject& panel);

    static void bind(engine::Binder<ConfigPanel>& b);

protected:
    void onEnable() override {
        ChangeBgm();
        ChangeEffect();
    }
};

}  // namespace game
