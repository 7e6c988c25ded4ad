/*
 * Plays out the fixture level's two characters as short chains of lock, object swaps and delayed
 * steps. They meet in NanZhu99's isOpen: daoda sets it once the walk ends, and songhua reads it
 * through the shared instance to choose between winning and failing.
 */
#include "tests/fixture_level/fixture_scripts.h"

namespace fixture_level {

void NanZhu99::san() {
    if (isLocked()) return;
    lock();
    CloseObj("nanzhu");
    OpenObj("nanzhusan");
    moveX("nanzhusan", -60, 1, Ease::Linear).then(&NanZhu99::daoda);
}

void NanZhu99::daoda() {
    isOpen = true;
    unlock();
}

void NanZhu99::mugun() {
    // No isLocked check here, unlike san. The lock is not released in yun, since the level ends
    // there.
    lock();
    CloseObj("nanzhu");
    OpenObj("nanzhuyun");
    after(0.5f, &NanZhu99::yun);
}

void NanZhu99::yun() {
    setPicture("failed2", spNO2);
    GameOver("测试：木棍敲晕");
}

void NvZhu99::songhua() {
    lock();
    CloseObj("nvzhu");
    if (NanZhu99::instance->isOpen) {
        OpenObj("nvzhuxiao");
        setPicture("success", spYES);
        GameCompelete("测试：雨中送花");
    } else {
        OpenObj("nvzhuku");
        setPicture("failed2", spNO);
        GameOver();
    }
}

void NvZhu99::onClick() {
    if (isLocked()) return;
    // A tap takes no lock, so items stay usable while "aixin" is showing.
    OpenObj("aixin");
    after(1, &NvZhu99::xiaoshi);
}

void NvZhu99::xiaoshi() {
    CloseObj("aixin");
}

void NanZhu99::bind(engine::Binder<NanZhu99>& b) {
    b.field("spNO2", &NanZhu99::spNO2);
}

void NvZhu99::bind(engine::Binder<NvZhu99>& b) {
    b.field("spYES", &NvZhu99::spYES)
        .field("spNO", &NvZhu99::spNO)
        .method("onClick", &NvZhu99::onClick);
}

}  // namespace fixture_level
