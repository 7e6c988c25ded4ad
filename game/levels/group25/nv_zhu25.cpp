#include "game/levels/group25/nv_zhu25.h"

#include "game/hints/tutorial.h"

namespace game {

void NvZhu25::PlayAction() {
    ConstainIdOnce(102, &NvZhu25::san);
}

void NvZhu25::san() {
    CloseObj({"nvzhu", "nanzhu", "nver", "naner"});
    OpenObj({"kaisan", "nvzhunasan", "nanzhuzhan"});
    setPicture("success", spYES);
    Tutorial::Instance->StopMove();
    Tutorial::Instance->HideStep();  // the drag bubble has done its work
    Tutorial::Instance->Action();
    // Action has completed the level already; this second completion only asks for the
    // success panel once more.
    GameCompelete();
}

void NvZhu25::bind(engine::Binder<NvZhu25>& b) {
    b.field("spYES", &NvZhu25::spYES);
}

}  // namespace game
