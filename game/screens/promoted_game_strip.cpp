/*
 * Picks the game a result panel offers and opens its page on a tap. onEnable keeps a copy of the
 * drawn entry, which OnBtn reads later; the success and failure variants supply only the object to
 * hide, through standIn.
 */
#include "game/screens/promoted_game_strip.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/system/system_services.h"

namespace game {

void PromotedGameStrip::onEnable() {
    if (game.games.empty())
        throw engine::DataError(gameObject().path() + ": the promoted-game list is empty");
    num = engine::System::randomRange(0, int(game.games.size()));
    gameUrl = game.games[size_t(num)];
    image->picture = gameUrl->sprite;
    standIn()->setActive(false);
}

void PromotedGameStrip::OnBtn() {
    // Empty until onEnable has drawn a game; the tap is then logged and opens nothing.
    if (!gameUrl) {
        engine::Log::error(gameObject().path() + ": no promoted game is shown");
        return;
    }
    engine::System::openUrl(gameUrl->url);
}

void Success::bind(engine::Binder<Success>& b) {
    b.field("succeed", &Success::succeed);
}

void Failed::bind(engine::Binder<Failed>& b) {
    b.field("failed", &Failed::failed);
}

void PromotedGameStrip::bind(engine::Binder<PromotedGameStrip>& b) {
    b.field("game", &PromotedGameStrip::game)
        .field("image", &PromotedGameStrip::image)
        .method("OnBtn", &PromotedGameStrip::OnBtn);
}

}  // namespace game
