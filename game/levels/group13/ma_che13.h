#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 9's fairy godmother, who turns the pumpkin (item 125) into the carriage. The leads
// take their seats; if the horse stands ready (`Ma13::isOpen`), the carriage rides off with
// them; if it is still walking up with the wand, the carriage waits for it and then rides
// off; else it stays where it is. She takes no lock: the wait and the ride run with the
// level open.
class MaChe13 : public BaseProp {
    ENGINE_COMPONENT(MaChe13, BaseProp)
public:
    Sprite ma1, ma2, ma3, ma4, ma5;  // the ride, a picture a step
    Sprite spYES;                    // riding in the pumpkin carriage together

    void PlayAction() override;
    void mache();
    void shangche();
    void waitForTheHorse();
    void zou1();
    void chengg();

    static void bind(engine::Binder<MaChe13>& b);

private:
    // Step `stepIndex` of the ride (zou1 to zou5), then the next; after the last, chengg.
    void ride(size_t stepIndex);
    // Both horses of the carriage take each picture of the ride.
    void bothHorses(const Sprite& picture);

    engine::Ref<engine::GameObject> ma11;  // "ma2"
    engine::Ref<engine::GameObject> ma22;  // "ma3"
    engine::Ref<engine::GameObject> rect;  // "he", the carriage with its horses and riders
};

}  // namespace game
