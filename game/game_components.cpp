#include "game/game_components.h"

#include "engine/core/binder.h"
#include "game/achievements/achievement_manager.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/admob_interface.h"
#include "game/ads/gdt_ad.h"
#include "game/ads/ttad_manager.h"
#include "game/audio/sound_manager.h"
#include "game/audio/sound_register.h"
#include "game/core/game_manager.h"
#include "game/core/loading_panel.h"
#include "game/core/scene.h"
#include "game/core/ui_game_manager.h"
#include "game/inventory/item_manager.h"
#include "game/language/change_language.h"
#include "game/language/localization_manager.h"
#include "game/language/localization_text.h"

namespace game {

// The one list of the game's component types, one line each, grouped by folder.
void registerGameComponents() {
    // achievements
    engine::Registry::add<AchievementManager>();
    // ads
    engine::Registry::add<AdmobInterface>();
    engine::Registry::add<GdtAd>();
    engine::Registry::add<TtadManager>();
    engine::Registry::add<AdOverlay>();
    // audio
    engine::Registry::add<SoundManager>();
    engine::Registry::add<SoundRegister>();
    // core
    engine::Registry::add<GameManager>();
    engine::Registry::add<UIGameManager>();
    engine::Registry::add<LoadingPanel>();
    engine::Registry::add<Scene>();
    // inventory
    engine::Registry::add<ItemManager>();
    // language
    engine::Registry::add<LocalizationManager>();
    engine::Registry::add<LocalizationText>();
    engine::Registry::add<ChangeLanguage>();
}

}  // namespace game
