#pragma once

#include <unordered_map>

namespace engine {

class Component;
class GameObject;

// Maps the objects and components of a template subtree to their copies, so references
// inside the template point into the copy while references outside it stay as they are.
struct CopyRemap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    GameObject* map(GameObject* original) const {
        auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    }
    Component* map(Component* original) const {
        auto it = components.find(original);
        return it == components.end() ? original : it->second;
    }
};

}  // namespace engine
