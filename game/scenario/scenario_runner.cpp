/*
 * Plays the commands of a parsed scenario on a headless engine and reports the ones that fail.
 * run() hands the commands in file order to perform(), which answers none on success or a text
 * saying what went wrong. Commands that touch the screen first find their object in the world,
 * then send a tap or a drag to the centre of its rectangle, so an object that covers it can take
 * the touch as it would from a player. The driver's world, the log watch and the booted flag are
 * shared by the commands of one runner, so what one command does is what the next one finds.
 */
#include "game/scenario/scenario_runner.h"

#include "engine/bridge/native_bridge.h"
#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_events.h"
#include "engine/log/printable_for_log.h"
#include "engine/store/store.h"
#include "engine/system/system_services.h"
#include "engine/ui/button.h"
#include "game/ads/desktop_native_app.h"
#include "game/base/constant.h"
#include "game/base/settings.h"
#include "game/core/game_manager.h"
#include "game/core/ui_game_manager.h"
#include "game/game_setup.h"
#include "game/interaction/prop.h"
#include "game/inventory/item_pack.h"
#include "game/scenario/log_watch.h"
#include "game/scenario/play_state.h"
#include "game/scenario/scenario_expectations.h"
#include "game/scenario/scene_query.h"
#include "game/screens/content.h"
#include "game/screens/level.h"

namespace game {
namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The bindings a tap on the component runs: a button's onClick, a PointerEvents' tap.
const std::vector<engine::EventBinding>* tapBindings(const engine::Component& component) {
    // Both answers point into the component itself, so they last no longer than it does. Null
    // means a component of neither kind, which is different from an empty list.
    if (auto* button = dynamic_cast<const engine::Button*>(&component))
        return &button->onClick.bindings;
    if (auto* events = dynamic_cast<const engine::PointerEvents*>(&component))
        return &events->pointerClick.bindings;
    return nullptr;
}

bool isBoundTo(const engine::Component& component, const engine::TypeInfo& type,
               const std::string& operation) {
    const std::vector<engine::EventBinding>* bindings = tapBindings(component);
    if (!bindings) return false;
    // A binding without a target is passed over before its type is asked for. The operation's name
    // must match exactly, while the target's type is tested with isA.
    for (const engine::EventBinding& binding : *bindings)
        if (binding.target && binding.target->type().isA(type) && binding.operation == operation)
            return true;
    return false;
}

}  // namespace

ScenarioRunner::ScenarioRunner(const ScenarioOptions& options, std::ostream& report,
                               std::string fileLabel)
    : report_(report), fileLabel_(std::move(fileLabel)) {
    engine::HeadlessOptions headless;
    headless.dataRoot = options.dataRoot;
    headless.randomSeed = options.randomSeed;
    headless.languageOverride = options.languageOverride;
    driver_ = std::make_unique<engine::HeadlessDriver>(headless);
    // The override follows the reload because a reload is also how the destructor undoes it; the
    // other way round the address would be lost.
    Settings::reload();
    Settings::override("adConfigAddress",
                       options.adConfigAddress.empty() ? kNoAdServer : options.adConfigAddress);
    installNativePart(options.nativePart);
    installGame(driver_->engine());
    // Runs last, so the hook gets a driver with the game already installed, but before the first
    // command and before the log watch exists.
    if (options.prepare) options.prepare(*driver_);
}

ScenarioRunner::~ScenarioRunner() {
    // Destroyed by hand because members otherwise outlive the destructor's body: the engine would
    // still be there while the native part is unregistered and the settings are reloaded.
    driver_.reset();
    // Leaves the process as it found it, for whatever runs next (a test suite runs many).
    engine::NativeBridge::unregisterAll();
    Settings::reload();
}

int ScenarioRunner::run(const std::vector<ScenarioCommand>& commands) {
    // The texts must be the same strings perform() later asks for, words[0] of the command, as the
    // watch knows no others.
    std::vector<std::string> logTexts;
    for (const ScenarioCommand& command : commands)
        if (command.verb == ScenarioVerb::ExpectLog) logTexts.push_back(command.words[0]);
    // The watch starts here, not in the constructor: a line logged during setup counts only if the
    // log still keeps it now.
    logWatch_ = std::make_unique<LogWatch>(logTexts);
    int failures = 0;
    for (const ScenarioCommand& command : commands) {
        // A failure does not end the run. Later commands play on in whatever state it left, so one
        // cause may be counted several times: a failed `pick 102` can also fail the `drop 102 on
        // NAME` after it.
        if (Outcome problem = perform(command)) {
            ++failures;
            // Written as the log writes its lines: a hostile file's ESC or NUL as \xNN.
            report_ << engine::printableForLog(fileLabel_ + ":" + std::to_string(command.line) +
                                               ": " + command.text + ": " + *problem)
                    << "\n";
        }
    }
    return failures;
}

// Expectations are answered before the check for a quit game, so a scenario can still look at the
// game after it has quit. A new verb that acts must stand before ExpectShown in the enum and get a
// case here.
ScenarioRunner::Outcome ScenarioRunner::perform(const ScenarioCommand& command) {
    if (command.verb == ScenarioVerb::ExpectLog) {
        if (logWatch_->seen(command.words[0])) return std::nullopt;
        return std::string("no log line contains it");
    }
    // ExpectLog is an expectation too by its place in the enum, so it has to be caught above: the
    // watch belongs to the runner and is not passed on here.
    if (command.isExpectation()) return unmetExpectation(command, driver_->world());
    const std::vector<std::string>& words = command.words;
    // Once the game has quit, nobody can play it any more.
    if (command.verb != ScenarioVerb::Wait && engine::System::quitRequested())
        return std::string("the game has quit");
    switch (command.verb) {
        case ScenarioVerb::Store:
            // The parser sets integerValue for an unquoted whole number: `store K 5` stores the
            // integer 5, `store K "5"` the text 5.
            if (command.integerValue)
                engine::Store::instance().setInt(words[0], command.number);
            else
                engine::Store::instance().setString(words[0], words[1]);
            return std::nullopt;
        case ScenarioVerb::Language:
            engine::System::setLanguageOverride(words[0]);
            return std::nullopt;
        case ScenarioVerb::Boot:
            return boot();
        case ScenarioVerb::Play:
            return play(command.number);
        case ScenarioVerb::Wait:
            driver_->advance(command.seconds);
            return std::nullopt;
        case ScenarioVerb::Tap:
            return tap(words[0]);
        case ScenarioVerb::Press:
            return press(words[0], words[1]);
        case ScenarioVerb::Pick:
            return pick(command.number);
        case ScenarioVerb::Drop: {
            engine::GameObject* target = findShown(driver_->world(), words[0]);
            if (!target) return whyNotShown(driver_->world(), words[0]);
            return drop(command.number, target, words[0]);
        }
        case ScenarioVerb::Merge:
            return merge(command.number);
        case ScenarioVerb::Back:
            driver_->back();
            return std::nullopt;
        case ScenarioVerb::Choose:
            return choose(command.number);
        default:
            // Reached by an acting verb that has no case above; the expectations have returned
            // before the switch.
            return std::string("not a command the runner knows");
    }
}

// Waits a limited number of frames, not real time. A frame runs before the condition is first
// asked, so a load just requested gets at least one frame even when the wanted scene name is
// already active, as when one `play` follows another.
bool ScenarioRunner::runUntil(const std::function<bool()>& done) {
    const int limit = int(kSceneWaitSeconds / engine::Engine::kFixedStep);
    for (int frame = 0; frame < limit; ++frame) {
        driver_->frames(1);
        if (done()) return true;
    }
    return false;
}

ScenarioRunner::Outcome ScenarioRunner::boot() {
    // Set before the outcome is known: after a failed boot, a later `play` goes straight to the
    // play scene instead of booting again. A `boot` line loads the first scene again whatever the
    // flag says.
    booted_ = true;
    engine::World& world = driver_->world();
    world.loadScene(Constant::InitScene);
    if (!runUntil([&] { return world.activeSceneName() == Constant::StartGameScene; }))
        return "the start scene did not appear within " + std::to_string(int(kSceneWaitSeconds)) +
               " s; the active scene is " + quoted(world.activeSceneName());
    driver_->frames(1);  // the start scene's first frame: its start() steps have run
    return std::nullopt;
}

// Boots first if no boot was tried yet, so a scenario may start with `play 3`. The steps then go
// from the scene to its controller, its level and its loading panel, and the first one missing
// gives the message.
ScenarioRunner::Outcome ScenarioRunner::play(int level) {
    if (!booted_)
        if (Outcome problem = boot()) return "boot: " + *problem;
    engine::World& world = driver_->world();
    // Stored before the load, so the number is in place when the scene's first steps run.
    engine::Store::instance().setInt(Constant::currentLevel, level);
    world.loadScene(Constant::StageHallScene);
    if (!runUntil([&] { return world.activeSceneName() == Constant::StageHallScene; }))
        return "the play scene did not load; the active scene is " +
               quoted(world.activeSceneName());
    driver_->frames(1);  // the start of play
    if (!UIGameManager::Instance) return std::string("the play scene has no play controller");
    // Level 0 is the opening, which has no level scene of its own.
    if (level != 0 && !UIGameManager::Instance->scene)
        return "the play scene has no level " + std::to_string(level) + " to play";
    // Looks the controller up afresh at each call, since it may go while frames run. A missing
    // controller or panel counts as gone, so a scene without a loading panel does not wait out the
    // limit.
    auto loadingPanelGone = [] {
        const UIGameManager* controller = UIGameManager::Instance.get();
        return !controller || !controller->loadPanel || !controller->loadPanel->activeInHierarchy();
    };
    // Asked once before waiting, because runUntil() would spend a frame even with the panel
    // already gone.
    if (!loadingPanelGone() && !runUntil(loadingPanelGone))
        return "the loading panel is still shown after " + std::to_string(int(kSceneWaitSeconds)) +
               " s";
    return std::nullopt;
}

ScenarioRunner::Outcome ScenarioRunner::tapObject(engine::GameObject& object) {
    const engine::Vec2 centre = engine::rectangleCentreOnScreen(object);
    // Off the canvas no tap is sent; on it the tap goes out even when something else will take it.
    if (!onCanvas(centre)) return landingProblem(driver_->world(), centre, object);
    // A player's tap lands wherever it lands; a wrong landing is reported after it.
    Outcome problem = landingProblem(driver_->world(), centre, object);
    // The object must not be used after this, as the tap may destroy it; the problem was worked
    // out beforehand for that reason.
    driver_->tap(centre);
    return problem;
}

ScenarioRunner::Outcome ScenarioRunner::tap(const std::string& name) {
    engine::GameObject* object = findShown(driver_->world(), name);
    if (!object) return whyNotShown(driver_->world(), name);
    return tapObject(*object);
}

// Needs at least one candidate, which press() and pick() make sure of. If the first is covered,
// the second off the screen and the third free, the third is tapped without complaint. If none can
// be reached, the first one is tapped where possible and the report is about it.
ScenarioRunner::Outcome ScenarioRunner::tapFirstReachable(
    const std::vector<engine::GameObject*>& candidates) {
    const engine::World& world = driver_->world();
    for (engine::GameObject* candidate : candidates) {
        const engine::Vec2 centre = engine::rectangleCentreOnScreen(*candidate);
        if (onCanvas(centre) && tapTakerAt(world, centre) == candidate) {
            // Judged before the tap, which may well unload the scene.
            const engine::Button* button = candidate->getComponent<engine::Button>();
            // A button that is not interactable still ends the search: it is tapped and reported,
            // and later candidates are not tried.
            Outcome problem;
            if (button && !button->isInteractable())
                problem = "the button " + candidate->path() + " is not interactable";
            driver_->tap(centre);
            return problem;
        }
    }
    engine::GameObject& first = *candidates.front();
    const engine::Vec2 centre = engine::rectangleCentreOnScreen(first);
    if (!onCanvas(centre)) return first.path() + " is off the screen at " + describePoint(centre);
    const engine::GameObject* taker = tapTakerAt(world, centre);
    // Worded before the tap, after which neither the taker nor the candidate need exist.
    const std::string problem = "the tap at " + describePoint(centre) + " on " + first.path() +
                                " is taken by " + (taker ? taker->path() : std::string("nothing"));
    driver_->tap(centre);
    return problem;
}

ScenarioRunner::Outcome ScenarioRunner::press(const std::string& typeName,
                                              const std::string& operation) {
    // The type and operation are checked first, so a misspelt name is told apart from a binding
    // that no shown object has.
    const engine::TypeInfo* type = engine::Registry::find(typeName);
    if (!type) return "no component type " + quoted(typeName);
    if (!type->hasOperation(operation)) return typeName + " has no operation " + quoted(operation);
    std::vector<engine::GameObject*> shown;
    engine::GameObject* hidden = nullptr;
    forEachObject(driver_->world(), [&](engine::GameObject& object) {
        for (const auto& component : object.components()) {
            if (!isBoundTo(*component, *type, operation)) continue;
            // The first matching component decides for its object, and the return below keeps an
            // object from being listed twice. A disabled component on a shown object counts as
            // hidden; the first hidden one is kept for the message.
            if (isShown(object) && component->isActiveAndEnabled())
                shown.push_back(&object);
            else if (!hidden)
                hidden = &object;
            return;
        }
    });
    if (shown.empty())
        return "no shown object's tap is bound to " + typeName + "." + operation +
               (hidden ? " (a hidden one is: " + hidden->path() + ")" : "");
    return tapFirstReachable(shown);
}

// Success means the tap landed on a prop with this id, not that the item reached the bar; `expect
// item` checks that. Several props may share an id, and the first reachable one is taken.
ScenarioRunner::Outcome ScenarioRunner::pick(int id) {
    std::vector<engine::GameObject*> shown;
    engine::GameObject* hidden = nullptr;
    forEachObject(driver_->world(), [&](engine::GameObject& object) {
        const Prop* prop = object.getComponent<Prop>();
        if (!prop || prop->id != id) return;
        if (isShown(object) && prop->isActiveAndEnabled())
            shown.push_back(&object);
        else if (!hidden)
            hidden = &object;
    });
    if (shown.empty())
        return "no shown prop carries item " + std::to_string(id) +
               (hidden ? " (a hidden one is: " + hidden->path() + ")" : "");
    return tapFirstReachable(shown);
}

// Drags from the slot to the target. Every check that can give up comes before the press; from
// there on the code runs through to the release, so the pointer is not left down for the next
// command.
ScenarioRunner::Outcome ScenarioRunner::drop(int id, engine::GameObject* target,
                                             const std::string& targetName) {
    ItemGrid* slot = slotHolding(id);
    if (!slot) return "no slot holds item " + std::to_string(id) + "; " + describeBar();
    engine::GameObject& slotObject = slot->gameObject();
    if (!isShown(slotObject))
        return "the slot holding item " + std::to_string(id) + " is hidden (" + slotObject.path() +
               ")";
    const engine::World& world = driver_->world();
    const engine::Vec2 from = engine::rectangleCentreOnScreen(slotObject);
    if (Outcome problem = landingProblem(world, from, slotObject)) return "the press: " + *problem;
    const engine::Vec2 to = engine::rectangleCentreOnScreen(*target);
    if (!onCanvas(to)) return target->path() + " is off the screen at " + describePoint(to);
    // Moving the pointer runs game code that may destroy the target, so the raw pointer is not
    // used after the press; this reference tells whether the object still exists.
    const engine::Ref<engine::GameObject> stillThere(target);
    driver_->press(from);
    // Starts at 1 because the press was already at `from`, and ends exactly on `to`: with 4 steps
    // the fractions would be 0.25, 0.5, 0.75 and 1.
    for (int step = 1; step <= kDragSteps; ++step)
        driver_->move(engine::lerp(from, to, float(step) / float(kDragSteps)));
    // Things may have moved or gone meanwhile: the release is judged as it happens.
    Outcome problem =
        stillThere ? landingProblem(world, to, *stillThere) : Outcome(targetName + " is gone");
    // Sent even when there is a problem, to end the drag. The point was measured before the press,
    // so a target that has moved since is judged at its old place.
    driver_->release(to);
    if (problem) return "the release on " + targetName + ": " + *problem;
    return std::nullopt;
}

ScenarioRunner::Outcome ScenarioRunner::merge(int id) {
    ItemPack* bar = ItemPack::Instance.get();
    if (!bar || !bar->mergeItem) return std::string("there is no merge slot");
    engine::GameObject& mergeSlot = bar->mergeItem->gameObject();
    // perform() makes sure a named target is shown; the merge slot is not looked up by name, so
    // that is checked here.
    if (!isShown(mergeSlot)) return "the merge slot is hidden (" + mergeSlot.path() + ")";
    return drop(id, &mergeSlot, "the merge slot");
}

ScenarioRunner::Outcome ScenarioRunner::choose(int chapter) {
    engine::GameObject* button = nullptr;
    int page = 0;
    forEachObject(driver_->world(), [&](engine::GameObject& object) {
        const Level* level = object.getComponent<Level>();
        // The walk over the objects goes on after a match, so testing `button` keeps the first
        // one.
        if (button || !level || level->GetLevel() != chapter || !isShown(object)) return;
        button = &object;
        if (const Content* content = object.getComponentInParent<Content>())
            page = content->contentNum;
    });
    if (!button)
        return "no shown chapter button of chapter " + std::to_string(chapter) +
               " (is level selection open?)";
    // Without a manager the page counts as 0, as it does for a button outside a Content. A button
    // can count as shown while its page is not the current one: page 1 against a shown page 0 is
    // reported without a tap.
    const int shownPage = GameManager::Instance ? GameManager::Instance->multiple : 0;
    if (page != shownPage)
        return "chapter " + std::to_string(chapter) + " is on page " + std::to_string(page) +
               ", the page shown is " + std::to_string(shownPage) +
               " (page with press ChoicePanel.OnNextBtn / ChoicePanel.OnLastBtn)";
    const engine::Vec2 centre = engine::rectangleCentreOnScreen(*button);
    // With the right page current, an off-screen centre is put down to the slide, so the message
    // can say to wait; tapObject() would report it without that advice.
    if (!onCanvas(centre))
        return "chapter " + std::to_string(chapter) +
               "'s page is still sliding in (its button is at " + describePoint(centre) +
               "); wait for the 0.5 s page move";
    return tapObject(*button);
}

}  // namespace game
