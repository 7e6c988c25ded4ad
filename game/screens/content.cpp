#include "game/screens/content.h"

#include "engine/core/errors.h"
#include "game/core/game_manager.h"

namespace game {

void Content::ChangeLevel() {
    // Each button on its own step: one broken card leaves the rest of the page set.
    for (const auto& button : levels)
        engine::runStep("Level.ChangeLevel", [&] { button->ChangeLevel(); });
}

void Content::PlayAni() {
    if (contentNum != GameManager::Instance->multiple) return;
    for (const auto& button : levels) engine::runStep("Level.QiaoAni", [&] { button->QiaoAni(); });
}

void Content::bind(engine::Binder<Content>& b) {
    b.field("levels", &Content::levels)
        .field("contentNum", &Content::contentNum)
        .method("ChangeLevel", &Content::ChangeLevel)
        .method("PlayAni", &Content::PlayAni);
}

}  // namespace game
