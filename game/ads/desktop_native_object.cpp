/*
 * Finds a native method by name in a map of functions and runs it, after writing the call to the
 * log as one readable line.
 */
#include "game/ads/desktop_native_object.h"

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/log/log.h"

namespace game {

DesktopNativeObject::DesktopNativeObject(std::string name, std::map<std::string, Method> methods)
    : name_(std::move(name)), methods_(std::move(methods)) {}

// Strings are not quoted: the integers 1 and 0 passed to Init_Banner600_500 give
// "MainActivity.Init_Banner600_500(1, 0)".
std::string DesktopNativeObject::describeCall(const std::string& owner, const std::string& method,
                                              const engine::NativeArgs& args) {
    std::string line = owner + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ", ";
        std::visit(
            [&line](const auto& value) {
                using Kind = std::decay_t<decltype(value)>;
                // The branch is picked at compile time for each variant type. A bool needs its
                // own, as the std::to_string fallback would print 1 or 0.
                if constexpr (std::is_same_v<Kind, std::string>)
                    line += value;
                else if constexpr (std::is_same_v<Kind, bool>)
                    line += value ? "true" : "false";
                else if constexpr (std::is_same_v<Kind, std::shared_ptr<engine::NativeObject>>)
                    line += value ? "object" : "null";
                else
                    line += std::to_string(value);
            },
            args[i]);
    }
    return line + ")";
}

engine::NativeValue DesktopNativeObject::invoke(const std::string& method,
                                                const engine::NativeArgs& args) {
    // Logged before the lookup, so a method absent from the table still leaves its line before the
    // throw.
    engine::Log::info("native " + describeCall(name_, method, args));
    auto found = methods_.find(method);
    if (found == methods_.end()) throw std::runtime_error(name_ + " has no method " + method);
    return found->second(args);
}

}  // namespace game
