#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/base/item_slot.h"
#include "game/base/registered.h"

namespace engine {
class Group;
class Picture;
}  // namespace engine

namespace game {

class ItemGrid;  // an item-bar slot, game/inventory/item_grid.h

// The play state of one play of a level, as the item bar, the props, the scripted objects
// and the tutorial share it: the held slot, the pending drop reaction, the input gate, the
// level's named objects and its ending. The play controller (UIGameManager, game/core/) owns
// it and registers it: PlayState::current() is the controller's Instance, so those subsystems
// reach it without the controller and everything the controller includes.
class PlayState : public Registered<PlayState> {
public:
    // The item-bar slot being dragged, or none. Its icon is the slot's child object "icon".
    engine::Ref<ItemGrid> currentItemGrid;
    // The reaction registered by the scripted object the dragged item entered last, and that
    // object's instance id (0: none).
    std::function<void()> enterAction;
    engine::InstanceId enterId = 0;
    int currentLevel = 0;  // the level being played: chapters 1 to 24, the tutorial 25
    // The input gate: closed, the item bar, props and scripted objects ignore the player.
    // Sequences open it again through openGate().
    bool isGameStart = false;

    // Opens the input gate, unless the play has had its ending: from then on the gate stays
    // closed, whatever a sequence still under way does.
    virtual void openGate() = 0;
    // The object a release of the dragged item at the finger would hand it to, this frame
    // (0: none); it shows that with a tint.
    virtual engine::InstanceId dropTarget() const = 0;
    // Whether the level is shown and takes no taps: a scripted sequence runs, or its ending
    // waits for its result panel. The tap ring shows it.
    virtual bool isBusy() const = 0;
    // currentItemGrid as props and scripted objects handle it, or none.
    virtual ItemSlot* heldSlot() const = 0;
    // The top of the play screen, the controller's own object: what lies under it is drawn
    // over the level scenes and the item bar.
    virtual engine::GameObject& playScreen() = 0;
    // The named object `name` of the current level scene, shown or hidden, or none.
    virtual engine::GameObject* GetObj(const std::string& name) const = 0;

    // End the level with a failure or a success; `achievemtnName1` names the ending, empty
    // for an ending without a name.
    virtual void GameOver(const std::string& achievemtnName1) = 0;
    virtual void GameCompelete(const std::string& achievemtnName1) = 0;

    // Shows the item-obtained popup with `itemSprite`, and the item bar if it is hidden; a
    // tap on the popup runs `mBack` once (none: nothing).
    virtual void OpenTipPanel(std::shared_ptr<engine::Picture> itemSprite,
                              std::function<void()> mBack) = 0;
    // Hides the item bar once no slot, the merge slot included, holds an item.
    virtual void HideItemPack() = 0;

    // A group fades out and lets taps through.
    virtual void CloseImage(engine::Group& canvas) = 0;
    // The image on `obj` takes taps, or lets them through.
    virtual void OpenImageRaycast(engine::GameObject& obj) = 0;
    virtual void CloseImageRaycast(engine::GameObject& obj) = 0;

protected:
    ~PlayState() = default;
};

}  // namespace game
