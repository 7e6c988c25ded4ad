#pragma once

#include "engine/core/binder.h"

namespace game {

// The how-to-play panel of the settings: pictures and words only, and a button that closes it.
class PlayWayPanel : public engine::Component {
    ENGINE_COMPONENT(PlayWayPanel, engine::Component)
public:
    void Close();

    static void bind(engine::Binder<PlayWayPanel>& b);
};

}  // namespace game
