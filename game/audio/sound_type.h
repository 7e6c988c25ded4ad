#pragma once

#include "engine/core/enum_names.h"

namespace game {

// The game's named sounds. Scene data names them ("bgm") or gives their value; the values are
// fixed because scripted objects store them.
enum class SoundType {
    playButton = 0,     // effect: button click, item tap
    CloseWindows = 1,   // effect: a panel closes
    GameOver = 2,       // music once: failure panel
    GameCompelter = 3,  // music once: success panel
    bgm = 4,            // music, looping: start screen and levels
    FeiChuan = 5,
    Feng = 6,
    KeNan = 7,
    KeNanZhenXiang = 8,
    XiXueGuiNu = 9,
    ZiPai = 10,
    Shi = 11,  // music once: level 10
    BaoZha = 12,
    FeiBiao = 13,
    FangPi = 14,
    ChaoRen = 15,
    TanHuang = 16,
    Hp = 17,  // music, looping: level 21
};

}  // namespace game

ENGINE_ENUM_NAMES(game::SoundType, "playButton", "CloseWindows", "GameOver", "GameCompelter", "bgm",
                  "FeiChuan", "Feng", "KeNan", "KeNanZhenXiang", "XiXueGuiNu", "ZiPai", "Shi",
                  "BaoZha", "FeiBiao", "FangPi", "ChaoRen", "TanHuang", "Hp")
