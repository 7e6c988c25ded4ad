#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class NativeObject;

// What the game passes to a native method, the argument kinds of the native part's methods:
// text, int, long, float, bool, or an object the native part handed out earlier. A Java
// method is matched by its name and these kinds (String, int, long, float, boolean, Object).
using NativeArg =
    std::variant<std::string, int, long long, float, bool, std::shared_ptr<NativeObject>>;
using NativeArgs = std::vector<NativeArg>;

// What a native method or static field gives back; std::monostate is "none" (no result, or the
// call failed).
using NativeValue = std::variant<std::monostate, std::string, int, long long, float, bool,
                                 std::shared_ptr<NativeObject>>;

// The object a native call returned, or nullptr when it returned anything else.
inline std::shared_ptr<NativeObject> asNativeObject(const NativeValue& value) {
    const auto* object = std::get_if<std::shared_ptr<NativeObject>>(&value);
    return object ? *object : nullptr;
}

}  // namespace engine
