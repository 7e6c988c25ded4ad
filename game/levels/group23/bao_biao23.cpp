/*
 * Swaps both figures for walking pictures, slides them right together under the lock, and sets the
 * shared flag at the end.
 */
#include "game/levels/group23/bao_biao23.h"

namespace game {

void BaoBiao23::PlayAction() {
    ConstainIdOnce(171, &BaoBiao23::wanyx);
}

void BaoBiao23::wanyx() {
    CloseObj("baobiao");
    OpenObj("baolang");
    CloseObj("meimei");
    OpenObj("mmkai");
    if (!takeLock()) return;
    moveX("baolang", 985, 2.4f, Ease::Linear);
    // Both moves last 2.4 s, so this one callback serves the pair.
    moveX("mmkai", 1190, 2.4f, Ease::Linear).then(&BaoBiao23::gone);
}

void BaoBiao23::gone() {
    isOpen = true;
    unlock();
}

}  // namespace game
