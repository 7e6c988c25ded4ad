#include "game/explore/level_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_events.h"
#include "engine/input/pointer_handlers.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/base/constant.h"
#include "game/core/ui_game_manager.h"
#include "game/explore/state_digest.h"
#include "game/hints/tutorial_panel.h"
#include "game/interaction/base_prop.h"
#include "game/interaction/prop.h"
#include "game/inventory/item_grid.h"
#include "game/inventory/item_pack.h"
#include "game/scenario/play_state.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scene_query.h"

namespace game {
namespace {

// Something on the object besides a pickable prop does something with a tap (a
// PointerEvents only when its tap is bound: a drop target's pointer-enter alone takes no tap).
bool takesTaps(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled() || dynamic_cast<const Prop*>(component.get()))
            continue;
        if (auto* events = dynamic_cast<const engine::PointerEvents*>(component.get())) {
            if (!events->pointerClick.empty()) return true;
        } else if (dynamic_cast<const engine::PointerClickHandler*>(component.get()) ||
                   dynamic_cast<const engine::Button*>(component.get())) {
            return true;
        }
    }
    return false;
}

// A scripted object that a drop reaches: its pointer-enter registers a reaction.
bool takesDrops(const engine::GameObject& object) {
    if (!object.getComponent<BaseProp>()) return false;
    for (const auto* events : object.getComponents<engine::PointerEvents>())
        if (events->isActiveAndEnabled() && !events->pointerEnter.empty()) return true;
    return false;
}

// Visits a parent before its children, which gives the order of the actions. An inactive object
// ends its whole branch, while an active one that is not shown is only left out itself: its
// children are still looked at.
void visitShown(engine::GameObject& object, const std::function<void(engine::GameObject&)>& fn) {
    if (!object.activeInHierarchy()) return;
    if (isShown(object)) fn(object);
    for (const auto& child : object.children()) visitShown(*child, fn);
}

// The scenario's name for `object`: its own name when that finds it, else none.
std::optional<std::string> nameFinding(const engine::World& world, engine::GameObject& object) {
    // Several objects can share a name, but a scenario line can only say the name. Comparing
    // addresses keeps an object only when the lookup leads back to it, so a line never gets
    // written for one object and carried out on another.
    if (findShown(world, object.name()) == &object) return object.name();
    return std::nullopt;
}

// The name of the first empty bar slot a drop lands on, if any.
std::optional<std::string> freeBarSlot(const engine::World& world) {
    // actions() calls this only after it has matched a slot with the pack's merge slot, so the
    // pack is taken as present.
    const ItemPack* bar = ItemPack::Instance.get();
    for (ItemGrid* slot : barSlots()) {
        engine::GameObject& object = slot->gameObject();
        if (slot == bar->mergeItem.get() || slot->GetItem() || !isShown(object)) continue;
        // An empty slot is still passed over when it lacks the tag or when a drop at its centre
        // would not land on it.
        if (!object.compareTag(Constant::NormalItem) ||
            landingProblem(world, engine::rectangleCentreOnScreen(object), object))
            continue;
        if (std::optional<std::string> name = nameFinding(world, object)) return name;
    }
    return std::nullopt;
}

// Keeps a name together as one word of a scenario line: nanzhu stays as it is, while a name with a
// blank or a # in it, and an empty name, get quotes.
std::string quotedWord(const std::string& name) {
    const bool plain = !name.empty() && name.find_first_of(" \t#\"\\") == std::string::npos;
    return plain ? name : "\"" + name + "\"";
}

// The picture the shown result panel presents: the level scripts set it on "success" or
// "failed2".
std::string resultPicture(const UIGameManager& controller, bool success) {
    // Each link may be missing (the panel, its child, the image, the picture); the answer is then
    // an empty text.
    const engine::GameObject* panel =
        success ? controller.SuccessPanel.get() : controller.FailedPanel.get();
    const engine::GameObject* shown =
        panel ? panel->find(success ? "success" : "failed2") : nullptr;
    const auto* image = shown ? shown->getComponent<engine::Image>() : nullptr;
    return image && image->picture ? image->picture->path().generic_string() : "";
}

}  // namespace

std::string LevelSession::waitLine(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "wait %.4f", frames * engine::Engine::kFixedStep);
    return text;
}

LevelSession::LevelSession(const ScenarioOptions& options, int level)
    : runner_(options, std::cout, "explore"), level_(level) {}

// A line that does not parse is reported before any of it is performed. Otherwise the commands run
// in order up to the first that fails, and those before it have already taken effect. An empty
// outcome means success.
ScenarioRunner::Outcome LevelSession::play(const std::string& line) {
    const ParsedScenario parsed = parseScenario(line);
    if (!parsed.ok()) return line + ": " + parsed.errors.front().message;
    for (const ScenarioCommand& command : parsed.commands)
        if (ScenarioRunner::Outcome problem = runner_.perform(command))
            return command.text + ": " + *problem;
    return std::nullopt;
}

ScenarioRunner::Outcome LevelSession::start(StepLines& lines, Settled& settled) {
    // A chapter is played as by someone who has done the tutorial; the tutorial level as on
    // the first run.
    if (level_ != Constant::TutorialLevel) {
        lines.push_back("store ZQTutorial 1");
        if (ScenarioRunner::Outcome problem = play(lines.back())) return problem;
    }
    lines.push_back("play " + std::to_string(level_));
    if (ScenarioRunner::Outcome problem = play(lines.back())) return problem;
    settled = settle(lines);
    startMoving_ = movingObjects(levelRoot());
    return std::nullopt;
}

// Does not settle between lines: the recorded list already holds the waits, and settling here
// would add frames the first run did not have.
ScenarioRunner::Outcome LevelSession::replay(const StepLines& lines) {
    for (const std::string& line : lines)
        if (ScenarioRunner::Outcome problem = play(line)) return problem;
    return std::nullopt;
}

ScenarioRunner::Outcome LevelSession::act(const PlayerAction& action, StepLines& lines,
                                          Settled& settled, bool& changedAtOnce,
                                          const RacePoint& race) {
    const std::string before = digest();
    lines.push_back(action.line);
    ScenarioRunner::Outcome problem = play(action.line);
    changedAtOnce = digest() != before;
    settled = settle(lines, race);
    // The item-obtained popup lies over the level until it is tapped away.
    if (!problem && settled.playersTurn() && findShown(runner_.driver().world(), "TipPanel")) {
        lines.push_back("tap TipPanel");
        problem = play("tap TipPanel");
        settled = settle(lines, race);
    }
    return problem;
}

bool LevelSession::isQuiet() const {
    engine::World& world = const_cast<LevelSession*>(this)->runner_.driver().world();
    return engine::TweenManager::install(world).endingCount() == 0 &&
           world.scheduler().pendingInvokeCount() == 0 &&
           world.scheduler().runningRoutineCount() == 0;
}

std::optional<int> LevelSession::framesToNextMoment() const {
    engine::World& world = const_cast<LevelSession*>(this)->runner_.driver().world();
    std::optional<double> seconds = engine::TweenManager::install(world).secondsToNextMoment();
    if (std::optional<double> due = world.scheduler().nextDueTime())
        seconds = std::min(seconds.value_or(*due - world.time()), *due - world.time());
    if (!seconds) return std::nullopt;
    // Due work runs in the first frame at least its time later (a hair early counts).
    constexpr double kHair = 1e-6;
    return std::max(1, int(std::ceil((*seconds - kHair) / engine::Engine::kFixedStep)));
}

std::string LevelSession::cycleSignature(int framesToNext) const {
    engine::World& world = const_cast<LevelSession*>(this)->runner_.driver().world();
    const UIGameManager* controller = UIGameManager::Instance.get();
    const std::optional<double> due = world.scheduler().nextDueTime();
    // The level, and the item bar and its popup, which have their own animations.
    std::string everything = stateDigest(levelRoot(), true);
    if (ItemPack::Instance) everything += stateDigest(&ItemPack::Instance->gameObject(), true);
    if (controller && controller->tipPanel)
        everything += stateDigest(controller->tipPanel.get(), true);
    return everything + " " + std::to_string(framesToNext) + " " +
           (due ? std::to_string(std::lround((*due - world.time()) * 1000)) : "-") + " " +
           std::to_string(engine::TweenManager::install(world).count()) + " " +
           std::to_string(world.scheduler().pendingInvokeCount()) + " " +
           std::to_string(world.scheduler().runningRoutineCount()) + " " +
           (controller && controller->isGameStart ? "open" : "closed");
}

bool LevelSession::isLoopRound(int timesMet, int frames) const {
    const std::vector<std::string> moving = movingObjects(levelRoot());
    const bool sceneLife = std::all_of(moving.begin(), moving.end(), [&](const std::string& name) {
        return std::find(startMoving_.begin(), startMoving_.end(), name) != startMoving_.end();
    });
    if (sceneLife) return timesMet >= 2;
    return timesMet >= kLoopRounds && frames >= int(kLoopSeconds / engine::Engine::kFixedStep);
}

std::string LevelSession::momentSignature() const {
    engine::World& world = const_cast<LevelSession*>(this)->runner_.driver().world();
    const UIGameManager* controller = UIGameManager::Instance.get();
    return digest() + " " + std::to_string(engine::TweenManager::install(world).count()) + " " +
           std::to_string(world.scheduler().pendingInvokeCount()) + " " +
           std::to_string(world.scheduler().runningRoutineCount()) + " " +
           (controller && controller->isGameStart ? "open" : "closed");
}

Settled LevelSession::settle(StepLines& lines, const RacePoint& race) {
    Settled settled;
    const int limit = int(kMaxSettleSeconds / engine::Engine::kFixedStep);
    int frames = 0, steadySince = 0;
    int momentAt = 0, halfwayAt = -1;        // the frames of the next moment and halfway to it
    std::map<std::string, int> seenMoments;  // cycle signature -> times met
    std::string steadyDigest;
    for (;; ++frames) {
        const UIGameManager* controller = UIGameManager::Instance.get();
        const bool unlocked = controller && controller->isGameStart;
        const std::string panel = shownPanel();
        if (panel != "none") {
            settled.kind = Settled::Kind::Ended;
            settled.panel = panel;
            settled.ending = controller ? controller->playEnding().value_or("") : "";
            settled.picture = resultPicture(*controller, panel == "success");
            break;
        }
        if (isQuiet()) {
            settled.kind = unlocked ? Settled::Kind::Quiet : Settled::Kind::Locked;
            break;
        }
        // Work that repeats for ever beside the level (the tutorial's guiding hand) never
        // ends: an unlocked level with no delayed call to come, whose state holds still for
        // kSteadySeconds, is the player's turn, when it offers something to do.
        engine::Scheduler& scheduler = runner_.driver().world().scheduler();
        if (!unlocked || scheduler.pendingInvokeCount() > 0) {
            steadySince = frames, steadyDigest.clear();
        } else if (frames % kSteadyCheckFrames == 0) {
            const std::string now = stateDigest(levelRoot(), true);  // things in motion included
            if (now != steadyDigest) {
                steadySince = frames, steadyDigest = now;
            } else if (frames - steadySince >= int(kSteadySeconds / engine::Engine::kFixedStep) &&
                       (!actions().empty() || findShown(runner_.driver().world(), "TipPanel"))) {
                settled.kind = Settled::Kind::Quiet;
                break;
            }
        }
        if (frames >= limit) {
            // Past the limit an unlocked level is the player's turn all the same.
            settled.kind = unlocked ? Settled::Kind::Restless : Settled::Kind::TimedOut;
            break;
        }
        if (race && (frames == momentAt || frames == halfwayAt) &&
            !(controller && controller->playEnding()))  // after the ending nothing counts
            race(frames);
        if (frames == momentAt) {
            const std::optional<int> next = framesToNextMoment();
            momentAt = next ? frames + *next : -1;
            halfwayAt = next && *next >= 2 ? frames + *next / 2 : -1;
            // Motion that goes round for ever beside an open level (a rabbit that breathes,
            // a chain of tweens each starting the next) comes back to exactly the same
            // state, with the same work pending: from then on nothing new can happen, and it
            // is the player's turn when there is something to do. (A locked level's loop is
            // left to the time limit: the signature cannot see every piece of pending work.)
            // A script's counter is not in it either (a rod that swings five times, then
            // ends the level): see isLoopRound.
            if (next && unlocked && isLoopRound(++seenMoments[cycleSignature(*next)], frames) &&
                !actions().empty()) {
                settled.kind = Settled::Kind::Quiet;
                settled.looping = true;
                break;
            }
        }
        runner_.driver().frames(1);
    }
    if (frames > 0) lines.push_back(waitLine(frames));
    return settled;
}

// Null until the manager has a scene; actions() then offers nothing, and the digest leaves out the
// objects.
engine::GameObject* LevelSession::levelRoot() const {
    const UIGameManager* controller = UIGameManager::Instance.get();
    return controller && controller->scene ? &controller->scene->gameObject() : nullptr;
}

std::vector<PlayerAction> LevelSession::actions(bool evenLocked) const {
    std::vector<PlayerAction> found;
    engine::GameObject* root = levelRoot();
    const UIGameManager* controller = UIGameManager::Instance.get();
    if (!root || !controller || !(controller->isGameStart || evenLocked)) return found;
    engine::World& world = const_cast<LevelSession*>(this)->runner_.driver().world();
    auto reachable = [&](engine::GameObject& object) {
        const engine::Vec2 centre = engine::rectangleCentreOnScreen(object);
        return onCanvas(centre) && tapTakerAt(world, centre) == &object;
    };
    std::vector<int> picked;
    std::vector<std::string> dropTargets;
    auto collect = [&](engine::GameObject& object) {
        if (const Prop* prop = object.getComponent<Prop>(); prop && prop->isActiveAndEnabled()) {
            if (reachable(object) &&
                std::find(picked.begin(), picked.end(), prop->id) == picked.end()) {
                picked.push_back(prop->id);
                found.push_back({PlayerAction::Kind::Pick, prop->id, object.name(),
                                 "pick " + std::to_string(prop->id)});
            }
        }
        // A prop may carry a tap handler of its own (the butterfly that flies off when
        // touched): its tap is offered beside the pick, which may reach another prop of the
        // same item first.
        if (takesTaps(object) && reachable(object)) {
            if (std::optional<std::string> name = nameFinding(world, object))
                found.push_back({PlayerAction::Kind::Tap, 0, *name, "tap " + quotedWord(*name)});
        }
        if (takesDrops(object) &&
            !landingProblem(world, engine::rectangleCentreOnScreen(object), object))
            if (std::optional<std::string> name = nameFinding(world, object))
                dropTargets.push_back(*name);
    };
    visitShown(*root, collect);
    if (TutorialPanel* tutorial = world.findObjectOfType<TutorialPanel>())
        visitShown(tutorial->gameObject(), collect);

    const ItemPack* bar = ItemPack::Instance.get();
    const bool canMerge = bar && bar->mergeItem && isShown(bar->mergeItem->gameObject());
    for (ItemGrid* slot : barSlots()) {
        const Item* item = slot->GetItem();
        if (!item || !isShown(slot->gameObject())) continue;
        const std::string id = std::to_string(item->id());
        for (const std::string& target : dropTargets)
            found.push_back({PlayerAction::Kind::Drop, item->id(), target,
                             "drop " + id + " on " + quotedWord(target)});
        if (canMerge && slot != bar->mergeItem.get())
            found.push_back({PlayerAction::Kind::Merge, item->id(), "", "merge " + id});
        // The merge slot's item can go back onto the bar, onto a free slot of it.
        if (slot == bar->mergeItem.get())
            if (std::optional<std::string> freeSlot = freeBarSlot(world))
                found.push_back({PlayerAction::Kind::Unmerge, item->id(), *freeSlot,
                                 "drop " + id + " on " + quotedWord(*freeSlot)});
    }
    return found;
}

std::string LevelSession::digest() const {
    return stateDigest(levelRoot());
}

std::string LevelSession::sceneDigest() const {
    return game::sceneDigest(levelRoot());
}

std::string LevelSession::moving() const {
    std::string names;
    for (const std::string& name : movingObjects(levelRoot())) names += name + "\n";
    return names;
}

std::vector<std::string> LevelSession::takeErrors() {
    const std::vector<std::string>& lines = engine::Log::capturedErrors();
    // Copies only what came after the last call: with 5 lines seen and 7 captured, the last two.
    // The minimum keeps the start within the list if it has become shorter than logSeen_; the
    // result is then empty.
    std::vector<std::string> errors(lines.begin() + long(std::min(logSeen_, lines.size())),
                                    lines.end());
    logSeen_ = lines.size();
    return errors;
}

}  // namespace game
