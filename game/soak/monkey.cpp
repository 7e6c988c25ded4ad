#include "game/soak/monkey.h"

#include <array>
#include <vector>

#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/input/hit_test.h"
#include "game/core/ui_game_manager.h"
#include "game/inventory/item_grid.h"
#include "game/scenario/play_state.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scene_query.h"

namespace game {
namespace {

constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

// How often each move is drawn (relative weights): while a level takes input, and elsewhere
// (screens, result panels, a level busy with a reaction).
struct MoveWeight {
    Monkey::Move move;
    int inLevel;
    int elsewhere;
};
constexpr std::array<MoveWeight, 6> kWeights{{
    {Monkey::Move::LevelAction, 55, 0},
    {Monkey::Move::TapObject, 15, 45},
    {Monkey::Move::TapAnywhere, 15, 25},
    {Monkey::Move::Drag, 15, 10},
    {Monkey::Move::Back, 3, 5},
    {Monkey::Move::Wait, 12, 15},
}};

bool isInside(const engine::GameObject& object, const engine::GameObject* root) {
    for (const engine::GameObject* at = &object; at; at = at->parent())
        if (at == root) return true;
    return false;
}

bool levelTakesInput() {
    const UIGameManager* controller = UIGameManager::Instance.get();
    return controller && controller->isGameStart && shownPanel() == "none";
}

}  // namespace

int Monkey::below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

Monkey::Move Monkey::turn() {
    const bool inLevel = levelTakesInput();
    int total = 0;
    for (const MoveWeight& weight : kWeights) total += inLevel ? weight.inLevel : weight.elsewhere;
    int draw = below(total);
    Move move = Move::Wait;
    for (const MoveWeight& weight : kWeights) {
        draw -= inLevel ? weight.inLevel : weight.elsewhere;
        if (draw < 0) {
            move = weight.move;
            break;
        }
    }
    switch (move) {
        case Move::LevelAction:
            if (!levelAction()) tapAnywhere(), move = Move::TapAnywhere;
            break;
        case Move::TapObject:
            if (!tapObject(nullptr)) tapAnywhere(), move = Move::TapAnywhere;
            break;
        case Move::TapAnywhere:
            tapAnywhere();
            break;
        case Move::Drag:
            drag();
            break;
        case Move::Back:
            session_.runner().driver().back();
            break;
        case Move::Wait:
            break;
    }
    pause();
    return move;
}

bool Monkey::levelAction() {
    const std::vector<PlayerAction> offered = session_.actions();
    if (offered.empty()) return false;
    const ParsedScenario parsed = parseScenario(offered[size_t(below(int(offered.size())))].line);
    // The runner's complaints (the target moved away meanwhile) are no finding: the monkey
    // goes on whatever happened.
    for (const ScenarioCommand& command : parsed.commands) session_.runner().perform(command);
    return true;
}

bool Monkey::tapResultButton() {
    const UIGameManager* controller = UIGameManager::Instance.get();
    if (!controller) return false;
    const std::string panel = shownPanel();
    if (panel == "none") return false;
    return tapObject(panel == "failure" ? controller->FailedPanel.get()
                                        : controller->SuccessPanel.get());
}

bool Monkey::tapObject(const engine::GameObject* within) {
    engine::World& world = session_.runner().driver().world();
    std::vector<engine::Vec2> targets;
    forEachObject(world, [&](engine::GameObject& object) {
        if (!isShown(object) || (within && !isInside(object, within))) return;
        const engine::Vec2 centre = engine::rectangleCentreOnScreen(object);
        if (onCanvas(centre) && tapTakerAt(world, centre) == &object) targets.push_back(centre);
    });
    if (targets.empty()) return false;
    session_.runner().driver().tap(targets[size_t(below(int(targets.size())))]);
    return true;
}

void Monkey::tapAnywhere() {
    engine::HeadlessDriver& driver = session_.runner().driver();
    const engine::Vec2 point{float(below(int(kCanvasWidth))), float(below(int(kCanvasHeight)))};
    // One tap in four is a long press, up to 1.5 s.
    const int holdFrames = below(4) == 0 ? below(90) : 0;
    driver.press(point);
    driver.frames(holdFrames);
    driver.release(point);
    driver.frames(1);
}

void Monkey::drag() {
    std::vector<engine::Vec2> filledSlots;
    for (ItemGrid* slot : barSlots())
        if (slot->GetItem() && isShown(slot->gameObject()))
            filledSlots.push_back(engine::rectangleCentreOnScreen(slot->gameObject()));
    auto anywhere = [&] {
        return engine::Vec2{float(below(int(kCanvasWidth))), float(below(int(kCanvasHeight)))};
    };
    // Mostly an item of the bar, as a player tries it on everything; else a swipe.
    const engine::Vec2 from = !filledSlots.empty() && below(4) != 0
                                  ? filledSlots[size_t(below(int(filledSlots.size())))]
                                  : anywhere();
    // Drawn one after the other: the order of a call's arguments is the compiler's choice,
    // and the same seed must play the same game in every build.
    const engine::Vec2 to = anywhere();
    const int moves = 1 + below(20);
    session_.runner().driver().drag(from, to, moves);
}

void Monkey::pause() {
    // Often at once (a tap in the middle of an animation), often a moment, sometimes a while.
    const int kind = below(10);
    const int frames = kind < 5 ? below(6) : kind < 9 ? 6 + below(55) : 60 + below(180);
    session_.runner().driver().frames(frames);
}

}  // namespace game
