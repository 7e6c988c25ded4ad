#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The wall socket of scene group 24. Plugged in, the rainbow dress (item 179) lights up:
// the sparkling lights' item goes into the bar. It ends nothing.
class ChaZuo24 : public BaseProp {
    ENGINE_COMPONENT(ChaZuo24, BaseProp)
public:
    void PlayAction() override;

    void shan();
};

}  // namespace game
