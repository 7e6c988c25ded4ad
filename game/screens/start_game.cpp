/*
 * Chooses which panel the start scene opens with, from one name kept in the store, and gives its
 * buttons two handlers that play a sound and show or hide whichever panel they are passed.
 * GameManager and SoundManager must both have their instances before this component starts.
 */
#include "game/screens/start_game.h"

#include "engine/store/store.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/core/game_manager.h"

namespace game {

void StartGame::start() {
    GameManager::Instance->canvas = &gameObject();
    // Both are hidden first, whatever the scene file left active, so that the stored name alone
    // decides which of them shows.
    startPanel->setActive(false);
    choicePanel->setActive(false);
    // Any other value, the empty text included, opens neither: the scene shows what its data
    // shows.
    const std::string panel = engine::Store::instance().getString(Constant::OpenPanel);
    if (panel == Constant::StartPanel) startPanel->setActive(true);
    if (panel == Constant::ChoicePanel) choicePanel->setActive(true);
    // Level selection is shown as well, so closing the gallery leaves it in view. Without an
    // achievementPanel this name opens neither.
    if (panel == Constant::AchievementPanel && achievementPanel) {
        choicePanel->setActive(true);
        achievementPanel->setActive(true);
    }
    SoundManager::Instance->PlayBgm(SoundType::bgm, true);
}

void StartGame::OpenPanel(engine::GameObject& panel) {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
    panel.setActive(true);
}

void StartGame::ClosePanel(engine::GameObject& panel) {
    SoundManager::Instance->PlayEffect(SoundType::CloseWindows);
    panel.setActive(false);
}

void StartGame::bind(engine::Binder<StartGame>& b) {
    b.field("startPanel", &StartGame::startPanel)
        .field("choicePanel", &StartGame::choicePanel)
        .field("achievementPanel", &StartGame::achievementPanel)
        .field("over", &StartGame::over)
        .field("mask", &StartGame::mask)
        .method("OpenPanel", &StartGame::OpenPanel)
        .method("ClosePanel", &StartGame::ClosePanel);
}

}  // namespace game
