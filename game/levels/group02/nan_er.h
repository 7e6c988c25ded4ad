#pragma once

#include "engine/core/ref.h"
#include "game/interaction/base_prop.h"

namespace game {

// The second male lead of scene group 2. With the branch (item 175) he swings at the snake
// in the grass three times (0.7 s each way), catches it and carries it off, the level locked
// all along. Then the female lead's flag (NvZhu) decides: happy with her strawberry, the male
// lead stays with her ("送草莓"); otherwise he walks off too and she is left in tears
// ("只要草莓"). The strawberry (item 176) given to him fails at once.
class NanEr : public BaseProp {
    ENGINE_COMPONENT(NanEr, BaseProp)
public:
    // `swingCount` when he catches the snake: three tweens of "chas", to -14°, 0° and -14°, have
    // run.
    static constexpr int kSnakeCaught = 4;

    Sprite spYES;
    Sprite spNO;
    Sprite spNO2;

    void PlayAction() override;

    void She();
    void she2();
    void likai();
    void onTweenerComple();
    void overA();
    void haixiu();

    static void bind(engine::Binder<NanEr>& b);

private:
    int swingCount = 0;  // one more on every entry of She and of she2; never reset
    engine::Ref<engine::GameObject> rect;  // "chas", the swung branch, taken on the first swing
};

}  // namespace game
