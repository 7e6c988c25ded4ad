#pragma once

#include "game/levels/group22/nan_zhu22.h"

namespace game {

// The female lead of scene group 22: the male lead's songs and cat with her own pictures; a
// song without love mode once the rival has walked off fails "沉迷吸猫", and her win records
// no ending.
class NvZhu22 : public NanZhu22 {
    ENGINE_COMPONENT(NvZhu22, NanZhu22)
protected:
    Lead lead() const override;
    void wrongSong() override;
    void rightSong() override;
};

}  // namespace game
