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
        default:
            return "Store.NotSaved";
    }
}

namespace {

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
        if (secondsShown_ >= kSecondsShown) world()->destroy(shown_.get());
        return;
    }
    GameManager* manager = GameManager::Instance.get();
    if (!panel || !manager || !manager->canvas) return;  // told once a screen is up
    const engine::SaveProblem problem = engine::Store::instance().takeProblemToTell();
    std::string key;
    if (problem != engine::SaveProblem::none) {
        key = textKey(problem);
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
            label->text = texts->GetValue(key).value_or("");
    shown_ = notice;
    secondsShown_ = 0;
}

void SaveNotice::awake() {
    // A page no browser could open would otherwise show nothing at all. The first notice
    // listens; a duplicate in a reloaded boot scene, about to go, leaves it so.
    if (listening_) return;
    listening_ = this;
    engine::setUrlFailureListener([](const std::string&) { tell(kNoBrowserKey); });
}

void SaveNotice::onDestroy() {
    if (listening_ != this) return;
    listening_ = nullptr;
    engine::setUrlFailureListener({});
}

void SaveNotice::bind(engine::Binder<SaveNotice>& b) {
    b.field("panel", &SaveNotice::panel);
}

}  // namespace game
