/*
 * Leaves a result panel: the panel and the banner go first, then the manager decides between
 * returning at once through OnBackBtn and staying in the scene to show the closing panel.
 */
#include "game/screens/fanhui.h"

#include "engine/core/game_object.h"
#include "game/ads/admob_interface.h"
#include "game/core/ui_game_manager.h"

namespace game {

void Fanhui::fanhui() {
    over->setActive(false);
    if (AdmobInterface::instance) AdmobInterface::instance->RemoveBanner();
    // Without a manager the closing panel opens too, since nothing is there to lead back.
    if (UIGameManager::Instance && !UIGameManager::Instance->closingSequenceWelcome()) {
        UIGameManager::Instance->OnBackBtn();
        return;
    }
    // The rectangle advertisement goes with the result panel it stood beside.
    if (AdmobInterface::instance) AdmobInterface::instance->HideRect();
    open->setActive(true);
}

void Fanhui::bind(engine::Binder<Fanhui>& b) {
    b.field("over", &Fanhui::over).field("open", &Fanhui::open).method("fanhui", &Fanhui::fanhui);
}

}  // namespace game
