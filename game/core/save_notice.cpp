/*
 * Turns a save problem reported by the store into a notice on the current canvas and takes it down
 * again after a few seconds. Each frame update does one of two jobs: it ages the notice on screen,
 * or, with none up, asks the store for a problem, clones the template and fills in the matching
 * text.
 */
#include "game/core/save_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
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

void SaveNotice::update() {
    if (shown_) {
        // The age is summed from frame times: at 0.25 seconds a frame the notice goes on the
        // sixteenth update after it appeared.
        secondsShown_ += world()->deltaTime();
        if (secondsShown_ >= kSecondsShown) world()->destroy(shown_.get());
        return;
    }
    GameManager* manager = GameManager::Instance.get();
    if (!panel || !manager || !manager->canvas) return;  // told once a screen is up
    // Asked only once there is a template and a canvas, so no problem is taken before it can be
    // shown.
    const engine::SaveProblem problem = engine::Store::instance().takeProblemToTell();
    if (problem == engine::SaveProblem::none) return;
    engine::GameObject* notice = world()->instantiate(*panel, manager->canvas.get());
    if (!notice) return;
    notice->setActive(true);  // the template itself waits hidden
    if (auto* label = notice->getComponentInChildren<engine::Text>())
        if (const LocalizationManager* texts = LocalizationManager::Instance.get())
            label->text = texts->GetValue(textKey(problem)).value_or("");
    shown_ = notice;
    secondsShown_ = 0;
}

void SaveNotice::bind(engine::Binder<SaveNotice>& b) {
    b.field("panel", &SaveNotice::panel);
}

}  // namespace game
