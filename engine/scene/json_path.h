#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the loader is inside a JSON document, kept as a stack of keys and indices. The
// JSON-pointer text ("/objects/0/components/1/picture") is only built when an error or a
// deferred reference needs it, so walking a large file costs no string joins.
class JsonPath {
public:
    void push(std::string_view segment) { segments_.emplace_back(segment); }
    void pop() { segments_.pop_back(); }

    // "" at the top of the document; keys with '~' or '/' are escaped as JSON pointer says.
    std::string pointer() const;

private:
    std::vector<std::string> segments_;
};

}  // namespace engine
