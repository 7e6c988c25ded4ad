#pragma once

#include <vector>

#include "engine/core/binder.h"
#include "game/achievements/achevement_icon.h"

namespace game {

// One page container of the achievement gallery with its 12 icons.
class AchievementContent : public engine::Component {
    ENGINE_COMPONENT(AchievementContent, engine::Component)
public:
    std::vector<engine::Ref<AchevementIcon>> achevementIcons;

    // Each icon shows its ending of the current page; icons past the end of the table hide.
    void ChanggeIcon();

    static void bind(engine::Binder<AchievementContent>& b);
};

}  // namespace game
