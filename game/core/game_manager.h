#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/binder.h"
#include "engine/resources/picture.h"
#include "game/base/game_state.h"
#include "game/base/singleton1.h"
#include "game/core/level_icon_grounp.h"
#include "game/hints/tip_data_all.h"
#include "game/hints/tip_data_grounp.h"
#include "game/inventory/merge_item_grounp.h"

namespace game {

// The game-wide manager of the boot scene, kept for the whole run: the music and effect
// switches, the highest unlocked chapter, the level-selection page, the hint table of the
// current language and the merge rules; it spawns the tap ring wherever a finger lifts and
// offers sharing and the store review. Its Init is what takes the game from the boot scene
// to the start screen. It registers the game state the subsystems under it read (GameState:
// the switches, the hint texts, the merge rules, the fresh start).
class GameManager : public Singleton1<GameManager>, public GameState {
    ENGINE_COMPONENT(GameManager, Singleton1<GameManager>)
public:
    static constexpr int kLevelSelectionPages = 4;  // six chapters a page: the 24 chapters
    static constexpr int kFirstUnlockedChapters = 5;

    int multiple = 1;        // the level-selection page shown, from 1
    int maxPage = 0;         // level-selection pages, set by Init
    int currenMaxLevel = 0;  // the highest unlocked chapter, as stored in "ZQcurrentMaxLevel"
    // bgm and effect, the music and effect switches, are the game state's.
    TipDataAll tipDataAll;  // scene data: one hint table per language
    // Scene data: the chapter pictures of level selection.
    LevelIconGrounp _levelIconGrounp;
    engine::Ref<engine::GameObject> quan;    // scene data: template of the tap ring
    engine::Ref<engine::GameObject> canvas;  // the layer the rings go under, set by each screen
    MergeItemGrounp _MergeItemGrounp;        // scene data: the merge rules

    // Re-reads the store, picks the hint table and moves on to the start screen.
    void Init();
    // Picks the hint table of the stored language, else of the system's; an unknown stored
    // code keeps the table.
    void LoadLanguage();
    // Unlocks one more chapter, up to the last.
    void Next();
    void OnBgmBtn();
    void OnEffectBtn();
    // The hint and walkthrough of `level` in the current language; the hint picture from the
    // first table whatever the language. None for a level without an entry.
    std::optional<std::string> GetTip(int level) const override;
    std::optional<std::string> GetGong(int level) const override;
    std::shared_ptr<engine::Picture> GetSprite(int level) const;
    // After a language change: this manager, the achievement and item records and the
    // language texts start over from the store.
    void Reset() override;
    int MergeResult(int id1, int id2) const override {
        return _MergeItemGrounp.MergeResult(id1, id2);
    }
    // Offers the store page's address to other apps.
    void Share();
    // Opens the store page, where players review the game.
    void Comment();
    void ShowAdsCa();

    static void bind(engine::Binder<GameManager>& b);

protected:
    void awake() override;
    void update() override;

private:
    // The record of the first table entry for `level`, or none.
    static const TipData* find(const TipDataGrounp& table, int level);
    void spawnTapRing();

    std::optional<TipDataGrounp> _TipDataGrounp;  // the current language's hint table
};

}  // namespace game
