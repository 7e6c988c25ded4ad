/*
 * Answers the gallery pager's hooks and fills its two detail views from the AchievementManager
 * singleton, keeping no record of its own. Gallery positions pass through unchanged, and the names
 * and chapter numbers they yield become display text through the ending_texts lookups. The manager
 * must exist before the panel is used.
 */
#include "game/achievements/achievement_panel.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "game/achievements/achievement_content.h"
#include "game/achievements/achievement_manager.h"
#include "game/achievements/achievement_tip.h"
#include "game/achievements/ending_texts.h"

namespace game {

// Returned by reference, so a page change made through it lands in the manager itself.
int& AchievementPanel::currentPage() const {
    return AchievementManager::Instance->currentPage;
}

int AchievementPanel::maxPage() const {
    return AchievementManager::Instance->maxPage;
}

void AchievementPanel::refreshContent(engine::GameObject& content) {
    AchievementContent* page = content.getComponent<AchievementContent>();
    // A container without the component is a scene-data fault, so the error names the object's
    // path.
    if (!page) throw engine::DataError(content.path() + " has no AchievementContent");
    page->ChanggeIcon();
}

std::shared_ptr<engine::Picture> AchievementPanel::pictureAt(int position) const {
    return AchievementManager::Instance->GetSpAchievement(position);
}

void AchievementPanel::ShowEnding(int position) {
    ShowBigImage(position);
    const AchievementManager& record = *AchievementManager::Instance;
    bigTitle->text = endingTitle(record.GetAchievementName(position));
    bigChapter->text = chapterTitle(record.GetAchievementLevel(position));
}

void AchievementPanel::ShowClue(int position) {
    const AchievementManager& record = *AchievementManager::Instance;
    clue->text = endingClue(record.GetAchievementName(position));
    // Unlike the clue label, this one may be left unset.
    if (clueChapter) clueChapter->text = chapterTitle(record.GetAchievementLevel(position));
}

// Shows the counts as the manager last built them, without a rebuild: 7 reached of 40 reads
// "7/40".
void AchievementPanel::writeFoundCount() {
    const AchievementManager& record = *AchievementManager::Instance;
    AchievementNum->text =
        std::to_string(record.achievementNum) + "/" + std::to_string(record.achievementNumAll);
}

void AchievementPanel::bind(engine::Binder<AchievementPanel>& b) {
    b.field("tip", &AchievementPanel::tip)
        .field("AchievementNum", &AchievementPanel::AchievementNum)
        .field("bigTitle", &AchievementPanel::bigTitle)
        .field("bigChapter", &AchievementPanel::bigChapter)
        .field("clueChapter", &AchievementPanel::clueChapter)
        .field("clue", &AchievementPanel::clue);
}

}  // namespace game
