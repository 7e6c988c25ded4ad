#pragma once

#include "engine/core/binder.h"
#include "engine/ui/image.h"

namespace game {

// The start panel: the start button (which also puts up the banner ad), the music switch with
// its off mark, and the two legal pages.
class StartPanel : public engine::Component {
    ENGINE_COMPONENT(StartPanel, engine::Component)
public:
    engine::Ref<engine::GameObject> choicePanel;  // level selection
    engine::Ref<engine::GameObject> soundOff;     // the mark across the music button
    engine::Ref<engine::Image> sound;             // the music button's image

    // Shows the off mark exactly while the music is off.
    void ChangeIcon();
    void OnStartBtn();
    void OpenPanel();
    void OnSoundBtn();
    // Opens every chapter until the next boot, for testers; nothing is stored.
    void OpenLevel();
    // The user agreement and the privacy policy, both addresses from the settings.
    void OnUtextBtn();
    void OnPtextBtn();

    static void bind(engine::Binder<StartPanel>& b);

protected:
    void start() override { ChangeIcon(); }
};

}  // namespace game
