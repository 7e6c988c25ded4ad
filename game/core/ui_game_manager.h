#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/binder.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/resources/picture.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "game/base/play_state.h"
#include "game/base/singleton1.h"
#include "game/core/scene.h"

namespace game {

// The play scene's controller, one per load of "StageHall": it picks the level to present
// (the tutorial on a first run), owns the play state the item bar and the level scripts share
// (the held item, the pending drop reaction and the input gate: PlayState, which it
// registers), forwards named-object access to the current level scene, ends the level and
// answers the result panels' buttons.
class UIGameManager : public Singleton1<UIGameManager>, public PlayState {
    ENGINE_COMPONENT(UIGameManager, Singleton1<UIGameManager>)
public:
    // How far above the finger a dragged item's icon sits, in world units (38.4 canvas units),
    // so the finger does not hide it.
    static constexpr float kHeldIconLift = 0.2f;
    static constexpr float kResultDelaySeconds = 2;

    // The held slot, the pending drop reaction, the level played and the input gate are the
    // play state's (game/base/play_state.h).
    engine::Ref<engine::GameObject> tipPanel;  // the item-obtained popup
    // The level scene roots: element i is level i + 1 (24 chapters, then the tutorial level).
    std::vector<engine::Ref<engine::GameObject>> gamePanelArray;
    engine::Ref<engine::GameObject> SuccessPanel;  // its object is named "Success"
    engine::Ref<engine::GameObject> FailedPanel;
    engine::Ref<engine::GameObject> ItemPack;  // the item bar
    std::vector<engine::Vec3> imagePosition;   // the current level's background positions
    engine::Ref<engine::GameObject> title;     // the title bar, hidden on the tutorial level
    engine::Ref<engine::GameObject> loadPanel;
    engine::Ref<engine::Text> levelText;
    engine::Ref<Scene> scene;                      // the current level's scene
    engine::Ref<engine::GameObject> successIsNew;  // the new-ending badges of the two panels
    engine::Ref<engine::GameObject> failedIsNew;
    engine::Ref<engine::GameObject> TutorialPanel;
    // The opening the level-selection's opening button asks for with level 0; when it ends it
    // starts the play scene over, on chapter 1.
    engine::Ref<engine::GameObject> firstPanel;
    // The closing sequence, which Next and home lead to after the story's first completion.
    engine::Ref<engine::GameObject> closingPanel;

    // The object a release of the dragged item at the finger would hand it to, this frame
    // (0: none); it shows that with a tint, and a pulsing ring lies around it (many targets
    // are invisible touch areas over a figure, which a tint alone would leave unseen).
    engine::InstanceId dropTarget() const override { return dropTargetId_; }
    static constexpr const char* kDropHighlightName = "DropHighlight";
    static constexpr float kDropHighlightPulseSeconds = 0.8f;
    ItemSlot* heldSlot() const override;
    engine::GameObject& playScreen() override { return gameObject(); }

    // Shows the current level's scene (only it) and places its background.
    void LoadLevel();
    // Shows the item-obtained popup with `itemSprite`, and the item bar if it is hidden; a
    // tap on the popup runs `mBack` once (none: nothing), replacing an earlier callback.
    void OpenTipPanel(std::shared_ptr<engine::Picture> itemSprite,
                      std::function<void()> mBack) override;
    // Hides the item bar once no slot, the merge slot included, holds an item.
    void HideItemPack() override;
    // End the level with a failure or a success; `achievemtnName1` names the ending, empty
    // for an ending without a name. The result panel follows two seconds later.
    void GameOver(const std::string& achievemtnName1) override;
    void GameCompelete(const std::string& achievemtnName1) override;
    // Records a reached ending and shows the new-ending badges the first time.
    void ChangeIsNew(const std::string& name);
    // The result panels' title line under their pictures: the ending's title, or the level's
    // own title for an ending without a name.
    static constexpr const char* kEndingTitle = "EndingTitle";
    // Opens the input gate, unless the play has had its ending: from then on the gate stays
    // closed, whatever a sequence still under way does (a step that unlocks after its ending,
    // a delayed step that meets the ending).
    void openGate() override;
    // The play's ending, once it has one: its name (empty for an ending without a name).
    const std::optional<std::string>& playEnding() const { return playEnding_; }
    // Whether the closing sequence is welcome on the way home: this play completed the last
    // chapter for the first time. Any other time home leads straight to level selection.
    bool closingSequenceWelcome() const { return storyCompletedNow_; }

    // Whether the level is shown and takes no taps: a scripted sequence runs, or its ending
    // waits for its result panel. The tap ring shows it.
    bool isBusy() const override;

    // Named objects of the current level scene.
    engine::GameObject* GetObj(const std::string& name) const override;
    void OpenObj(const std::string& name);
    void CloseObj(const std::string& name);
    void HidePlayer();

    // A group fades in and takes taps again, or fades out and lets taps through.
    void OpenImage(engine::Group& canvas);
    void CloseImage(engine::Group& canvas) override;
    // The image on `obj` takes taps, or lets them through.
    void OpenImageRaycast(engine::GameObject& obj) override;
    void CloseImageRaycast(engine::GameObject& obj) override;

    // Buttons of the result panels and the play screen.
    void Next();
    void RwardNext();
    void Reset();
    void OnBackBtn();
    void OpenPanel(engine::GameObject& panel);
    void ClosePanel(engine::GameObject& panel);
    void OnShare();

    static void bind(engine::Binder<UIGameManager>& b);

protected:
    // Makes the registered controller (Instance) the answer of PlayState::current().
    void awake() override;
    // The start of play.
    void start() override;
    // The dragged item's icon follows the finger.
    void update() override;

private:
    // The end-of-level routine: after two seconds the result music, the rectangle ad and
    // `panel`.
    engine::Routine Delety(engine::Ref<engine::GameObject> panel);
    // Closes the gate; true for the play's first ending, false (with a warning naming the
    // `kind` "failure" or "success" and the ending) for later ones.
    bool acceptEnding(const char* kind, const std::string& achievemtnName1);
    void showLevelLabel();
    // Writes the title line of both result panels for the ending `name` (empty: none) and
    // logs it ("success, titled ...").
    void showEndingTitle(const char* kind, const std::string& name);
    // The level scene root of `level`, or none outside 1..25.
    engine::GameObject* levelRoot(int level) const;

    // Puts the drop ring around `target`, or hides it for none.
    void showDropHighlight(const engine::GameObject* target);

    engine::InstanceId dropTargetId_ = 0;
    engine::Ref<engine::GameObject> dropHighlight_;
    bool resultShown_ = false;               // its result panel is up
    std::optional<std::string> playEnding_;  // the play's ending, once it has had one
    bool storyCompletedNow_ = false;  // the play completed the last chapter for the first time
};

}  // namespace game
