/*
 * Adds the tulip's share to OpenChuang's count but leaves isOK alone, so the camera can still tell
 * which single preparation was made.
 */
#include "game/levels/group03/hua03.h"

#include "game/levels/group03/open_chuang.h"

namespace game {

void Hua03::PlayAction() {
    ConstainIdOnce(174, &Hua03::huaping);
}

void Hua03::huaping() {
    OpenChuang::instance->preparationCount = OpenChuang::instance->preparationCount + 1;
    OpenObj("huasu");
}

}  // namespace game
