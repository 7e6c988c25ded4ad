#pragma once

#include <memory>

#include "engine/core/binder.h"
#include "engine/ui/text.h"
#include "game/achievements/achievement_tip.h"
#include "game/achievements/gallery_panel.h"

namespace game {

// The achievement gallery, opened from level selection: every ending of the achievement table
// on pages of 12, reached ones with their picture (tapped: the large view), the others under a
// question mark (tapped: the tip view). Pages come from AchievementManager.
class AchievementPanel : public GalleryPanel {
    ENGINE_COMPONENT(AchievementPanel, GalleryPanel)
public:
    engine::Ref<AchievementTip> tip;           // the tip view's reveal control
    engine::Ref<engine::Text> AchievementNum;  // found-count label: "reached/all"
    engine::Ref<engine::Text> bigTitle;        // the large view's ending title
    engine::Ref<engine::Text> bigChapter;      // the large view's chapter title
    engine::Ref<engine::Text> clueChapter;     // the tip view's: where the ending hides
    engine::Ref<engine::Text> clue;            // the tip view's clue, shown once revealed

    // The large view of the reached ending at gallery position `position`: its picture, title
    // and chapter.
    void ShowEnding(int position);
    // Readies the tip view with the clue of the ending at `position`.
    void ShowClue(int position);

    static void bind(engine::Binder<AchievementPanel>& b);

protected:
    int& currentPage() const override;
    int maxPage() const override;
    void refreshContent(engine::GameObject& content) override;
    std::shared_ptr<engine::Picture> pictureAt(int position) const override;
    void writeFoundCount() override;
};

}  // namespace game
