#include "game/screens/fanhui.h"

#include "engine/core/game_object.h"
#include "game/ads/admob_interface.h"

namespace game {

void Fanhui::fanhui() {
    over->setActive(false);
    open->setActive(true);
    if (AdmobInterface::instance) AdmobInterface::instance->RemoveBanner();
}

void Fanhui::bind(engine::Binder<Fanhui>& b) {
    b.field("over", &Fanhui::over).field("open", &Fanhui::open).method("fanhui", &Fanhui::fanhui);
}

}  // namespace game
