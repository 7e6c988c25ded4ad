/*
 * Runs one play of a level, from reading the stored level to the result panel and the button that
 * leaves it. start picks the level and prepares its scene, LoadLevel shows it, and update moves
 * the held item's icon with the finger and marks the drop target. isGameStart is the gate for
 * play: the first ending closes it, and playEnding_ stops openGate from opening it again. Buttons
 * that continue write the level to the store and load the scene afresh, so the store carries the
 * choice into the next play.
 */
#include "game/core/ui_game_manager.h"

#include <algorithm>
#include <cmath>
#include "engine/analytics/analytics.h"

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "game/achievements/achievement_manager.h"
#include "game/achievements/ending_texts.h"
#include "game/ads/admob_interface.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/core/game_manager.h"
#include "game/inventory/item_pack.h"
#include "game/inventory/tip_panel.h"
#include "game/language/language_choice.h"
#include "game/language/localization_manager.h"

namespace game {
namespace {

constexpr int kLevelWithOwnMusic = 21;  // plays Hp instead of bgm
constexpr const char* kSuccessPanelName = "Success";
constexpr int kOpeningLevel = 0;  // stored by level selection's opening button

// Shows or hides an object the scene data should have set; a missing one is logged and the
// caller goes on with its other steps.
void setShown(const engine::Ref<engine::GameObject>& object, const char* field, bool shown) {
    if (object)
        object->setActive(shown);
    else
        engine::Log::error(std::string("UIGameManager: no ") + field + " in the scene data");
}

// Stays silent without a SoundManager, so the callers need no test of their own.
void playEffect(SoundType sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(sound);
}

void hideRect() {
    if (AdmobInterface::instance) AdmobInterface::instance->HideRect();
}

}  // namespace

// ---- start of play ----------------------------------------------------------------------

void UIGameManager::awake() {
    Singleton1::awake();
    answerWith<UIGameManager>();
}

// Only prepares the level: LoadLevel later activates the root and relies on the currentLevel,
// scene and imagePosition set here. A level without a root or a Scene is logged, and the remaining
// setup still runs.
void UIGameManager::start() {
    if (GameManager::Instance) GameManager::Instance->canvas = &gameObject();
    // Without the ad facade (a play scene started on its own) the gate stays closed.
    if (AdmobInterface::instance) isGameStart = true;
    engine::Store& store = engine::Store::instance();
    // An empty store answers 1, so a first run arrives at the tutorial test below as level 1
    // without the Tutorial key.
    currentLevel = store.getInt(Constant::currentLevel, 1);
    setShown(loadPanel, "loadPanel", true);
    // A first run plays the tutorial instead of chapter 1; the stored level stays as it is.
    if ((currentLevel == 1 && !store.hasKey(Constant::Tutorial)) ||
        currentLevel == Constant::TutorialLevel) {
        setShown(TutorialPanel, "TutorialPanel", true);
        setShown(title, "title", false);
        currentLevel = Constant::TutorialLevel;
    }
    if (currentLevel == kOpeningLevel) {
        // The opening has no level scene; it ends by reloading the play scene, which then
        // plays chapter 1 (or the tutorial on a first run).
        setShown(firstPanel, "firstPanel", true);
        // Written as the opening begins, so a play scene loaded again halfway through does not
        // start the opening over.
        store.setInt(Constant::currentLevel, 1);
    } else if (engine::GameObject* root = levelRoot(currentLevel)) {
        scene = root->getComponent<Scene>();
        if (scene) {
            scene->Init();
            // Copied after Init, which fills in default positions when the scene data has none.
            // Copied earlier, the list could be empty and LoadLevel would throw.
            imagePosition = scene->movePos;
        } else {
            engine::Log::error("UIGameManager: the level root " + root->path() + " has no Scene");
        }
    } else {
        engine::Log::error("UIGameManager: no level scene for level " +
                           std::to_string(currentLevel));
    }
    setShown(tipPanel, "tipPanel", true);
    setShown(ItemPack, "ItemPack", true);
    showLevelLabel();
    if (SoundManager::Instance)
        SoundManager::Instance->PlayBgm(
            currentLevel == kLevelWithOwnMusic ? SoundType::Hp : SoundType::bgm, true);
    engine::Analytics::levelBegin(std::to_string(currentLevel));
}

void UIGameManager::showLevelLabel() {
    if (!levelText) {
        engine::Log::error("UIGameManager: no levelText in the scene data");
        return;
    }
    engine::Store& store = engine::Store::instance();
    // A stored language decides alone; the system's language is asked only when none is stored.
    const bool chineseForm = store.hasKey(Constant::Language)
                                 ? store.getString(Constant::Language) == Constant::ChineseS
                                 : LanguageChoice::systemIndex() == 0;
    const std::string number = std::to_string(currentLevel);
    if (chineseForm) {
        levelText->text = "第" + number + "关";
    } else {
        std::string word;
        if (LocalizationManager::Instance)
            word = LocalizationManager::Instance->GetValue("Level").value_or("");
        levelText->text = word + number;
    }
    // The opening is level 0 and has no number worth showing.
    if (currentLevel == 0) levelText->gameObject().setActive(false);
}

// Levels count from 1 and the array from 0: level 1 reads element 0, level 24 element 23. Level 0,
// a level past the end and an empty element all give null, so callers must test the result.
engine::GameObject* UIGameManager::levelRoot(int level) const {
    if (level < 1 || level > int(gamePanelArray.size())) return nullptr;
    return gamePanelArray[level - 1].get();
}

// Hides every root before showing one, so roots left active in the scene data cannot appear
// together. The opening returns with all of them hidden, as it has no root.
void UIGameManager::LoadLevel() {
    for (const auto& root : gamePanelArray)
        if (root) root->setActive(false);
    if (currentLevel == kOpeningLevel) return;
    engine::GameObject* root = levelRoot(currentLevel);
    if (!root)
        throw engine::DataError("UIGameManager: no level scene for level " +
                                std::to_string(currentLevel));
    root->setActive(true);
    // A Cut level leaves its background where it is and needs no position, so this return must
    // come before the test for an empty list.
    if (!scene || scene->levelType == LevelType::Cut) return;
    if (imagePosition.empty())
        throw engine::DataError("UIGameManager: level " + std::to_string(currentLevel) +
                                " has no background position");
    scene->bg->setLocalPosition(imagePosition.front());
}

// ---- the item bar -------------------------------------------------------------------------

ItemSlot* UIGameManager::heldSlot() const {
    return currentItemGrid.get();
}

// The popup gets its picture and its callback before it is activated, so it appears with this
// item's content and not the last one's.
void UIGameManager::OpenTipPanel(std::shared_ptr<engine::Picture> itemSprite,
                                 std::function<void()> mBack) {
    if (!ItemPack->activeSelf()) ItemPack->setActive(true);
    TipPanel* popup = tipPanel->getComponent<TipPanel>();
    if (!popup) throw engine::DataError("UIGameManager: the tipPanel has no TipPanel");
    popup->ChangeItemImage(std::move(itemSprite));
    popup->RegistAction(std::move(mBack));
    tipPanel->setActive(true);
}

void UIGameManager::HideItemPack() {
    // The qualified name is needed because the member ItemPack, the bar's object, hides the class
    // of the same name.
    game::ItemPack* bar = game::ItemPack::Instance.get();
    // The bar stays while it holds an item or its merge slot is filled; a bar without a merge slot
    // is judged by its items alone.
    if (!bar || bar->HaveItem() || (bar->mergeItem && !bar->mergeItem->isEmpty())) return;
    ItemPack->setActive(false);
}

// ---- the held item ------------------------------------------------------------------------

void UIGameManager::update() {
    // Cleared before the early return, so a target from an earlier frame does not outlive the held
    // item or a closed gate. 0 means no target.
    dropTargetId_ = 0;
    if (!isGameStart || !currentItemGrid) {
        showDropHighlight(nullptr);
        return;
    }
    engine::GameObject* icon = currentItemGrid->gameObject().find("icon");
    if (!icon)
        throw engine::DataError("UIGameManager: the held slot " +
                                currentItemGrid->gameObject().path() + " has no \"icon\"");
    engine::Vec3 finger = engine::Camera::screenToWorldMain(engine::Input::pointerPosition());
    // The lift is added after the conversion, so it is a distance in world units and not in screen
    // pixels.
    icon->setWorldPosition({finger.x, finger.y + kHeldIconLift, 0});
    // As ItemGrid's drop decides: the object right under the finger that registered last.
    const engine::GameObject* under =
        engine::pointerTargetAt(*world(), engine::Input::pointerPosition());
    // The object under the finger must be the one that registered the action. If object 7
    // registered but the finger is over object 9, the id stays 0 and the ring is hidden.
    if (under && enterAction && under->instanceId() == enterId) dropTargetId_ = enterId;
    showDropHighlight(dropTargetId_ ? under : nullptr);
}

// The ring is created for the first target and then reused; without a target it is only hidden. It
// follows the target's drawn size and position, measured anew on each call.
void UIGameManager::showDropHighlight(const engine::GameObject* target) {
    if (!target) {
        if (dropHighlight_) dropHighlight_->setActive(false);
        return;
    }
    if (!dropHighlight_) {
        dropHighlight_ = gameObject().createChild(kDropHighlightName);
        auto* ring = dropHighlight_->addComponent<engine::Image>();
        ring->picture = engine::Resources::picture("Image/UI/tap_ring");
        ring->color = {1, 0.83f, 0.36f, 0.95f};  // the style's yellow
        ring->hitTest = false;                   // the drop lands on what lies beneath
    }
    // Around the target's rectangle as drawn, from its corners on the screen.
    const engine::Vec2 size = target->size();
    const engine::Vec2 pivot = target->pivot();
    const engine::Affine toWorld = target->localToWorld();
    // The starting values lie far outside any screen, so the first corner replaces them all.
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    // u and v run through the four corners, measured from the pivot: with width 200 and pivot 0.5,
    // u = 0 gives -100 and u = 1 gives 100. All four are needed, since on a rotated target any of
    // them can be the outermost.
    for (const float u : {0.0f, 1.0f})
        for (const float v : {0.0f, 1.0f}) {
            const engine::Vec2 at = engine::Camera::worldToScreenMain(
                toWorld.apply({(u - pivot.x) * size.x, (v - pivot.y) * size.y, 0}));
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    constexpr float kSmallest = 180, kLargest = 560;  // canvas units
    // The longer side sets the size of the square ring, within the limits: 300 by 120 gives 300,
    // 100 by 60 is raised to 180, and 900 by 400 is cut to 560.
    const float across = std::clamp(std::max(high.x - low.x, high.y - low.y), kSmallest, kLargest);
    // The scale swings between 0.92 and 1.08; 6.2832 is about two pi, so one full swing takes
    // kDropHighlightPulseSeconds.
    const float pulse =
        1 + 0.08f * std::sin(float(world()->time()) * 6.2832f / kDropHighlightPulseSeconds);
    // The corners were measured on the screen, so their midpoint has to be converted back into a
    // world position.
    dropHighlight_->setWorldPosition(engine::Camera::screenToWorldMain((low + high) * 0.5f));
    dropHighlight_->setSize({across, across});
    dropHighlight_->setLocalScale({pulse, pulse, 1});
    dropHighlight_->setActive(true);
}

// ---- the end of a level -------------------------------------------------------------------

void UIGameManager::ChangeIsNew(const std::string& name) {
    engine::Store& store = engine::Store::instance();
    // Without the achievement record (a play scene started on its own) the store tells.
    const bool reachedBefore = AchievementManager::Instance
                                   ? AchievementManager::Instance->ContainsAchievement(name)
                                   : store.hasKey(name);
    if (reachedBefore) return;
    // Once the key is written, a later play that asks the store finds the ending reached and shows
    // no marker.
    store.setInt(name, 1);
    // Both markers are switched on because this method is not told whether the ending is a success
    // or a failure.
    setShown(successIsNew, "successIsNew", true);
    setShown(failedIsNew, "failedIsNew", true);
}

// Writes the title to both panels, whichever will be shown. A panel without the title label, or a
// label without a Text, is skipped, and the ending goes on.
void UIGameManager::showEndingTitle(const char* kind, const std::string& name) {
    const std::string title = resultTitle(name, currentLevel);
    for (const engine::Ref<engine::GameObject>& panel : {SuccessPanel, FailedPanel}) {
        engine::GameObject* label = panel ? panel->find(kEndingTitle) : nullptr;
        if (engine::Text* text = label ? label->getComponent<engine::Text>() : nullptr)
            text->text = title;
    }
    engine::Log::info(std::string("UIGameManager: ") + kind + ", titled " + title);
}

// Does nothing once an ending is accepted, so a sequence that finishes late cannot let the player
// act behind the result.
void UIGameManager::openGate() {
    if (!playEnding_) isGameStart = true;
}

// A play has one ending. The gate closes so nothing more is picked or dropped, but a tap handler
// that does not test the gate, or a delayed call scheduled before the ending, can still reach
// another one: it is logged and records nothing, so only the first ending's panel shows.
bool UIGameManager::acceptEnding(const char* kind, const std::string& achievemtnName1) {
    isGameStart = false;
    if (!playEnding_) {
        // An ending without a name counts too: playEnding_ then holds an empty string, which is
        // not the same as holding nothing.
        playEnding_ = achievemtnName1;
        return true;
    }
    const std::string ending =
        achievemtnName1.empty() ? "without a name" : "\"" + achievemtnName1 + "\"";
    engine::Log::warning(std::string("UIGameManager: the play has ended already; ignored the "
                                     "later ") +
                         kind + " " + ending);
    return false;
}

void UIGameManager::GameOver(const std::string& achievemtnName1) {
    // Asked first, so a refused ending changes no title, writes no record and starts no panel.
    if (!acceptEnding("failure", achievemtnName1)) return;
    showEndingTitle("failure", achievemtnName1);
    if (!achievemtnName1.empty()) ChangeIsNew(achievemtnName1);
    startRoutine(Delety(FailedPanel));
}

void UIGameManager::GameCompelete(const std::string& achievemtnName1) {
    if (!acceptEnding("success", achievemtnName1)) return;
    showEndingTitle("success", achievemtnName1);
    if (!achievemtnName1.empty()) ChangeIsNew(achievemtnName1);
    engine::Store& store = engine::Store::instance();
    const std::string completed = Constant::Complete + std::to_string(currentLevel);
    // The key exists after the first completion, so only that one unlocks a chapter: replaying
    // chapter 3 finds its key and skips the whole block.
    if (!store.hasKey(completed)) {
        if (GameManager::Instance) GameManager::Instance->Next();
        // True only in the play that completes the last chapter for the first time; Next reads it
        // to choose the closing sequence.
        storyCompletedNow_ = currentLevel == Constant::MaxLevel;
        // 0: level selection has not stamped the level yet.
        store.setInt(completed, 0);
    }
    startRoutine(Delety(SuccessPanel));
}

// The panel is taken by value, so the routine keeps its own Ref across the wait; a reference
// parameter could dangle once the caller has returned.
engine::Routine UIGameManager::Delety(engine::Ref<engine::GameObject> panel) {
    co_await engine::WaitSeconds{kResultDelaySeconds};
    // The object's name tells success from failure, so renaming the success panel in the scene
    // data would play the failure music for it.
    const bool success = panel && panel->name() == kSuccessPanelName;
    if (SoundManager::Instance) {
        SoundManager::Instance->PauseBgm2();
        SoundManager::Instance->PlayBgm(success ? SoundType::GameCompelter : SoundType::GameOver,
                                        false);
    }
    if (AdmobInterface::instance) AdmobInterface::instance->ShowRect();
    // From here on isBusy answers false, although the gate stays closed.
    resultShown_ = true;
    panel->setActive(true);
}

// Tells whether the level is in a sequence that keeps the gate closed. It is true after an ending
// too, through the delay before the result panel, and false while the loading panel is still up. A
// missing loading panel counts as gone.
bool UIGameManager::isBusy() const {
    // Without the ad facade the gate never opens: that is no sequence to wait for.
    if (isGameStart || resultShown_ || !AdmobInterface::instance || !scene) return false;
    return !loadPanel || !loadPanel->activeInHierarchy();
}

// ---- named objects of the level -----------------------------------------------------------

engine::GameObject* UIGameManager::GetObj(const std::string& name) const {
    // This and the forwards below need a level with a Scene; the opening has none.
    return scene->GetObj(name);
}

void UIGameManager::OpenObj(const std::string& name) {
    scene->OpenObj(name);
}

void UIGameManager::CloseObj(const std::string& name) {
    scene->CloseObj(name);
}

void UIGameManager::HidePlayer() {
    scene->HidePlayer();
}

void UIGameManager::OpenImage(engine::Group& canvas) {
    canvas.alpha = 1;
    canvas.interactable = true;
    canvas.hitTest = true;
}

// The group becomes invisible and takes no taps, but its objects stay active, so routines running
// on them go on.
void UIGameManager::CloseImage(engine::Group& canvas) {
    canvas.alpha = 0;
    canvas.interactable = false;
    canvas.hitTest = false;
}

namespace {

engine::Image& imageOn(engine::GameObject& obj) {
    engine::Image* image = obj.getComponent<engine::Image>();
    if (!image) throw engine::DataError(obj.path() + " has no Image to take taps");
    return *image;
}

}  // namespace

// Switches only whether the image takes taps; how it is drawn does not change. An object without
// an Image abandons the calling step with a data error.
void UIGameManager::OpenImageRaycast(engine::GameObject& obj) {
    imageOn(obj).hitTest = true;
}

void UIGameManager::CloseImageRaycast(engine::GameObject& obj) {
    imageOn(obj).hitTest = false;
}

// ---- buttons ------------------------------------------------------------------------------

void UIGameManager::Next() {
    hideRect();
    playEffect(SoundType::playButton);
    // The story's first completion ends with its closing sequence and last card.
    if (storyCompletedNow_ && closingPanel) {
        // The result panel gives way to the closing panel, and the return leaves the stored level
        // and the scene as they are.
        if (SuccessPanel) SuccessPanel->setActive(false);
        if (AdmobInterface::instance) AdmobInterface::instance->RemoveBanner();
        closingPanel->setActive(true);
        return;
    }
    // After the tutorial, its lesson put to use: chapter 1. After the last chapter, back to
    // level selection.
    if (currentLevel == Constant::TutorialLevel) {
        // Zero, so that the increment below arrives at chapter 1.
        currentLevel = 0;
    } else if (currentLevel + 1 >= Constant::TutorialLevel) {
        // The next number would be the tutorial's own, so the story stops here and the stored
        // level is left unchanged.
        OnBackBtn();
        return;
    }
    ++currentLevel;
    // Must be stored before the scene loads, since the new scene's start reads its level from the
    // store.
    engine::Store::instance().setInt(Constant::currentLevel, currentLevel);
    world()->loadScene(world()->activeSceneName());
}

void UIGameManager::RwardNext() {
    if (!AdmobInterface::instance) return;
    // The callback may come after this scene has gone. The Ref is then empty and nothing happens,
    // where a plain this would dangle.
    AdmobInterface::instance->ShowRewardVideo([self = engine::Ref<UIGameManager>(this)] {
        if (self) self->Next();
    });
}

// Writes no level, so the reloaded scene chooses from whatever the store already holds.
void UIGameManager::Reset() {
    hideRect();
    playEffect(SoundType::playButton);
    world()->loadScene(world()->activeSceneName());
}

void UIGameManager::OnBackBtn() {
    hideRect();
    playEffect(SoundType::playButton);
    // Left in the store for the start scene, as nothing in this scene outlives the load to pass it
    // on.
    engine::Store::instance().setString(Constant::OpenPanel, Constant::ChoicePanel);
    world()->loadScene(Constant::StartGameScene);
}

void UIGameManager::OpenPanel(engine::GameObject& panel) {
    panel.setActive(true);
}

void UIGameManager::ClosePanel(engine::GameObject& panel) {
    playEffect(SoundType::CloseWindows);
    panel.setActive(false);
}

void UIGameManager::OnShare() {
    playEffect(SoundType::playButton);
    if (GameManager::Instance) GameManager::Instance->Share();
}

// The strings are the names the scene data uses for these fields and methods, so a member can be
// renamed in code only if its string stays the same.
void UIGameManager::bind(engine::Binder<UIGameManager>& b) {
    b.field("tipPanel", &UIGameManager::tipPanel)
        .field("gamePanelArray", &UIGameManager::gamePanelArray)
        .field("SuccessPanel", &UIGameManager::SuccessPanel)
        .field("FailedPanel", &UIGameManager::FailedPanel)
        .field("ItemPack", &UIGameManager::ItemPack)
        .field("title", &UIGameManager::title)
        .field("loadPanel", &UIGameManager::loadPanel)
        .field("levelText", &UIGameManager::levelText)
        .field("successIsNew", &UIGameManager::successIsNew)
        .field("failedIsNew", &UIGameManager::failedIsNew)
        .field("TutorialPanel", &UIGameManager::TutorialPanel)
        .field("firstPanel", &UIGameManager::firstPanel)
        .field("closingPanel", &UIGameManager::closingPanel)
        .method("LoadLevel", &UIGameManager::LoadLevel)
        .method("HidePlayer", &UIGameManager::HidePlayer)
        .method("Next", &UIGameManager::Next)
        .method("RwardNext", &UIGameManager::RwardNext)
        .method("Reset", &UIGameManager::Reset)
        .method("OnBackBtn", &UIGameManager::OnBackBtn)
        .method("OpenPanel", &UIGameManager::OpenPanel)
        .method("ClosePanel", &UIGameManager::ClosePanel)
        .method("OnShare", &UIGameManager::OnShare);
}

}  // namespace game
