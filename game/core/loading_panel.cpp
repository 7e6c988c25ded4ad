#include "game/core/loading_panel.h"

#include <array>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/system/system_services.h"
#include "engine/tween/tweens.h"
#include "game/core/ui_game_manager.h"

namespace game {
namespace {

// Where each figure hops to, in the panel's canvas units; the hop outlasts the panel.
struct Hop {
    engine::Ref<engine::GameObject> LoadingPanel::*figure;
    engine::Vec3 target;
};
constexpr float kHopPower = 100;
constexpr int kHopCount = 4;
constexpr float kHopSeconds = 5;

}  // namespace

void LoadingPanel::start() {
    startRoutine(PresentLevel());
    jumpOneFigure();
}

engine::Routine LoadingPanel::PresentLevel() {
    co_await engine::WaitSeconds{kLoadingSeconds};
    // The panel goes whatever the level did, so a broken level never leaves it on screen.
    engine::runStep("UIGameManager.LoadLevel", [] { UIGameManager::Instance->LoadLevel(); });
    gameObject().setActive(false);
}

void LoadingPanel::jumpOneFigure() {
    static const std::array<Hop, 5> hops = {{
        {&LoadingPanel::game, {-18, 166, 0}},
        {&LoadingPanel::game1, {397, -786, 0}},
        {&LoadingPanel::game2, {179, -785.95f, 0}},
        {&LoadingPanel::game3, {-50.4f, -795.65f, 0}},
        {&LoadingPanel::game4, {-323.7f, -795.65f, 0}},
    }};
    const Hop& hop = hops[engine::System::randomRange(0, int(hops.size()))];
    engine::tween::jumpLocal(this->*hop.figure, hop.target, kHopPower, kHopCount, kHopSeconds);
}

void LoadingPanel::bind(engine::Binder<LoadingPanel>& b) {
    b.field("game", &LoadingPanel::game)
        .field("game1", &LoadingPanel::game1)
        .field("game2", &LoadingPanel::game2)
        .field("game3", &LoadingPanel::game3)
        .field("game4", &LoadingPanel::game4);
}

}  // namespace game
