#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/base/constant.h"

namespace game {

// Which language the game speaks: the player's stored choice ("Language"), else the system's.
// Every per-language list (language files, hint tables) is in the order of `kCodes`.
class LanguageChoice {
public:
    static constexpr std::array<std::string_view, 5> kCodes = {
        Constant::ChineseS, Constant::ChineseT, Constant::English, Constant::Japanese,
        Constant::Korea};

    // The index of the stored language, or of the system language when none is stored. None
    // when the store holds an unknown code: callers then keep the table they had.
    static std::optional<int> index();
    // Simplified (and unqualified) Chinese 0, traditional Chinese 1, Japanese 3, Korean 4,
    // every other language English, 2. The system language is never stored.
    static int systemIndex();
    static std::optional<int> indexOfCode(std::string_view code);
};

}  // namespace game
