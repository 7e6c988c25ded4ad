/*
 * Judges one `expect` command against the running game and words what was found when it does not
 * hold. unmetExpectation picks the check by verb; the simple ones are answered in its switch, the
 * others by a helper above it. An empty Outcome means the expectation holds, and a text is the
 * reason it does not. Nothing here taps, waits or writes to the store, so a check sees the state
 * the previous command left.
 */
#include "game/scenario/scenario_expectations.h"

#include "engine/core/world.h"
#include "engine/resources/picture.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "game/core/ui_game_manager.h"
#include "game/scenario/play_state.h"
#include "game/scenario/scene_query.h"

namespace game {
namespace {

using Outcome = std::optional<std::string>;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Turns shownPanel's answer into a phrase: "failure" becomes "the failure panel is shown", while
// "both" and "none" need wording of their own.
std::string panelWords(const std::string& panel) {
    if (panel == "both") return "both result panels are shown";
    if (panel == "none") return "no result panel is shown";
    return "the " + panel + " panel is shown";
}

// The comparison is exact, so with both panels up shownPanel says "both" and neither `expect panel
// success` nor `expect panel failure` holds.
Outcome expectPanel(const std::string& wanted) {
    const std::string shown = shownPanel();
    if (shown == wanted) return std::nullopt;
    // Without a play controller shownPanel also says "none", so `expect panel none` has already
    // held above; for the other panels the lacking scene is the more useful reason.
    if (wanted != "none" && !UIGameManager::Instance)
        return std::string("no play scene is running");
    return panelWords(shown);
}

// Whether the stored value is VALUE: the integer, or the text.
bool storedValueIs(const ScenarioCommand& command) {
    // Compares the report form of the value: `expect key K 4` wants 4, and `expect key K "4"`
    // wants the same digit in quotes. A missing key reads as absent without quotes, which equals
    // neither form.
    const std::string stored = describeStored(command.words[0]);
    return command.integerValue ? stored == std::to_string(command.number)
                                : stored == quoted(command.words[1]);
}

// Serves both `expect locked` and `expect unlocked`; without a play controller both fail, since
// there is no gate to judge.
Outcome expectGate(bool wantedOpen) {
    const UIGameManager* controller = UIGameManager::Instance.get();
    if (!controller) return std::string("no play scene is running");
    if (controller->isGameStart == wantedOpen) return std::nullopt;
    return std::string(controller->isGameStart ? "the game is unlocked" : "the game is locked");
}

// The shown object `name` shows the picture file `picture` ("g05_yes.png") on its image.
Outcome expectPicture(const engine::World& world, const std::string& name,
                      const std::string& picture) {
    // The checks go from the object to its image to the picture, so the message names the first
    // thing that is lacking.
    engine::GameObject* object = findShown(world, name);
    if (!object) return whyNotShown(world, name);
    const engine::Image* image = object->getComponent<engine::Image>();
    if (!image) return quoted(name) + " has no image (" + object->path() + ")";
    const std::string shows = image->picture ? image->picture->name() : "no picture";
    if (shows == picture) return std::nullopt;
    return quoted(name) + " shows " + (image->picture ? quoted(shows) : shows) + " (" +
           object->path() + ")";
}

}  // namespace

std::optional<std::string> unmetExpectation(const ScenarioCommand& command,
                                            const engine::World& world) {
    engine::Store& store = engine::Store::instance();
    // Forms such as `expect locked` and `expect item ID` carry no words, so front() must not be
    // called on them.
    const std::string first = command.words.empty() ? "" : command.words.front();
    switch (command.verb) {
        case ScenarioVerb::ExpectShown:
            if (findShown(world, first)) return std::nullopt;
            return whyNotShown(world, first);
        case ScenarioVerb::ExpectHidden:
            if (engine::GameObject* shown = findShown(world, first))
                return quoted(first) + " is shown (" + shown->path() + ")";
            // A name that is not shown passes as hidden only if it is known; otherwise a misspelt
            // name would make the expectation hold by mistake.
            if (!isKnownName(world, first)) return whyNotShown(world, first);
            return std::nullopt;
        case ScenarioVerb::ExpectPanel:
            return expectPanel(first);
        case ScenarioVerb::ExpectEnding:
            if (store.hasKey(first)) return std::nullopt;
            return "the ending " + quoted(first) + " is not recorded";
        // An ending is recorded as a key in the store, so its absence is checked like that of any
        // other key.
        case ScenarioVerb::ExpectNoEnding:
        case ScenarioVerb::ExpectNoKey:
            if (!store.hasKey(first)) return std::nullopt;
            return quoted(first) + " is stored: " + describeStored(first);
        case ScenarioVerb::ExpectKey:
            if (storedValueIs(command)) return std::nullopt;
            return quoted(first) + " is " + describeStored(first);
        case ScenarioVerb::ExpectItem:
            if (slotHolding(command.number)) return std::nullopt;
            return describeBar();
        case ScenarioVerb::ExpectNoItem:
            if (!slotHolding(command.number)) return std::nullopt;
            return describeBar();
        case ScenarioVerb::ExpectLocked:
            return expectGate(false);
        case ScenarioVerb::ExpectUnlocked:
            return expectGate(true);
        case ScenarioVerb::ExpectPicture:
            return expectPicture(world, first, command.words[1]);
        case ScenarioVerb::ExpectScene:
            if (world.activeSceneName() == first) return std::nullopt;
            return "the active scene is " + quoted(world.activeSceneName());
        // Verbs that act on the game end here, and so does ExpectLog, which
        // ScenarioRunner::perform answers itself before calling this function.
        default:
            return std::string("not an expectation");
    }
}

}  // namespace game
