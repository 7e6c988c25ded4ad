/*
 * Handles the start screen's buttons, which the scene reaches by the names registered in bind. The
 * music state lives in GameManager, and this panel only mirrors it in the off mark, once on start
 * and again after each press of the music button. The legal pages open through the system at
 * addresses looked up on each press.
 */
#include "game/screens/start_panel.h"

#include "engine/system/system_services.h"
#include "game/ads/admob_interface.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/base/settings.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

// Settings holding the two legal pages; their addresses end in "p1.html" and "p2.html".
constexpr const char* kUserAgreementSetting = "legalPage1";
constexpr const char* kPrivacyPolicySetting = "legalPage2";

}  // namespace

void StartPanel::ChangeIcon() {
    // Only 1 counts as music on: bgm 1 hides the mark, 0 or another value shows it.
    soundOff->setActive(GameManager::Instance->bgm != 1);
}

void StartPanel::OnStartBtn() {
    // A missing ad layer must not keep the player out of the game.
    if (AdmobInterface::instance) AdmobInterface::instance->ShowBanner();
    OpenPanel();
}

void StartPanel::OpenPanel() {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
    // Level selection is only switched on here; this panel is not hidden.
    choicePanel->setActive(true);
}

void StartPanel::OnSoundBtn() {
    GameManager::Instance->OnBgmBtn();
    // Must follow OnBgmBtn, because the mark is drawn from the bgm value the manager holds after
    // the press.
    ChangeIcon();
}

void StartPanel::OpenLevel() {
    GameManager::Instance->currenMaxLevel = Constant::MaxLevel;
}

void StartPanel::OnUtextBtn() {
    engine::System::openUrl(Settings::text(kUserAgreementSetting));
}

void StartPanel::OnPtextBtn() {
    engine::System::openUrl(Settings::text(kPrivacyPolicySetting));
}

void StartPanel::bind(engine::Binder<StartPanel>& b) {
    b.field("choicePanel", &StartPanel::choicePanel)
        .field("soundOff", &StartPanel::soundOff)
        .field("sound", &StartPanel::sound)
        .method("ChangeIcon", &StartPanel::ChangeIcon)
        .method("OnStartBtn", &StartPanel::OnStartBtn)
        .method("OpenPanel", &StartPanel::OpenPanel)
        .method("OnSoundBtn", &StartPanel::OnSoundBtn)
        .method("OpenLevel", &StartPanel::OpenLevel)
        .method("OnUtextBtn", &StartPanel::OnUtextBtn)
        .method("OnPtextBtn", &StartPanel::OnPtextBtn);
}

}  // namespace game
