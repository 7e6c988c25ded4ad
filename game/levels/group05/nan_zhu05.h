#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"

namespace game {

// Chapter 1's male lead: handed the umbrella (item 102) himself, he stands there puzzled.
// NvEr05 is the same with her pictures.
class NanZhu05 : public BaseProp {
    ENGINE_COMPONENT(NanZhu05, BaseProp)
public:
    Sprite spNO;   // before the rain
    Sprite spNO2;  // in the rain

    void PlayAction() override;
    void san();

    static void bind(engine::Binder<NanZhu05>& b);

protected:
    // The named objects of the character: as they stand, and with the umbrella.
    struct Looks {
        const char* idle;
        const char* withUmbrella;
    };
    virtual Looks looks() const;
};

}  // namespace game
