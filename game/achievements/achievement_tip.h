#pragma once

#include "engine/core/binder.h"
#include "engine/ui/button.h"

namespace game {

// The tip view of an ending not reached yet: its clue stays hidden behind a reveal button
// until the player has watched a rewarded video to its end. Each opening hides it again.
class AchievementTip : public engine::Component {
    ENGINE_COMPONENT(AchievementTip, engine::Component)
public:
    engine::Ref<engine::Button> getTipBtn;     // the reveal button
    engine::Ref<engine::GameObject> showText;  // what shows the clue

    // Asks for a rewarded video; the clue shows only when the video reports it was watched.
    void ShowVedio();
    void ShowText();

    static void bind(engine::Binder<AchievementTip>& b);

protected:
    void start() override;
    void onEnable() override;
};

}  // namespace game
