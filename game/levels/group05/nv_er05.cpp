/*
 * Supplies other object names to NanZhu05::san, which does the rest unchanged.
 */
#include "game/levels/group05/nv_er05.h"

namespace game {

NanZhu05::Looks NvEr05::looks() const {
    return {"nver", "nversan"};
}

}  // namespace game
