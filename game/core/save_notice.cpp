/*
 * Shows one notice at a time, cloned from the template onto the current screen's layer and
 * destroyed when its seconds are up. Each frame, update either ages the notice on screen or picks
 * the next one: the store's report first, then the keys queued by tell, oldest first. The
 * instances share one listener slot, through which a page that failed to open becomes a queued
 * key.
 */
#include "game/core/save_notice.h"

#include <deque>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/system/url_opener.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/language/localization_manager.h"

namespace game {

const char* SaveNotice::textKey(engine::SaveProblem problem) {
    switch (problem) {
        case engine::SaveProblem::diskFull:
            return "Store.NotSavedDiskFull";
        case engine::SaveProblem::readOnly:
            return "Store.NotSavedReadOnly";
        case engine::SaveProblem::damaged:
            return "Store.Damaged";
        case engine::SaveProblem::foreignLog:
            return "Store.ForeignLog";
        default:
            return "Store.NotSaved";
    }
}

std::string SaveNotice::textOf(const engine::SaveProblemReport& problem,
                               const std::string& languageText) {
    std::string text = languageText;
    const std::pair<std::string, std::string> fields[] = {
        {"{kept}", std::to_string(problem.keysKept)},
        {"{folder}", problem.asideFolder.string()},
    };
    // Only the first occurrence of each field is replaced, and a text without the field stays as
    // it is. With 12 keys kept, "{kept} entries" becomes "12 entries".
    for (const auto& [field, value] : fields)
        if (size_t at = text.find(field); at != std::string::npos)
            text.replace(at, field.size(), value);
    return text;
}

namespace {

// Shared by all instances, so a key told while no screen is up waits here.
std::deque<std::string>& waitingKeys() {
    static std::deque<std::string> keys;
    return keys;
}

}  // namespace

void SaveNotice::tell(std::string key) {
    waitingKeys().push_back(std::move(key));
}

void SaveNotice::update() {
    if (shown_) {
        secondsShown_ += world()->deltaTime();
        if (secondsShown_ >= secondsToShow_) world()->destroy(shown_.get());
        return;
    }
    GameManager* manager = GameManager::Instance.get();
    // Tested before anything is taken from the store or the queue: a key popped without a layer to
    // show it on would be lost.
    if (!panel || !manager || !manager->canvas) return;  // told once a screen is up
    const engine::SaveProblemReport problem = engine::Store::instance().takeProblemToTell();
    std::string key;
    if (problem.problem != engine::SaveProblem::none) {
        key = textKey(problem.problem);
    } else if (!waitingKeys().empty()) {
        key = waitingKeys().front();
        waitingKeys().pop_front();
    } else {
        return;
    }
    engine::GameObject* notice = world()->instantiate(*panel, manager->canvas.get());
    if (!notice) return;
    notice->setActive(true);  // the template itself waits hidden
    if (auto* label = notice->getComponentInChildren<engine::Text>())
        if (const LocalizationManager* texts = LocalizationManager::Instance.get())
            label->text = textOf(problem, texts->GetValue(key).value_or(""));
    shown_ = notice;
    secondsShown_ = 0;
    secondsToShow_ = problem.asideFolder.empty() ? kSecondsShown : kSecondsShownWithFolder;
}

void SaveNotice::awake() {
    // A page no browser could open would otherwise show nothing at all. The first notice
    // listens; a duplicate in a reloaded boot scene, about to go, leaves it so.
    if (listening_) return;
    listening_ = this;
    engine::setUrlFailureListener([](const std::string&) { tell(kNoBrowserKey); });
}

// Only the instance that listens unregisters; otherwise a duplicate's end would silence the first
// one.
void SaveNotice::onDestroy() {
    if (listening_ != this) return;
    listening_ = nullptr;
    engine::setUrlFailureListener({});
}

void SaveNotice::bind(engine::Binder<SaveNotice>& b) {
    b.field("panel", &SaveNotice::panel);
}

}  // namespace game
