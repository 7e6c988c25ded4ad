#pragma once

#include "engine/core/binder.h"
#include "engine/ui/image.h"
#include "game/achievements/achievement_panel.h"

namespace game {

// One icon of the achievement gallery. Its object is named "Achievement" + its number on the
// page (1..12); it shows the ending at that place of the current page: the picture, under a
// question mark until the ending is reached. Its button (bound to OnClick) opens the large
// view of a reached ending (picture, title, chapter), or the tip view of one not reached yet
// (its own clue).
class AchevementIcon : public engine::Component {
    ENGINE_COMPONENT(AchevementIcon, engine::Component)
public:
    static constexpr const char* kNameWord = "Achievement";

    engine::Ref<engine::Image> image;                // the ending's picture
    engine::Ref<engine::GameObject> question;        // the question-mark cover
    engine::Ref<AchievementPanel> achievementPanel;  // the gallery
    engine::Ref<engine::GameObject> panel1;          // the large view
    engine::Ref<engine::GameObject> panel2;          // the tip view

    // Shows the ending of this icon's place on the current page (nothing past the table's
    // end), covered or not.
    void ChangeAchievement();
    // The 1-based table position of this icon on the current page.
    int GetAchevementId();
    void OpenAchievement();   // reached: uncovered
    void CloseAchievement();  // not reached: under the question mark
    void OnClick();

    static void bind(engine::Binder<AchevementIcon>& b);

protected:
    void start() override;

private:
    int currentAchevementId = 0;  // the table position shown
    int startId = 0;              // number on the page, from the object's name
    bool isPanel1 = false;        // the ending shown has been reached
};

}  // namespace game
