#pragma once

#include <string>

#include "engine/core/binder.h"
#include "engine/store/save_problem.h"

namespace game {

// Tells the player once a run, for a few seconds, what the store reports: that progress cannot
// be saved right now and why (a failed write, or no usable file at start), or what it found
// wrong with the saved progress at start (damaged, or beside another store's log), with how much
// was kept and where the set-aside copy lies. Other troubles the player would otherwise not see
// (a page that no browser could open) are told the same way, one after the other. Sits on the
// persistent GameManager's object; `panel` is the hidden template of the notice (a Text in it
// takes the text), shown on the current screen's layer (GameManager::canvas) as the tap rings
// are, once a screen is up.
class SaveNotice : public engine::Component {
    ENGINE_COMPONENT(SaveNotice, engine::Component)
public:
    static constexpr float kSecondsShown = 4;
    // A notice naming a folder takes longer to read.
    static constexpr float kSecondsShownWithFolder = 8;

    engine::Ref<engine::GameObject> panel;

    // The language key of the notice for `problem`.
    static const char* textKey(engine::SaveProblem problem);
    // The notice's text: the language's text for the problem with "{kept}" and "{folder}"
    // filled in.
    static std::string textOf(const engine::SaveProblemReport& problem,
                              const std::string& languageText);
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
    float secondsToShow_ = kSecondsShown;
};

}  // namespace game
