/*
 * Keeps scene objects in a tree where a parent owns its children through unique_ptr and each child
 * points back with a raw pointer. Structural changes move the owning pointer between a children_
 * list and a scene's roots_, then attachTo hands world and scene down the subtree. setActive and
 * setParent compare activeInHierarchy before and after, and tell the World only when it differs.
 * World-space values are not cached: they are worked out by walking up the parents at each call.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// The increment comes first, so the first id is 1. The counter has no lock, so uniqueness relies
// on objects being created on one thread.
InstanceId nextInstanceId() {
    static InstanceId next = 0;
    return ++next;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), id_(nextInstanceId()) {}

// Members are destroyed in reverse order of declaration: an object's components go before its
// children.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    // A destroyed object counts as hidden even when all the flags above it are set.
    return isAlive();
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_ || !isAlive()) return;
    // Must be read before the flag changes. Under a hidden parent both readings are false, so
    // flipping the flag there notifies nobody.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (!world_) return;
    bool nowActive = activeInHierarchy();
    if (nowActive && !wasActive) world_->activate(*this);
    if (!nowActive && wasActive) world_->deactivate(*this);
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Goes down one level per segment and takes the first live child of that name, without
// backtracking to a later namesake. For "a/b" the first turn looks for "a" and leaves "b". A
// trailing slash is ignored, while a leading one asks for a child with an empty name.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_)
            if (c->name_ == segment && c->isAlive()) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // current is still this object only when the path was empty, and that counts as not found.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

namespace {

// The list that owns the object: its parent's children, or its scene's roots; nullptr when it is
// detached. The casts only drop the const added by the accessors, so callers here can reorder or
// unlink.
std::vector<std::unique_ptr<GameObject>>* siblingsOf(const GameObject& o) {
    if (o.parent())
        return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o.parent()->children());
    if (o.scene())
        return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o.scene()->roots());
    return nullptr;
}

}  // namespace

int GameObject::siblingIndex() const {
    auto* siblings = siblingsOf(*this);
    if (!siblings) return 0;
    for (size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == this) return int(i);
    return 0;
}

// `index` is the place after the move. In A B C D, moving A to 2 first leaves B C D, then gives B
// C A D.
void GameObject::setSiblingIndex(int index) {
    auto* siblings = siblingsOf(*this);
    if (!siblings) return;
    int from = siblingIndex();
    int to = std::clamp(index, 0, int(siblings->size()) - 1);
    // Ownership is taken out before the erase, which would otherwise delete this object.
    auto moved = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, std::move(moved));
}

void GameObject::setAsLastSibling() {
    // Larger than any real list, so the clamp turns it into the last place.
    setSiblingIndex(1 << 30);
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldTransform) {
    // A parentless object without a scene passes this test and ends at the "not part of a scene"
    // error below.
    if (newParent == parent_ && (newParent || scene_)) return;
    // isDescendantOf does not count the object itself, hence the separate test. A cycle would make
    // every walk up the parents endless.
    if (newParent && (newParent == this || newParent->isDescendantOf(*this))) {
        Log::error("setParent: " + path() + " cannot become a child of its own descendant");
        return;
    }
    // World values and shown state depend on the old parents, so they are read before the object
    // is unlinked.
    Vec3 position = worldPosition();
    Quat rotation = worldRotation();
    Vec3 scale = lossyScale();
    bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> self;
    if (auto* siblings = siblingsOf(*this)) {
        auto it = std::find_if(siblings->begin(), siblings->end(),
                               [this](const auto& p) { return p.get() == this; });
        // Keeps the object alive between leaving the old list and joining the new one.
        self = std::move(*it);
        siblings->erase(it);
    } else {
        Log::error("setParent: " + path() + " is not part of a scene");
        return;
    }
    parent_ = nullptr;
    if (newParent) {
        parent_ = newParent;
        attachTo(newParent->world_, newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        LoadedScene* scene = scene_ ? scene_ : (world_ ? world_->ensureActiveScene() : nullptr);
        attachTo(world_, scene);
        if (scene) scene->roots_.push_back(std::move(self));
    }
    // Needs parent_ to be the new parent already, since the local values are computed against it.
    if (keepWorldTransform) takeWorldTransform(position, rotation, scale);

    bool nowActive = activeInHierarchy();
    if (world_ && nowActive && !wasActive) world_->activate(*this);
    if (world_ && !nowActive && wasActive) world_->deactivate(*this);
}

// `child` must not be null. The links to parent, world and scene are set before activation, so the
// World is handed an object already in its place.
GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->attachTo(world_, scene_);
    children_.push_back(std::move(child));
    if (world_ && raw->activeInHierarchy()) world_->activate(*raw);
    return raw;
}

GameObject* GameObject::createChild(std::string name) {
    return addChild(std::make_unique<GameObject>(std::move(name)));
}

void GameObject::attachTo(World* world, LoadedScene* scene) {
    // A subtree is always attached as one, so one already in place needs no walk: a scene
    // loader adding each finished child to its parent would otherwise walk every subtree
    // again, quadratic in the depth.
    if (world_ == world && scene_ == scene) return;
    world_ = world;
    scene_ = scene;
    for (auto& c : children_) c->attachTo(world, scene);
}

// Parents come before their children. The loop uses an index and rereads the size, so children
// that `fn` appends are visited too and cannot invalidate an iterator.
void GameObject::visit(const std::function<void(const GameObject&)>& fn) const {
    fn(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn);
}

Affine GameObject::localToParent() const {
    return Affine::trs(localPosition_, Quat::fromEuler(localEuler_), localScale_);
}

// The parent's matrix stands on the left because the local transform is applied first.
Affine GameObject::localToWorld() const {
    Affine local = localToParent();
    return parent_ ? parent_->localToWorld() * local : local;
}

// The object's own rotation and scale do not move its origin, so only the parent's matrix is
// needed.
Vec3 GameObject::worldPosition() const {
    return parent_ ? parent_->localToWorld().apply(localPosition_) : localPosition_;
}

// Under a parent whose matrix is degenerate the inverse is zero, and the local position becomes
// zero.
void GameObject::setWorldPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->localToWorld().inverse().apply(p) : p;
}

Quat GameObject::worldRotation() const {
    Quat local = Quat::fromEuler(localEuler_);
    return parent_ ? parent_->worldRotation() * local : local;
}

void GameObject::setWorldEulerAngles(Vec3 degrees) {
    Quat world = Quat::fromEuler(degrees);
    // World rotation is parent * local, so the parent's inverse goes on the left to leave local.
    localEuler_ = (parent_ ? parent_->worldRotation().inverse() * world : world).toEuler();
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

void GameObject::takeWorldTransform(Vec3 position, Quat rotation, Vec3 scale) {
    setWorldPosition(position);
    localEuler_ = (parent_ ? parent_->worldRotation().inverse() * rotation : rotation).toEuler();
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::one();
    // A zero parent scale gives 0 instead of infinity. Otherwise a world scale of 6 under a parent
    // scale of 2 gives a local 3.
    auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    localScale_ = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                   divide(scale.z, parentScale.z)};
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    // On a hidden or detached object the component is only stored here, not enabled.
    if (world_ && activeInHierarchy()) world_->enableComponent(*raw);
    return raw;
}

Component* GameObject::getComponent(const TypeInfo& type) const {
    // Destroyed components can still be in the list, so each one is checked for life.
    for (const auto& c : components_)
        if (c->isAlive() && c->type().isA(type)) return c.get();
    return nullptr;
}

}  // namespace engine
