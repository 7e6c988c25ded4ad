#pragma once

#include "engine/core/binder.h"
#include "game/interaction/shared_flag_prop.h"

namespace game {

// Chapter 9's horse. Touched by the magic wand (item 124) it walks up to the carriage's
// place and stands ready in harness (`isOpen`), which the carriage reads when the leads
// have taken their seats. Given the pumpkin (item 125) instead, it walks up, is harnessed
// to the pumpkin carriage at once and strains at it until it collapses. A tap on it makes
// the female lead cry, until it pulls a carriage: once the ride or the strain has begun a
// tap changes nothing, so neither the win nor the collapse is lost to it. It never takes the
// lock.
class Ma13 : public SharedFlagProp<Ma13> {
    ENGINE_COMPONENT(Ma13, SharedFlagProp<Ma13>)
public:
    bool isOpen = false;     // walked in with the wand, ready to pull the carriage
    bool isPulling = false;  // pulling a carriage (the ride, or the strain): taps do nothing
    Sprite ma1, ma2, ma3, ma4, ma5;  // the walk, a picture a step
    Sprite spNO;                     // she cries
    Sprite spNO2;                    // the horse collapses

    void PlayAction() override;
    void zou();
    void langua();
    void zou1();
    void zou6();
    void feili();
    void feili2();
    void onClick();
    // On its way up with the wand: it will stand ready in harness when the walk ends.
    bool isComingWithTheWand() const { return withTheWand && !isOpen; }

    static void bind(engine::Binder<Ma13>& b);

private:
    // Step `stepIndex` of the walk (zou1 to zou5), then the next; after the last, zou6.
    void walk(size_t stepIndex);

    engine::Ref<engine::GameObject> ma;    // "ma1", whose picture the walk changes
    engine::Ref<engine::GameObject> rect;  // "ma1", moved by the walk
    engine::Ref<engine::GameObject> he;    // "he", the carriage the horse strains at
    bool withTheWand = false;              // the walk was started by the wand, not the pumpkin
    int strainMoveCount = 0;               // strain moves so far; never reset
};

}  // namespace game
