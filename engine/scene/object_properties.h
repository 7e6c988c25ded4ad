#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class LoadContext;

// The keys of a scene object in a scene file that set its own state: "tag", "active",
// "position", "rotation", "scale", "size" and "pivot" (the loader handles "name",
// "components" and "children"). Returns false when `key` is none of them.
bool readObjectProperty(std::string_view key, const nlohmann::json& value, GameObject& object,
                        LoadContext& context);

// "name": a text without '/', which separates the names in a reference path.
void readObjectName(const nlohmann::json& value, GameObject& object, LoadContext& context);

}  // namespace engine
