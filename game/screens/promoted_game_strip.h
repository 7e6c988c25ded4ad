#pragma once

#include <optional>

#include "engine/core/binder.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "game/screens/game_url.h"

namespace game {

// The strip of a result panel that offers one of our other games. Each time the panel is
// shown it draws a game from `game` at random, shows its picture on `image` and hides the
// panel's stand-in for the strip (which stays when there is nothing to offer); a tap on the
// strip (OnBtn) opens the shown game's page. Success and Failed differ only in the name of
// the stand-in's field.
class PromotedGameStrip : public engine::Component {
    ENGINE_COMPONENT(PromotedGameStrip, engine::Component)
public:
    GameUrlGrounp game;
    engine::Ref<engine::Image> image;

    // Opens the page of the game shown now.
    void OnBtn();
    // The game shown now; none until the panel has been shown with a non-empty list.
    const GameUrl* shownGame() const { return gameUrl ? &*gameUrl : nullptr; }

    static void bind(engine::Binder<PromotedGameStrip>& b);

protected:
    // Draws and shows a game. An empty list is a data error: the stand-in stays.
    void onEnable() override;
    // The panel's object that the strip hides once it shows a game.
    virtual engine::Ref<engine::GameObject>& standIn() = 0;

private:
    std::optional<GameUrl> gameUrl;  // the game shown
    int num = -1;                    // its index in game.games
};

// The promoted-game strip of the success panel.
class Success : public PromotedGameStrip {
    ENGINE_COMPONENT(Success, PromotedGameStrip)
public:
    engine::Ref<engine::GameObject> succeed;

    static void bind(engine::Binder<Success>& b);

protected:
    engine::Ref<engine::GameObject>& standIn() override { return succeed; }
};

// The promoted-game strip of the failure panel.
class Failed : public PromotedGameStrip {
    ENGINE_COMPONENT(Failed, PromotedGameStrip)
public:
    engine::Ref<engine::GameObject> failed;

    static void bind(engine::Binder<Failed>& b);

protected:
    engine::Ref<engine::GameObject>& standIn() override { return failed; }
};

}  // namespace game
