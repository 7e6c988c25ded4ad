/*
 * Refreshes the achievement counts each time the card is enabled and writes them into its label,
 * while its two buttons lead out of the level. The managers and the ad layer may be absent: their
 * step is then skipped, and the gallery button still changes the scene.
 */
#include "game/screens/story_end_card.h"

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/achievements/achievement_manager.h"
#include "game/ads/admob_interface.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/core/ui_game_manager.h"

namespace game {

void StoryEndCard::onEnable() {
    if (!foundCount || !AchievementManager::Instance) return;
    AchievementManager& record = *AchievementManager::Instance;
    // Called before the two counts are read; with 3 found of 12 the label becomes "3/12".
    record.UpdateDta();
    foundCount->text =
        std::to_string(record.achievementNum) + "/" + std::to_string(record.achievementNumAll);
}

void StoryEndCard::OnGalleryBtn() {
    if (AdmobInterface::instance) AdmobInterface::instance->HideRect();
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(SoundType::playButton);
    // Stored before the scene loads, since StartGame::start reads this key to decide which panels
    // to open.
    engine::Store::instance().setString(Constant::OpenPanel, Constant::AchievementPanel);
    world()->loadScene(Constant::StartGameScene);
}

void StoryEndCard::OnHomeBtn() {
    if (UIGameManager::Instance) UIGameManager::Instance->OnBackBtn();
}

void StoryEndCard::bind(engine::Binder<StoryEndCard>& b) {
    b.field("foundCount", &StoryEndCard::foundCount)
        .method("OnGalleryBtn", &StoryEndCard::OnGalleryBtn)
        .method("OnHomeBtn", &StoryEndCard::OnHomeBtn);
}

}  // namespace game
