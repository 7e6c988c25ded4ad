#pragma once

#include "engine/core/binder.h"
#include "game/interaction/base_prop.h"
#include "game/interaction/shared_flag_prop.h"

// The two scripted objects of the fixture level ("scene group 99"), written the way the
// game's level scripts are. He takes the umbrella (102) and walks up to her; she takes the
// bouquet (101, merged from the tulip 174 and the branch 175). Their table:
//
// NanZhu99
//   san      item 102: needs unlocked; lock; hide "nanzhu"; show "nanzhusan"; move "nanzhusan"
//            x→-60 (1 s, linear), then → daoda
//   daoda    isOpen := true; unlock
//   mugun    item 152: lock; hide "nanzhu"; show "nanzhuyun"; after 0.5 s → yun
//   yun      picture of "failed2" := spNO2; fail "测试：木棍敲晕"
// NvZhu99
//   songhua  item 101: lock; hide "nvzhu". If NanZhu99.instance.isOpen: show "nvzhuxiao";
//            picture of "success" := spYES; win "测试：雨中送花". Otherwise: show "nvzhuku";
//            picture of "failed2" := spNO; fail (no ending)
//   onClick  tap: needs unlocked; show "aixin"; after 1 s → xiaoshi
//   xiaoshi  hide "aixin"
namespace fixture_level {

class NanZhu99 : public game::SharedFlagProp<NanZhu99> {
    ENGINE_COMPONENT(NanZhu99, game::SharedFlagProp<NanZhu99>)
public:
    bool isOpen = false;  // he stands by her with the umbrella open
    Sprite spNO2;

    void PlayAction() override {
        ConstainIdOnce(102, &NanZhu99::san);
        ConstainIdOnce(152, &NanZhu99::mugun);
    }

    void san();
    void daoda();
    void mugun();
    void yun();

    static void bind(engine::Binder<NanZhu99>& b) { b.field("spNO2", &NanZhu99::spNO2); }
};

class NvZhu99 : public game::BaseProp {
    ENGINE_COMPONENT(NvZhu99, game::BaseProp)
public:
    Sprite spYES;
    Sprite spNO;

    void PlayAction() override { ConstainIdOnce(101, &NvZhu99::songhua); }

    void songhua();
    void onClick();
    void xiaoshi();

    static void bind(engine::Binder<NvZhu99>& b) {
        b.field("spYES", &NvZhu99::spYES)
            .field("spNO", &NvZhu99::spNO)
            .method("onClick", &NvZhu99::onClick);
    }
};

}  // namespace fixture_level
