/*
 * Turns the soak's command-line flags into SoakOptions, checking each value before storing it, so
 * a refused one leaves the options as they were.
 */
#include "game/soak/soak_options.h"

#include <sstream>

#include "game/base/constant.h"
#include "game/scenario/scenario_numbers.h"

namespace game {
namespace {

std::optional<int32_t> level(const std::string& text) {
    return readWholeNumber(text, 1, Constant::TutorialLevel);
}

}  // namespace

std::optional<std::vector<int>> parseLevelList(const std::string& text) {
    std::vector<int> levels;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const size_t dash = part.find('-');
        // Without a dash, substr(0, npos) is the whole part and last equals first, so "25" adds
        // one level; "1-3" adds 1, 2, 3.
        const std::optional<int32_t> first = level(part.substr(0, dash));
        const std::optional<int32_t> last =
            dash == std::string::npos ? first : level(part.substr(dash + 1));
        // One bad part or a backward range such as "3-1" refuses the whole list; repeated levels
        // are kept.
        if (!first || !last || *first > *last) return std::nullopt;
        for (int32_t each = *first; each <= *last; ++each) levels.push_back(each);
    }
    // Empty text gives no parts; an empty list in the options would mean the default levels.
    if (levels.empty()) return std::nullopt;
    return levels;
}

std::optional<std::string> readSoakArgument(SoakOptions& options, const std::string& flag,
                                            const std::string& value) {
    if (flag == "--soak") {
        // A billion frames is six months of game time: anything above is a typing slip.
        const std::optional<int32_t> frames = readWholeNumber(value, 1, 1'000'000'000);
        if (!frames) return "--soak needs a number of frames from 1 to 1000000000";
        options.frames = *frames;
    } else if (flag == "--levels") {
        std::optional<std::vector<int>> levels = parseLevelList(value);
        if (!levels)
            return "--levels needs levels of the game (1-" +
                   std::to_string(Constant::TutorialLevel) + ") and ranges, as in 25,1-24";
        options.levels = *levels;
    } else if (flag == "--max-growth") {
        char* end = nullptr;
        const double megabytes = std::strtod(value.c_str(), &end);
        // Refuses text without a number, trailing characters ("5MB") and, through the negated
        // range, NaN, which fails both comparisons.
        if (end == value.c_str() || *end != '\0' || !(megabytes >= 0 && megabytes < 1e6))
            return "--max-growth needs a number of megabytes, 0 or more";
        options.maxGrowthMb = megabytes;
    }
    // Also reached for an unknown flag, so none doesn't prove the flag was recognised.
    return std::nullopt;
}

}  // namespace game
