#pragma once

#include "engine/core/field_traits.h"
#include "engine/resources/resources.h"

namespace engine {

// Pictures and audio clips are named in scene data by their data path ("Image/UI/panel");
// null means none. A missing or refused file is logged by Resources, naming the scene file and
// the field, and leaves the field empty: the scene still loads, and the data tests catch the
// fault.
template <class T, std::shared_ptr<T> (*Load)(std::string_view, std::string_view)>
struct ResourceFieldTraits {
    static void read(const nlohmann::json& v, std::shared_ptr<T>& out, LoadContext& context) {
        std::optional<std::string> path = readDataPath(v, "a data path", context);
        out = path ? Load(*path, context.place()) : nullptr;
    }
    static void copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CopyRemap&) {
        to = from;
    }
};

template <>
struct FieldTraits<std::shared_ptr<Picture>> : ResourceFieldTraits<Picture, &Resources::picture> {
    static std::string kind() { return "picture"; }
};

template <>
struct FieldTraits<std::shared_ptr<AudioClip>>
    : ResourceFieldTraits<AudioClip, &Resources::audioClip> {
    static std::string kind() { return "audio clip"; }
};

}  // namespace engine
