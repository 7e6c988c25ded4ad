#pragma once

#include <string_view>

namespace engine {

// Names of an enumeration's members in value order, for scene data that names them and for
// log lines. Declare them next to the enumeration with ENGINE_ENUM_NAMES.
template <class E>
struct EnumNames;

}  // namespace engine

#define ENGINE_ENUM_NAMES(Enum, ...)                               \
    template <>                                                    \
    struct engine::EnumNames<Enum> {                               \
        static constexpr std::string_view names[] = {__VA_ARGS__}; \
    };
