/*
 * Opens the window and records it twice: isOK says which preparation was made, preparationCount
 * how many, and NanZhu03 needs both.
 */
#include "game/levels/group03/open_chuang.h"

namespace game {

void OpenChuang::openC() {
    CloseObj("zhedang");
    OpenObj({"chuang", "chuangkai", "hua"});
    isOK = true;
    preparationCount = preparationCount + 1;
}

void OpenChuang::bind(engine::Binder<OpenChuang>& b) {
    b.method("openC", &OpenChuang::openC);
}

}  // namespace game
