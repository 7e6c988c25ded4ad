#pragma once

#include <vector>

#include "engine/core/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/content.h"

namespace game {

// Level selection: the 24 chapters on four pages of six that slide sideways, the page label,
// the settings button with its pop-in, the achievement button's new-ending dot, and the
// buttons for the tutorial level and the opening.
class ChoicePanel : public engine::Component {
    ENGINE_COMPONENT(ChoicePanel, engine::Component)
public:
    static constexpr float kPageWidth = 1080;  // canvas units: one screen
    static constexpr float kPageMoveSeconds = 0.5f;
    static constexpr int kChaptersPerPage = 6;

    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> lastBtn;
    engine::Ref<engine::GameObject> contentPrefab;  // template of one page
    engine::Ref<engine::GameObject> contentTrans;   // the strip holding the pages side by side
    std::vector<engine::Ref<Content>> contentList;  // the pages made, in page order
    engine::Ref<engine::Text> text;                 // page label, "1/4"
    engine::Ref<engine::Button> configBtn;
    engine::Ref<engine::GameObject> config;  // the settings panel
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::GameObject> achievementPanel;  // the achievement gallery

    // A page button pressed while the strip is moving only clicks.
    void OnNextBtn();
    void OnLastBtn();
    void ChangePage();
    void ChangeLevel();
    void PlayAni();
    void OnConfigBtn();
    void OnAchievementBtn();
    void OnBackBtn();
    // The tutorial level, and the opening (level 0).
    void OnEndAni();
    void OnStartAni();

    static void bind(engine::Binder<ChoicePanel>& b);

protected:
    // Builds the pages.
    void start() override;
    // Refreshes the reached endings and the new-ending dot.
    void onEnable() override;

private:
    void createPages();
    // The page to open on: after a return from a level, the page of the chapter just played
    // (the stored "ZQCurrentLevel"); otherwise the first.
    static int returnPage();
    // Slides the strip one page by `dx` and takes page presses again once it has arrived.
    void moveStrip(float dx);
    static void playClick();

    bool isClick = true;  // no page move is running
};

}  // namespace game
