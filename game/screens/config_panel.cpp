/*
 * Handles the settings panel: the music and effect switches, the way back to the start panel, the
 * how-to-play pop-in, the tutorial and the comment button. The switch values live in GameManager;
 * this panel only passes the press on and then redraws its marks from them. Leaving happens either
 * in place, by showing and hiding panels, or by a scene load.
 */
#include "game/screens/config_panel.h"

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/core/game_manager.h"
#include "game/screens/pop_in.h"

namespace game {
namespace {

// The name under which the panel returns to the start panel without a scene load.
constexpr const char* kInPlaceBackName = "TipPanel";

// Needs a living SoundManager, as Instance is not tested here.
void playClick() {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
}

}  // namespace

void ConfigPanel::ChangeBgm() {
    // The mark is hidden only at exactly 1; any other value shows it.
    gang->setActive(GameManager::Instance->bgm != 1);
}

void ConfigPanel::ChangeEffect() {
    gang2->setActive(GameManager::Instance->effect != 1);
}

void ConfigPanel::OnBgmBtn() {
    playClick();
    // Goes before ChangeBgm, which reads the value back from GameManager; the other way round the
    // mark would show the old one.
    GameManager::Instance->OnBgmBtn();
    ChangeBgm();
}

void ConfigPanel::OnEffectBtn() {
    playClick();
    GameManager::Instance->OnEffectBtn();
    ChangeEffect();
}

void ConfigPanel::OnBack() {
    playClick();
    // The object's name picks the way back, so renaming the object in the scene changes what this
    // button does.
    if (gameObject().name() == kInPlaceBackName) {
        startPanel->setActive(true);
        choicePanel->setActive(false);
        gameObject().setActive(false);
        return;
    }
    world()->loadScene(Constant::StartGameScene);
    engine::Store::instance().setString(Constant::OpenPanel, Constant::StartPanel);
}

void ConfigPanel::OnPlayWay() {
    playClick();
    popIn(*playWayPanel, *this);
}

void ConfigPanel::OnPlayWayBtn() {
    // Unlike the other buttons, this one also works without a SoundManager: the click is skipped
    // and the tutorial still loads.
    if (SoundManager::Instance) playClick();
    engine::Store::instance().setInt(Constant::currentLevel, Constant::TutorialLevel);
    world()->loadScene(Constant::StageHallScene);
}

void ConfigPanel::OnComment() {
    playClick();
    GameManager::Instance->Comment();
    gameObject().setActive(false);
}

// Closes the panel it is given, which need not be this one.
void ConfigPanel::CloseBtn(engine::GameObject& panel) {
    SoundManager::Instance->PlayEffect(SoundType::CloseWindows);
    panel.setActive(false);
}

void ConfigPanel::bind(engine::Binder<ConfigPanel>& b) {
    b.field("startPanel", &ConfigPanel::startPanel)
        .field("choicePanel", &ConfigPanel::choicePanel)
        .field("image", &ConfigPanel::image)
        .field("gang", &ConfigPanel::gang)
        .field("gang2", &ConfigPanel::gang2)
        .field("playWayPanel", &ConfigPanel::playWayPanel)
        .method("ChangeBgm", &ConfigPanel::ChangeBgm)
        .method("ChangeEffect", &ConfigPanel::ChangeEffect)
        .method("OnBgmBtn", &ConfigPanel::OnBgmBtn)
        .method("OnEffectBtn", &ConfigPanel::OnEffectBtn)
        .method("OnBack", &ConfigPanel::OnBack)
        .method("OnPlayWay", &ConfigPanel::OnPlayWay)
        .method("OnPlayWayBtn", &ConfigPanel::OnPlayWayBtn)
        .method("OnComment", &ConfigPanel::OnComment)
        .method("CloseBtn", &ConfigPanel::CloseBtn);
}

}  // namespace game
