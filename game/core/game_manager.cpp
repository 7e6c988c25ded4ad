/*
 * Holds the run-wide state: the highest unlocked chapter, the two sound switches and the hint
 * table of the chosen language. Init() fills it from the store and requests the start scene; the
 * switch handlers and Next() write each change straight back, so a later Init() reads the same
 * state. Reset() reruns Init() and then that of the other managers. Hint lookups go through find()
 * on the selected table, and update() adds a ring where a tap ends.
 */
#include "game/core/game_manager.h"

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/system/system_services.h"
#include "engine/ui/camera.h"
#include "game/achievements/achievement_manager.h"
#include "game/ads/admob_interface.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/base/settings.h"
#include "game/inventory/item_manager.h"
#include "game/language/language_choice.h"
#include "game/language/localization_manager.h"

namespace game {
namespace {

constexpr const char* kStorePageSetting = "storePage";

}  // namespace

void GameManager::awake() {
    Singleton1::awake();
    // Answers with GameManager::Instance, not with this object, and is set before Init() so that
    // GameState is reachable by the time the start scene is requested.
    answerWith<GameManager>();
    Init();
}

void GameManager::Init() {
    engine::Store& store = engine::Store::instance();
    currenMaxLevel = store.getInt(Constant::currentMaxLevel, kFirstUnlockedChapters);
    LoadLanguage();
    maxPage = kLevelSelectionPages;
    // Each Init(), one from Reset() included, overwrites whatever panel was stored here earlier.
    store.setString(Constant::OpenPanel, Constant::StartPanel);
    world()->loadScene(Constant::StartGameScene);
    // Without a stored value both switches start on.
    bgm = store.getInt(Constant::Bgm, 1);
    effect = store.getInt(Constant::Effect, 1);
}

void GameManager::LoadLanguage() {
    std::optional<int> index = LanguageChoice::index();
    // With no language chosen the current hint table is left as it was.
    if (!index) return;
    // Valid indices end one below the table count: with 5 tables, index 4 is used and index 5
    // clears the hints.
    if (*index >= int(tipDataAll.tipDataAll.size())) {
        // The game goes on to the start screen all the same, without hints.
        engine::Log::error("GameManager: the hint asset has no table " + std::to_string(*index) +
                           " (it holds " + std::to_string(tipDataAll.tipDataAll.size()) + ")");
        _TipDataGrounp.reset();
        return;
    }
    _TipDataGrounp = tipDataAll.tipDataAll[*index];
}

void GameManager::Next() {
    // MaxLevel is 24, so 23 still rises to 24 and is saved, while at 24 nothing changes or is
    // written.
    if (currenMaxLevel > Constant::MaxLevel - 1) return;
    ++currenMaxLevel;
    engine::Store::instance().setInt(Constant::currentMaxLevel, currenMaxLevel);
}

void GameManager::OnBgmBtn() {
    // Any nonzero value counts as on, so a press turns it to 0 and the next press to 1.
    bgm = bgm != 0 ? 0 : 1;
    if (bgm == 0)
        SoundManager::Instance->MuteBgm();
    else
        SoundManager::Instance->ListenBgm();
    engine::Store::instance().setInt(Constant::Bgm, bgm);
}

void GameManager::OnEffectBtn() {
    effect = effect != 0 ? 0 : 1;
    if (effect == 0)
        SoundManager::Instance->MuteEffect();
    else
        SoundManager::Instance->ListenEffect();
    engine::Store::instance().setInt(Constant::Effect, effect);
}

// Gives a pointer into `table`, valid only while its records stay in place. If a level is listed
// twice the first record wins; null means it has none.
const TipData* GameManager::find(const TipDataGrounp& table, int level) {
    for (const TipData& record : table.tipDatas)
        if (record.Level == level) return &record;
    return nullptr;
}

std::optional<std::string> GameManager::GetTip(int level) const {
    const TipData* record = _TipDataGrounp ? find(*_TipDataGrounp, level) : nullptr;
    if (!record) return std::nullopt;
    return record->tip;
}

std::optional<std::string> GameManager::GetGong(int level) const {
    const TipData* record = _TipDataGrounp ? find(*_TipDataGrounp, level) : nullptr;
    if (!record) return std::nullopt;
    return record->strategy;
}

std::shared_ptr<engine::Picture> GameManager::GetSprite(int level) const {
    if (tipDataAll.tipDataAll.empty()) return nullptr;
    // Pictures come from the first table whatever the language, so they remain available even when
    // LoadLanguage() has cleared the hint table.
    const TipData* record = find(tipDataAll.tipDataAll.front(), level);
    return record ? record->sprite : nullptr;
}

void GameManager::Reset() {
    // Comes first, so the new language's hints are selected and the start scene is requested
    // before the other managers are renewed.
    Init();
    // Each manager on its own step: a broken table of one leaves the others renewed.
    engine::runStep("AchievementManager.Init", [] {
        if (AchievementManager::Instance) AchievementManager::Instance->Init();
    });
    engine::runStep("ItemManager.Init", [] {
        if (ItemManager::Instance) ItemManager::Instance->Init();
    });
    engine::runStep("LocalizationManager.Init", [] {
        if (LocalizationManager::Instance) LocalizationManager::Instance->Init();
    });
}

void GameManager::Share() {
    engine::System::share(Settings::text(kStorePageSetting));
}

void GameManager::Comment() {
    engine::System::openUrl(Settings::text(kStorePageSetting));
}

void GameManager::ShowAdsCa() {
    AdmobInterface::instance->ShowInterstitialIE();
}

void GameManager::update() {
    if (engine::Input::pointerReleasedThisFrame()) spawnTapRing();
}

void GameManager::spawnTapRing() {
    if (!quan || !canvas) return;  // between screens there is no layer to draw rings on
    engine::GameObject* ring = world()->instantiate(*quan, canvas.get());
    if (!ring) return;
    ring->setActive(true);  // the template itself waits hidden
    // The release point is in screen coordinates while the ring is placed in world ones; its z is
    // fixed at 0 whatever the conversion gives.
    engine::Vec3 point = engine::Camera::screenToWorldMain(engine::Input::pointerPosition());
    ring->setWorldPosition({point.x, point.y, 0});
}

// The strings are the names the fields and methods are bound under, separate from the C++
// identifiers, so renaming a member must leave them as they are.
void GameManager::bind(engine::Binder<GameManager>& b) {
    b.field("tipDataAll", &GameManager::tipDataAll)
        .field("_levelIconGrounp", &GameManager::_levelIconGrounp)
        .field("quan", &GameManager::quan)
        .field("canvas", &GameManager::canvas)
        .field("_MergeItemGrounp", &GameManager::_MergeItemGrounp)
        .method("Init", &GameManager::Init)
        .method("LoadLanguage", &GameManager::LoadLanguage)
        .method("Next", &GameManager::Next)
        .method("OnBgmBtn", &GameManager::OnBgmBtn)
        .method("OnEffectBtn", &GameManager::OnEffectBtn)
        .method("Reset", &GameManager::Reset)
        .method("Share", &GameManager::Share)
        .method("Comment", &GameManager::Comment)
        .method("ShowAdsCa", &GameManager::ShowAdsCa);
}

}  // namespace game
