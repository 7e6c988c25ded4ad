#include "game/soak/expected_errors.h"

#include <array>

namespace game {
namespace {

// A part of the line, and why the soak makes it.
struct ExpectedError {
    std::string_view text;
    std::string_view reason;
};

constexpr std::array<ExpectedError, 0> kExpected{};

}  // namespace

bool isExpectedSoakError(std::string_view line) {
    for (const ExpectedError& expected : kExpected)
        if (line.find(expected.text) != std::string_view::npos) return true;
    return false;
}

}  // namespace game
