#pragma once

#include <string_view>

namespace game {

// Whether an error line is bad input the soak itself makes (a player could not), and so no
// finding: see the table in expected_errors.cpp.
bool isExpectedSoakError(std::string_view line);

}  // namespace game
