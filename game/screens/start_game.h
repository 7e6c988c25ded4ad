#pragma once

#include "engine/core/binder.h"

namespace game {

// The start scene's controller: it opens the panel the store names under "OpenPanel" (the
// start panel after boot, level selection after a return from a level), plays the music, and
// makes its canvas the layer the tap rings go under.
class StartGame : public engine::Component {
    ENGINE_COMPONENT(StartGame, engine::Component)
public:
    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::GameObject> choicePanel;
    // The achievement gallery, opened over level selection when "OpenPanel" names it.
    engine::Ref<engine::GameObject> achievementPanel;
    // Further objects of the start scene that the flow itself does not use.
    engine::Ref<engine::GameObject> over;
    engine::Ref<engine::GameObject> mask;

    void OpenPanel(engine::GameObject& panel);
    void ClosePanel(engine::GameObject& panel);

    static void bind(engine::Binder<StartGame>& b);

protected:
    void start() override;
};

}  // namespace game
