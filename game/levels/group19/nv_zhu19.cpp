#include "game/levels/group19/nv_zhu19.h"

namespace game {

void NvZhu19::PlayAction() {
    ConstainIdOnce(148, &NvZhu19::kaixin);
}

void NvZhu19::kaixin() {
    CloseObj("nvzhu");
    OpenObj({"aixin", "nvkai"});
    after(1.6f, &NvZhu19::hq);
}

// The heart is hidden even when a full bar refused it.
void NvZhu19::hq() {
    putIntoBar("aixin");
    CloseObj("aixin");
}

}  // namespace game
