#pragma once

#include "game/interaction/shared_flag_prop.h"

namespace game {

// The second female lead of scene group 1. Given the magical-girl costume (item 154) she
// changes, and 2 s later walks out of the noodle shop with the second male lead; the cook
// (Dianzhu) reads `isOpen` when he is paid, to know whether the leads eat alone.
class NverCos : public SharedFlagProp<NverCos> {
    ENGINE_COMPONENT(NverCos, SharedFlagProp<NverCos>)
public:
    bool isOpen = false;  // she has left in costume

    void PlayAction() override;

    void Likai();
    void StarTweener();
    void onTweenerComple();
};

}  // namespace game
