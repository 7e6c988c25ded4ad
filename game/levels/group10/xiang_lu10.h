#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/binder.h"
#include "engine/core/ref.h"
#include "engine/resources/audio_clip.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 6's incense burner in the haunted house. A tap makes it hop (1 s, the level locked).
// The lit match (item 113) lights the incense; a second ghost drifts in, chats with the first,
// who nods, and both float away to the left, the level locked from 1 s after the drop until
// the first ghost leaves (8.3 s after it). `isOpen` then tells the male lead the way is clear.
class XiangLu10 : public SharedFlagProp<XiangLu10> {
    ENGINE_COMPONENT(XiangLu10, SharedFlagProp<XiangLu10>)
public:
    bool isOpen = false;  // the ghost has gone
    // The match striking; its clip comes from the scene data ("audioSource").
    engine::AudioSource audioSource;

    void PlayAction() override;

    // Tap on the burner.
    void onClick();
    void luodi();
    void ran();
    void guilai();
    void jiaotan();
    void huiying();
    void zhuan();
    void zou();
    void gui1zou();

    static void bind(engine::Binder<XiangLu10>& b);

protected:
    void awake() override;

private:
    std::shared_ptr<engine::AudioClip> matchClip_;
    engine::Ref<engine::GameObject> gui1;  // "gui", the ghost in the way, taken in guilai
    engine::Ref<engine::GameObject> gui2;  // "gui2", the ghost the incense calls
};

}  // namespace game
