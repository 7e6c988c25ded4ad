/*
 * Breaks a time point into UTC calendar fields and prints them through a 64-byte buffer, whole
 * seconds being the finest unit.
 */
#include "engine/system/utc_time.h"

#include <ctime>

namespace engine {

std::string formatUtcTime(std::chrono::system_clock::time_point time, const char* strftimeFormat) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // strftime returns 0 when the text and its terminator do not fit here, which gives an empty
    // string.
    char text[64];
    size_t length = std::strftime(text, sizeof text, strftimeFormat, &utc);
    return std::string(text, length);
}

}  // namespace engine
