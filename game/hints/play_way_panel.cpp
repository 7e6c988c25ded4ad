/*
 * Lets a bound button hide the panel by deactivating its own object.
 */
#include "game/hints/play_way_panel.h"

#include "engine/core/game_object.h"

namespace game {

void PlayWayPanel::Close() {
    gameObject().setActive(false);
}

void PlayWayPanel::bind(engine::Binder<PlayWayPanel>& b) {
    b.method("Close", &PlayWayPanel::Close);
}

}  // namespace game
