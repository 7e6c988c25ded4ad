/*
 * Flattens object trees into a map from path to object, parents before children. The pointers are
 * borrowed: the index owns no object and does not notice later renames, moves or deletions.
 */
#include "engine/scene/object_index.h"

#include "engine/core/game_object.h"

namespace engine {

void ObjectIndex::addRoot(const std::string& name, GameObject& root) {
    add(name, root);
}

void ObjectIndex::add(std::string path, GameObject& object) {
    if (!byPath_.emplace(path, &object).second) return;  // a sibling of that name came first
    for (const auto& child : object.children()) add(path + "/" + child->name(), *child);
}

GameObject* ObjectIndex::find(std::string_view path) const {
    auto it = byPath_.find(path);
    return it == byPath_.end() ? nullptr : it->second;
}

}  // namespace engine
