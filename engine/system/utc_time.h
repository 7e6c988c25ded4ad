#pragma once

#include <chrono>
#include <string>

namespace engine {

// `time` as UTC text in the given strftime format, e.g. "%Y-%m-%dT%H:%M:%SZ" for ISO 8601.
std::string formatUtcTime(std::chrono::system_clock::time_point time, const char* strftimeFormat);

}  // namespace engine
