#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class NativeObject;

// What the game passes to a native method: text or an integer, as the native part's methods take.
using NativeArg = std::variant<std::string, int>;
using NativeArgs = std::vector<NativeArg>;

// What a native method or static field gives back; std::monostate is "none" (no result, or the
// call failed).
using NativeValue =
    std::variant<std::monostate, std::string, int, bool, std::shared_ptr<NativeObject>>;

// The object a native call returned, or nullptr when it returned anything else.
inline std::shared_ptr<NativeObject> asNativeObject(const NativeValue& value) {
    const auto* object = std::get_if<std::shared_ptr<NativeObject>>(&value);
    return object ? *object : nullptr;
}

}  // namespace engine
