#pragma once

#include <string>

#include "engine/core/binder.h"
#include "engine/store/save_problem.h"

namespace game {

// Tells the player once a run, for a few seconds, that progress cannot be saved right now and
// why, as soon as the store reports it (a failed write, or no usable file at start). Other
// troubles the player would otherwise not see (a page that no browser could open) are told the
// same way, one after the other. Sits on the
// persistent GameManager's object; `panel` is the hidden template of the notice (a Text in it
// takes the text), shown on the current screen's layer (GameManager::canvas) as the tap rings
// are, once a screen is up.
class SaveNotice : public engine::Component {
    ENGINE_COMPONENT(SaveNotice, engine::Component)
public:
    static constexpr float kSecondsShown = 4;

    engine::Ref<engine::GameObject> panel;

    // The language key of the notice for `problem`.
    static const char* textKey(engine::SaveProblem problem);
    // Tells the text of the language key `key` next, after what is shown now.
    static void tell(std::string key);
    static constexpr const char* kNoBrowserKey = "Web.NoBrowser";

    static void bind(engine::Binder<SaveNotice>& b);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    static inline const SaveNotice* listening_ = nullptr;  // the one told of unopened pages
    engine::Ref<engine::GameObject> shown_;
    float secondsShown_ = 0;
};

}  // namespace game
