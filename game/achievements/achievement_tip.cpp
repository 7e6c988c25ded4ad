/*
 * Swaps a reveal button for the clue after a rewarded video: the tap asks for the video, and the
 * video's callback does the swap.
 */
#include "game/achievements/achievement_tip.h"

#include "engine/core/game_object.h"
#include "game/ads/admob_interface.h"

namespace game {

// The listener is added here and not in onEnable, so reopening the view doesn't stack a second one
// and one tap asks for one video.
void AchievementTip::start() {
    getTipBtn->onClick.addListener([self = engine::Ref<AchievementTip>(this)] {
        if (self) self->ShowVedio();
    });
}

void AchievementTip::onEnable() {
    getTipBtn->gameObject().setActive(true);
    showText->setActive(false);
}

void AchievementTip::ShowVedio() {
    AdmobInterface::instance->ShowRewardVideo([self = engine::Ref<AchievementTip>(this)] {
        if (self) self->ShowText();
    });
}

void AchievementTip::ShowText() {
    getTipBtn->gameObject().setActive(false);
    showText->setActive(true);
}

void AchievementTip::bind(engine::Binder<AchievementTip>& b) {
    b.field("getTipBtn", &AchievementTip::getTipBtn)
        .field("showText", &AchievementTip::showText)
        .method("ShowVedio", &AchievementTip::ShowVedio)
        .method("ShowText", &AchievementTip::ShowText);
}

}  // namespace game
