/*
 * Refreshes the icons of a gallery page from the manager's currentPage, which must be set before
 * ChanggeIcon() runs; each icon then shows or hides by its position.
 */
#include "game/achievements/achievement_content.h"

#include "engine/core/game_object.h"
#include "game/achievements/achievement_manager.h"

namespace game {

void AchievementContent::ChanggeIcon() {
    const int entries = AchievementManager::Instance->achievementNumAll;
    for (const engine::Ref<AchevementIcon>& icon : achevementIcons) {
        icon->ChangeAchievement();
        engine::GameObject& object = icon->gameObject();
        // With 15 entries, page 2 keeps numbers 1 to 3 (positions 13 to 15) and hides the rest.
        if (icon->GetAchevementId() > entries)
            object.setActive(false);
        else if (!object.activeSelf())
            object.setActive(true);
    }
}

void AchievementContent::bind(engine::Binder<AchievementContent>& b) {
    b.field("achevementIcons", &AchievementContent::achevementIcons)
        .method("ChanggeIcon", &AchievementContent::ChanggeIcon);
}

}  // namespace game
