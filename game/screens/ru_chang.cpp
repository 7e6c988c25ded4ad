/*
 * Moves the object once at creation and leaves the slide to a tween.
 */
#include "game/screens/ru_chang.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void RuChang::awake() {
    engine::Vec3 position = game->localPosition();
    // Read before x is overwritten, since it is the tween's target.
    const float placedX = position.x;
    position.x = kStartX;
    game->setLocalPosition(position);
    engine::tween::moveLocalX(game, placedX, kSeconds).ease(engine::Ease::InOutCubic);
}

void RuChang::bind(engine::Binder<RuChang>& b) {
    b.field("game", &RuChang::game);
}

}  // namespace game
