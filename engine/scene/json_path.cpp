#include "engine/scene/json_path.h"

namespace engine {

std::string JsonPath::pointer() const {
    size_t length = 0;
    for (const std::string& segment : segments_) length += 1 + segment.size();
    std::string text;
    text.reserve(length);  // escapes aside, one allocation
    for (const std::string& segment : segments_) {
        text += '/';
        if (segment.find_first_of("~/") == std::string::npos) {
            text += segment;  // the usual key or index: nothing to escape
            continue;
        }
        for (char c : segment) {
            if (c == '~')
                text += "~0";
            else if (c == '/')
                text += "~1";
            else
                text += c;
        }
    }
    return text;
}

}  // namespace engine
