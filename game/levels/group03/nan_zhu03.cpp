/*
 * Turns the camera drop into a timed chain that branches on OpenChuang's state. xiangji caches
 * three images and picks a branch from the count; 1.5 s later Openshan or Openshan2 fires the
 * flash, and 0.5 s after that Overshan, huifu or huifu2 sets the last picture and ends the level.
 * The count is read once, at the drop, while isOK is read again when the flash fires.
 */
#include "game/levels/group03/nan_zhu03.h"

#include "game/audio/sound_manager.h"
#include "game/levels/group03/open_chuang.h"

namespace game {
namespace {

engine::Image* imageOf(const SceneTarget& target) {
    return target.get().getComponent<engine::Image>();
}

}  // namespace

void NanZhu03::awake() {
    BaseProp::awake();
    audioSource.setName(type().name());
    audioSource.setClip(shutter);
}

void NanZhu03::PlayAction() {
    ConstainIdOnce(173, &NanZhu03::xiangji);
}

void NanZhu03::xiangji() {
    // Looked up before the timer starts, because the later steps use these references without a
    // check.
    icon2 = imageOf("success");
    icon = imageOf("failed2");
    zhedang = imageOf("zhedang");
    const int preparations = OpenChuang::instance->preparationCount;
    // A count of 1 with the window shut can only be the tulip; a count of 1 with isOK true is the
    // window.
    flowersOnly = preparations == 1 && !OpenChuang::instance->isOK;
    CloseObj("nanzhu");
    if (preparations == 2) {
        CloseObj("nvzhu");
        OpenObj({"nanzhupai", "nvzhuxiao"});
        after(1.5f, &NanZhu03::Openshan);
    } else {
        OpenObj("nanzhupai");
        after(1.5f, &NanZhu03::Openshan2);
    }
}

void NanZhu03::Openshan() {
    // openC closed this layer, so it must come back for the flash to be seen.
    if (OpenChuang::instance->isOK) OpenObj("zhedang");
    flash();
    after(0.5f, &NanZhu03::Overshan);
}

void NanZhu03::Overshan() {
    if (OpenChuang::instance->isOK) CloseObj("zhedang");
    icon2->picture = spYES;
    GameCompelete("拍照");
}

void NanZhu03::Openshan2() {
    if (OpenChuang::instance->isOK) {
        OpenObj("zhedang");
        flash();
        after(0.5f, &NanZhu03::huifu2);
    } else {
        icon->picture = spNO;
        flash();
        after(0.5f, &NanZhu03::huifu);
    }
}

void NanZhu03::huifu() {
    // With the window shut the layer stays on screen and needs its tint back after the white;
    // huifu2 closes it instead.
    zhedang->color = kShadeTint;
    icon->picture = flowersOnly ? spNO3 : spNO2;
    GameOver();
}

void NanZhu03::huifu2() {
    CloseObj("zhedang");
    icon->picture = flowersOnly ? spNO4 : spNO;
    GameOver();
}

void NanZhu03::flash() {
    zhedang->color = kFlashWhite;
    playAsEffect(audioSource);
}

void NanZhu03::bind(engine::Binder<NanZhu03>& b) {
    b.field("spYES", &NanZhu03::spYES)
        .field("spNO", &NanZhu03::spNO)
        .field("spNO2", &NanZhu03::spNO2)
        .field("spNO3", &NanZhu03::spNO3)
        .field("spNO4", &NanZhu03::spNO4)
        .field("audioSource", &NanZhu03::shutter);
}

}  // namespace game
