#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/audio/sound_manager.h"
#include "game/base/play_state.h"

namespace game {

// The play controller's input gate is open: the player may act. A scene without the
// controller counts as locked.
inline bool isGameUnlocked() {
    return PlayState::current() && PlayState::current()->isGameStart;
}

// Plays an effect when the sound manager exists (a play scene started on its own has none).
inline void playEffect(SoundType sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(sound);
}

// Makes `reaction` the pending drop reaction, registered by `receiver`'s object: the held
// item released over that object (tagged "Interaction") runs it. It replaces the earlier
// registration; leaving the object does not clear it.
inline void registerDropReaction(const engine::Component& receiver,
                                 std::function<void()> reaction) {
    PlayState& controller = PlayState::get();
    controller.enterAction = std::move(reaction);
    controller.enterId = receiver.gameObject().instanceId();
}

}  // namespace game
