/*
 * Ties a gallery icon to the table entry at its place on the manager's current page. start() and
 * every later ChangeAchievement() recompute that position, then set picture and cover. OnClick()
 * recomputes nothing: it uses the position and reached flag already stored.
 */
#include "game/achievements/achevement_icon.h"

#include "engine/core/game_object.h"
#include "game/achievements/achievement_manager.h"

namespace game {

void AchevementIcon::start() {
    ChangeAchievement();
}

int AchevementIcon::GetAchevementId() {
    // 0 marks a number not read yet; once found it is kept, so a later rename of the object has no
    // effect.
    if (startId == 0) startId = GalleryPanel::iconNumber(gameObject(), kNameWord);
    // Number 3 on page 2 gives 3 + (2 - 1) * 12 = position 15.
    return startId +
           (AchievementManager::Instance->currentPage - 1) * AchievementManager::kIconsPerPage;
}

void AchevementIcon::ChangeAchievement() {
    AchievementManager& record = *AchievementManager::Instance;
    currentAchevementId = GetAchevementId();
    // Must precede the lookups below, for which a position past the end is a data error.
    if (currentAchevementId > record.achievementNumAll) return;  // the page hides this icon
    image->picture = record.GetSpAchievement(currentAchevementId);
    if (record.ContainsAchievement(record.GetAchievementName(currentAchevementId)))
        OpenAchievement();
    else
        CloseAchievement();
}

void AchevementIcon::OpenAchievement() {
    isPanel1 = true;
    question->setActive(false);
}

void AchevementIcon::CloseAchievement() {
    isPanel1 = false;
    question->setActive(true);
}

void AchevementIcon::OnClick() {
    if (!isPanel1) {
        achievementPanel->ShowClue(currentAchevementId);
        panel2->setActive(true);
        return;
    }
    achievementPanel->ShowEnding(currentAchevementId);
    panel1->setActive(true);
}

void AchevementIcon::bind(engine::Binder<AchevementIcon>& b) {
    b.field("image", &AchevementIcon::image)
        .field("question", &AchevementIcon::question)
        .field("achievementPanel", &AchevementIcon::achievementPanel)
        .field("panel1", &AchevementIcon::panel1)
        .field("panel2", &AchevementIcon::panel2)
        .method("ChangeAchievement", &AchevementIcon::ChangeAchievement)
        .method("OpenAchievement", &AchevementIcon::OpenAchievement)
        .method("CloseAchievement", &AchevementIcon::CloseAchievement)
        .method("OnClick", &AchevementIcon::OnClick);
}

}  // namespace game
