#pragma once

#include "game/interaction/base_prop.h"

namespace game {

// The sunflower of scene group 4. A tap turns it into the spinning sun, whose beam melts the
// block of ice; 3 s after the tap the ending follows from what the female lead had on AT THE
// TAP (NvZhu04::outfit, read then, so a parasol handed over during the 3 s comes too late).
// It neither tests nor takes the input gate: the player may go on acting meanwhile.
class TaiYang : public BaseProp {
    ENGINE_COMPONENT(TaiYang, BaseProp)
public:
    Sprite spYES;
    Sprite spNO;
    Sprite spNO2;

    // Tap on the sunflower.
    void onClick();
    void rong();
    void Close();
    void A();
    void B();
    void YES();
    void NO();
    void zuo();

    static void bind(engine::Binder<TaiYang>& b);
};

}  // namespace game
