/*
 * Hop, sky turn and finish are chained by tween callbacks under the lock. isOpen turns true only
 * at the very end, 2 + 1.3 = 3.3 s after the hop starts, so until then Shui16 still answers as by
 * day.
 */
#include "game/levels/group16/nv_zhu16.h"

namespace game {

void NvZhu16::PlayAction() {
    ConstainIdOnce(134, &NvZhu16::mofa);
}

void NvZhu16::mofa() {
    CloseObj("nvzhu");
    OpenObj("nvzhuna");
    if (!takeLock()) return;
    jump("nvzhuna", {415.5f, -406, 0}, 40, 2, 2, Ease::Linear).then(&NvZhu16::huan);
}

void NvZhu16::huan() {
    OpenObj("yewan");
    rotateWorld("baitian", {0, 0, -91.4f}, 1.3f, Ease::Linear);
    rotateWorld("yewan", {0, 0, 0}, 1.3f, Ease::Linear).then(&NvZhu16::wan);
}

void NvZhu16::wan() {
    isOpen = true;
    unlock();
}

}  // namespace game
