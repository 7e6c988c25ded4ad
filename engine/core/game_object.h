#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class LoadedScene;
class World;
using InstanceId = long long;

// A scene object: a node of the hierarchy with a 2D-UI style transform (position, Euler
// rotation in degrees, scale, and a rectangle of `size` around its `pivot`) and components.
// Positions are local to the parent's origin; the parent's pivot is its origin.
class GameObject : public Tracked {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Identity.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    InstanceId instanceId() const { return id_; }  // unique and never zero

    // Shown state: its own flag, and shown through all its parents.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isDestroyed() const { return !isAlive(); }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const;
    // A descendant by a path of names, "a/b/c"; nullptr when there is none.
    GameObject* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    // Moves this object under `newParent` (nullptr: a root of its scene), by default keeping
    // its world position, rotation and scale.
    void setParent(GameObject* newParent, bool keepWorldTransform = true);
    // Takes ownership of a detached object as the last child.
    GameObject* addChild(std::unique_ptr<GameObject> child);
    GameObject* createChild(std::string name);
    bool isDescendantOf(const GameObject& ancestor) const;
    // "Root/Panel/Button", for messages and errors.
    std::string path() const;

    // Transform.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }

    Affine localToParent() const;
    Affine localToWorld() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Quat worldRotation() const;
    Vec3 worldEulerAngles() const { return worldRotation().toEuler(); }
    void setWorldEulerAngles(Vec3 degrees);
    // Scale relative to the world, ignoring rotation (exact for unrotated parents).
    Vec3 lossyScale() const;

    // Components.
    template <class T>
    T* addComponent() {
        return static_cast<T*>(addComponent(std::make_unique<T>()));
    }
    Component* addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) const;
    template <class T>
    T* getComponentInParent() const;
    Component* getComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    World* world() const { return world_; }
    LoadedScene* scene() const { return scene_; }

private:
    friend class World;
    friend class Component;

    void visit(const std::function<void(const GameObject&)>& fn) const;
    void attachTo(World* world, LoadedScene* scene);
    void takeWorldTransform(Vec3 position, Quat rotation, Vec3 scale);

    std::string name_;
    std::string tag_ = "Untagged";
    InstanceId id_;
    bool activeSelf_ = true;

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    World* world_ = nullptr;
    LoadedScene* scene_ = nullptr;

    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::one();
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->isAlive()) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->isAlive()) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy()) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (const auto& child : children_) {
        if (!includeHidden && !child->activeSelf()) continue;
        if (T* found = child->getComponentInChildren<T>(includeHidden)) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* found = o->getComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
