#include "game/soak/soak_options.h"

#include <charconv>
#include <sstream>

#include "game/core/constant.h"

namespace game {
namespace {

std::optional<long long> wholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool isLevel(long long level) {
    return level >= 1 && level <= Constant::TutorialLevel;
}

}  // namespace

std::optional<std::vector<int>> parseLevelList(const std::string& text) {
    std::vector<int> levels;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const size_t dash = part.find('-');
        const std::optional<long long> first = wholeNumber(part.substr(0, dash));
        const std::optional<long long> last =
            dash == std::string::npos ? first : wholeNumber(part.substr(dash + 1));
        if (!first || !last || !isLevel(*first) || !isLevel(*last) || *first > *last)
            return std::nullopt;
        for (long long level = *first; level <= *last; ++level) levels.push_back(int(level));
    }
    if (levels.empty()) return std::nullopt;
    return levels;
}

std::optional<std::string> readSoakArgument(SoakOptions& options, const std::string& flag,
                                            const std::string& value) {
    if (flag == "--soak") {
        const std::optional<long long> frames = wholeNumber(value);
        // A billion frames is six months of game time: anything above is a typing slip.
        if (!frames || *frames < 1 || *frames > 1'000'000'000)
            return "--soak needs a number of frames from 1 to 1000000000";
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
        if (end == value.c_str() || *end != '\0' || !(megabytes >= 0 && megabytes < 1e6))
            return "--max-growth needs a number of megabytes, 0 or more";
        options.maxGrowthMb = megabytes;
    }
    return std::nullopt;
}

}  // namespace game
