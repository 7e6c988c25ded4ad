/*
 * Drives trees of objects, grouped in scenes, through their lifecycle, one step call per frame. A
 * step sets the clock, then runs the early systems, starts, updates, delayed calls, routines and
 * late systems, and ends with destroys and scene loads. Destroying an object only marks and queues
 * it, so raw pointers taken during a frame stay valid until finishDestroys. Awake, enable and
 * disable callbacks run at once, in the middle of whatever caused them, which is why loops here
 * walk by index and test the state again after a callback.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/copy_remap.h"
#include "engine/core/errors.h"
#include "engine/core/type_info.h"
#include "engine/log/log.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

// The kept scene is held apart from scenes_, so replacing the loaded scenes in finishSceneLoads
// leaves its objects alone.
World::World() : keptScene_(std::make_unique<LoadedScene>("DontDestroyOnLoad", true)) {
    currentWorld = this;
}

World::~World() {
    // Everything still loaded gets its onDisable and onDestroy, as at any scene unload.
    forEachRoot([this](GameObject& root) { destroy(&root); });
    finishDestroys();
    if (currentWorld == this) currentWorld = nullptr;
}

World* World::current() {
    return currentWorld;
}

// ---- objects ---------------------------------------------------------------------------

LoadedScene* World::ensureActiveScene() {
    if (scenes_.empty()) scenes_.push_back(std::make_unique<LoadedScene>("Untitled", false));
    return scenes_.front().get();
}

LoadedScene* World::activeScene() const {
    return scenes_.empty() ? nullptr : scenes_.front().get();
}

const std::string& World::activeSceneName() const {
    static const std::string none;
    return scenes_.empty() ? none : scenes_.front()->name();
}

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    if (parent) return parent->addChild(std::move(object));
    return addRoot(std::move(object));
}

// The object is attached before it is activated, so an awake that runs here already finds its
// world and scene. Without a given scene it goes to the active one, which is created on demand.
GameObject* World::addRoot(std::unique_ptr<GameObject> object, LoadedScene* scene) {
    if (!scene) scene = ensureActiveScene();
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    raw->attachTo(this, scene);
    scene->roots_.push_back(std::move(object));
    if (raw->activeInHierarchy()) activate(*raw);
    return raw;
}

// Moves ownership of the root from its scene's list to the kept one. The object keeps its address
// and is neither disabled nor awoken again, and a repeated call does nothing.
void World::keepAcrossLoads(GameObject* root) {
    if (!root || root->isDestroyed()) return;
    if (root->parent()) {
        Log::warning("keepAcrossLoads: " + root->path() +
                     " is not a root object; only root objects are carried across loads");
        return;
    }
    LoadedScene* from = root->scene();
    if (!from || from == keptScene_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [root](const auto& p) { return p.get() == root; });
    if (it == from->roots_.end()) return;
    keptScene_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root->attachTo(this, keptScene_.get());
}

void World::forEachRoot(const std::function<void(GameObject&)>& fn) const {
    for (const auto& scene : scenes_)
        for (size_t i = 0; i < scene->roots_.size(); ++i) fn(*scene->roots_[i]);
    for (size_t i = 0; i < keptScene_->roots_.size(); ++i) fn(*keptScene_->roots_[i]);
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    forEachRoot([&](GameObject& root) {
        root.visit([&](const GameObject& o) {
            // Destroyed objects stay in the tree until finishDestroys, so they are filtered out
            // here.
            if (o.isAlive()) fn(const_cast<GameObject&>(o));
        });
    });
}

// Gives the first match in walk order, loaded scenes before the kept one, and passes over hidden
// objects. The walk goes on to its end after a match, so the cost grows with the whole world.
GameObject* World::find(std::string_view name) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
    });
    return found;
}

// ---- lifecycle -------------------------------------------------------------------------

void World::activate(GameObject& object) {
    // Components can be added while we walk, so index rather than iterate.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        // A callback of an earlier component may have hidden the object; the remaining components
        // then wait for its next activation.
        if (!object.activeInHierarchy()) return;
        Component& c = *object.components_[i];
        if (c.isAlive()) enableComponent(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        if (!object.activeInHierarchy()) return;
        GameObject& child = *object.children_[i];
        if (child.activeSelf_ && child.isAlive()) activate(child);
    }
}

void World::deactivate(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) disableComponent(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) deactivate(child);
    }
}

// The awake call comes once per component, even for a disabled one, while onEnable needs the
// component enabled and its object shown. Each flag is set before its callback, so a nested
// activation cannot run the same callback twice.
void World::enableComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        runHotStep([&] { c.awake(); }, [&] { return c.type().name() + " awake"; });
    }
    // Tested only after awake, which may have disabled the component, hidden its object or already
    // enabled it through a nested call.
    if (!c.enabled_ || c.enableCalled_ || !c.isActiveAndEnabled()) return;
    c.enableCalled_ = true;
    c.enabledSlot_ = enabledComponents_.size();
    enabledComponents_.push_back(&c);
    if (!c.started_) pendingStarts_.emplace_back(&c);
    runHotStep([&] { c.onEnable(); }, [&] { return c.type().name() + " onEnable"; });
}

void World::disableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    // The slot is emptied rather than erased, because runUpdates may be walking the list; it
    // closes the gaps when its walk is over.
    enabledComponents_[c.enabledSlot_] = nullptr;
    scheduler_.stopAllRoutines(c);  // routines end when their object is hidden
    runHotStep([&] { c.onDisable(); }, [&] { return c.type().name() + " onDisable"; });
}

// The whole subtree is marked gone at once, so each Ref to it answers null, while the memory stays
// until finishDestroys. Destroying an object again does nothing, which keeps it from being queued
// twice.
void World::destroy(GameObject* object) {
    if (!object || object->isDestroyed()) return;
    markDestroyed(*object);
    destroyQueue_.push_back(object);
}

void World::markDestroyed(GameObject& object) {
    object.markGone();
    for (auto& c : object.components_) c->markGone();
    for (auto& child : object.children_) markDestroyed(*child);
}

// Each component is disabled before its onDestroy, so onDisable comes first. One that was never
// awoken gets no onDestroy.
void World::releaseObject(GameObject& object) {
    // Children first, so a parent's onDestroy still sees a whole subtree in memory.
    for (auto& child : object.children_) releaseObject(*child);
    for (auto& c : object.components_) {
        disableComponent(*c);
        if (c->awoken_) runStep(c->type().name() + " onDestroy", [&] { c->onDestroy(); });
    }
}

// Works in rounds: an onDestroy may destroy further objects, which land in the emptied queue and
// are handled by the next round. Within a round, memory is freed after all its callbacks have run.
void World::finishDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        std::unordered_set<GameObject*> queued(queue.begin(), queue.end());
        std::unordered_set<GameObject*> released;
        std::unordered_set<std::vector<std::unique_ptr<GameObject>>*> siblingLists;
        for (GameObject* object : queue) {
            // When a child and later its parent are destroyed in one frame, both are queued.
            // Releasing the parent covers the child, so the child is skipped; otherwise its
            // onDestroy would run twice and its sibling list would belong to an object freed in
            // this round.
            bool ancestorQueued = false;
            for (GameObject* p = object->parent_; p; p = p->parent_)
                if (queued.count(p)) ancestorQueued = true;
            if (ancestorQueued) continue;
            releaseObject(*object);
            released.insert(object);
            siblingLists.insert(object->parent_ ? &object->parent_->children_
                                                : &object->scene_->roots_);
        }
        // One pass over each list of siblings, so that unloading a scene of many roots
        // costs in step with its size.
        for (auto* siblings : siblingLists)
            std::erase_if(*siblings, [&](const auto& p) { return released.count(p.get()) > 0; });
    }
    // Reached even when nothing was destroyed, so finished and stopped routines are freed each
    // frame too.
    scheduler_.collect();
}

// ---- copies ----------------------------------------------------------------------------

namespace {

// Builds the copy depth first, outside any world, and leaves out destroyed components and
// children. Each original is recorded with its copy in `remap` and `pairs`, which instantiate
// needs to fill the fields afterwards.
std::unique_ptr<GameObject> copyTree(const GameObject& original, CopyRemap& remap,
                                     std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto copy = std::make_unique<GameObject>(original.name());
    copy->setTag(original.tag());
    copy->setActive(original.activeSelf());
    copy->setLocalPosition(original.localPosition());
    copy->setLocalEulerAngles(original.localEulerAngles());
    copy->setLocalScale(original.localScale());
    copy->setSize(original.size());
    copy->setPivot(original.pivot());
    remap.objects[&original] = copy.get();
    for (const auto& c : original.components()) {
        if (!c->isAlive()) continue;
        std::unique_ptr<Component> made = c->type().create();
        if (!made) {
            Log::error("copy of " + original.path() + ": " + c->type().name() +
                       " cannot be created by name (not registered)");
            continue;
        }
        made->setEnabled(c->enabled());
        remap.components[c.get()] = made.get();
        pairs.emplace_back(c.get(), made.get());
        copy->addComponent(std::move(made));
    }
    for (const auto& child : original.children())
        if (child->isAlive()) copy->addChild(copyTree(*child, remap, pairs));
    return copy;
}

}  // namespace

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
    if (original.isDestroyed()) {
        Log::error("instantiate: the template is destroyed");
        return nullptr;
    }
    CopyRemap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::unique_ptr<GameObject> copy = copyTree(original, remap, pairs);
    // Fields are copied once every copied object exists, so references can be remapped.
    for (auto [from, to] : pairs)
        for (const FieldInfo* field : from->type().allFields()) field->copy(*from, *to, remap);
    // The suffix goes to the top object alone: a copy of "Door" is "Door(Clone)", and its children
    // keep their names. The copy joins the world last, so an awake it gets there sees fields
    // already filled.
    copy->setName(original.name() + "(Clone)");
    if (parent) return parent->addChild(std::move(copy));
    return addRoot(std::move(copy));
}

// ---- scenes ----------------------------------------------------------------------------

void World::loadScene(std::string name) {
    // One load can be pending at a time; a later request in the same frame replaces the earlier
    // one.
    pendingLoad_ = std::move(name);
    hasPendingLoad_ = true;
}

// The returned progress is shared with the queued request. finishSceneLoads fills it in, so a
// caller can poll isDone, for instance from a routine.
std::shared_ptr<const SceneLoad> World::loadSceneAdditiveAsync(std::string name) {
    auto progress = std::make_shared<SceneLoad>();
    additiveLoads_.push_back(AdditiveLoad{std::move(name), progress, frame_});
    return progress;
}

// Additive loads do not set firstSceneLoaded_, so a waiting callback runs only after a load
// requested through loadScene.
void World::runAfterFirstSceneLoad(std::function<void()> fn) {
    if (firstSceneLoaded_)
        runStep("after first scene load", fn);
    else
        afterFirstLoad_.push_back(std::move(fn));
}

// Returns false when there is no builder, when the builder reports failure or when an error
// abandons it. Roots made before the failure are dropped, so callers never see half a scene.
bool World::buildScene(const std::string& name, std::vector<std::unique_ptr<GameObject>>& roots) {
    if (!builder_) {
        Log::error("load scene \"" + name + "\": no scene builder is set");
        return false;
    }
    bool built = false;
    runStep("load scene \"" + name + "\"", [&] { built = builder_(name, roots); });
    if (!built) roots.clear();
    return built;
}

void World::addScene(std::unique_ptr<LoadedScene> scene,
                     std::vector<std::unique_ptr<GameObject>> roots) {
    LoadedScene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    for (auto& root : roots) {
        root->parent_ = nullptr;
        root->attachTo(this, raw);
        raw->roots_.push_back(std::move(root));
    }
    // Activate only after every root is in place, so awake can find its neighbours. The
    // roots are taken first: an awake may move its root out (keepAcrossLoads), which would
    // make an index walk skip the next one.
    std::vector<GameObject*> added;
    // These raw pointers hold through the whole loop, since a root destroyed by a neighbour's
    // awake is only queued.
    for (auto& root : raw->roots_) added.push_back(root.get());
    for (GameObject* root : added)
        if (root->activeInHierarchy()) activate(*root);
}

void World::finishSceneLoads() {
    if (hasPendingLoad_) {
        // The request is taken out before any callback runs, so a loadScene called from an
        // onDestroy or awake below is kept for the next frame.
        hasPendingLoad_ = false;
        std::string name = std::move(pendingLoad_);
        std::vector<std::unique_ptr<GameObject>> roots;
        // The new scene is built before the old ones are touched, so a failed build leaves the
        // current scenes running.
        if (buildScene(name, roots)) {
            for (auto& scene : scenes_)
                for (auto& root : scene->roots_) destroy(root.get());
            // The old objects get their onDisable and onDestroy while their scenes still exist,
            // and before the new scene's awakes begin.
            finishDestroys();
            scenes_.clear();
            addScene(std::make_unique<LoadedScene>(name, false), std::move(roots));
            if (!firstSceneLoaded_) {
                // Set before the callbacks run, so that one which registers another has it run at
                // once instead of adding it to a list that has already been taken.
                firstSceneLoaded_ = true;
                auto callbacks = std::move(afterFirstLoad_);
                for (auto& fn : callbacks) runStep("after first scene load", fn);
            }
        }
    }
    // Additive loads requested during a frame are built at the end of the next one. The due
    // ones are taken out first, as the scenes they add may ask for more loads in their awake.
    std::vector<AdditiveLoad> due, waiting;
    // A load asked for in frame 10 is not due at the end of that frame, as 10 > 10 is false; it is
    // built at the end of frame 11.
    for (AdditiveLoad& load : additiveLoads_)
        (frame_ > load.requestedFrame ? due : waiting).push_back(std::move(load));
    additiveLoads_ = std::move(waiting);
    for (AdditiveLoad& load : due) {
        std::vector<std::unique_ptr<GameObject>> roots;
        load.progress->succeeded = buildScene(load.name, roots);
        if (load.progress->succeeded)
            addScene(std::make_unique<LoadedScene>(load.name, false), std::move(roots));
        // Set after the new scene's awakes, and for a failed build too, so waiting ends either
        // way; `succeeded` tells the two apart.
        load.progress->isDone = true;
    }
}

// ---- frame -----------------------------------------------------------------------------

void World::addSystem(Phase phase, std::function<void(float)> system) {
    (phase == Phase::BeforeUpdate ? beforeUpdate_ : afterUpdate_).push_back(std::move(system));
}

void World::step(float seconds) {
    ++frame_;
    deltaTime_ = seconds;
    time_ += seconds;
    scheduler_.setClock(time_, frame_);
    for (auto& system : beforeUpdate_)
        runHotStep([&] { system(seconds); }, [] { return std::string("frame system"); });
    runStarts();
    runUpdates();
    scheduler_.runDelayedCalls();
    scheduler_.runRoutines();
    for (auto& system : afterUpdate_)
        runHotStep([&] { system(seconds); }, [] { return std::string("frame system"); });
    finishDestroys();
    finishSceneLoads();
    // The second pass frees what callbacks run by the scene loads have destroyed, so it does not
    // linger into the next frame.
    finishDestroys();
}

void World::runStarts() {
    // A start may enable more components; their starts run in this same pass.
    while (!pendingStarts_.empty()) {
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : pending) {
            Component* c = ref.get();
            // A component hidden before its start is dropped from the list, but enableComponent
            // queues it again when it is next enabled. That can queue it twice, and `started_`
            // then stops a second start.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            runHotStep([&] { c->start(); }, [&] { return c->type().name() + " start"; });
        }
    }
}

void World::runUpdates() {
    // Components enabled during this walk lie beyond `count` and have not started; they get their
    // start, then their first update, in the next frame.
    size_t count = enabledComponents_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = enabledComponents_[i];
        if (!c || !c->started_ || !c->isAlive()) continue;
        runHotStep([&] { c->update(); }, [&] { return c->type().name() + " update"; });
    }
    // Close the holes left by disabled components, keeping each one's slot right.
    size_t kept = 0;
    for (Component* c : enabledComponents_) {
        if (!c) continue;
        // With A, null, C in the list, A keeps slot 0 and C moves from 2 to 1. A stale slot would
        // make disableComponent empty another component's entry.
        c->enabledSlot_ = kept;
        enabledComponents_[kept++] = c;
    }
    enabledComponents_.resize(kept);
}

// ---- messages --------------------------------------------------------------------------

void World::deliverMessage(const std::string& objectName, const std::string& method,
                           const std::string& argument) {
    GameObject* target = find(objectName);
    if (!target) {
        Log::error("message " + method + ": no shown scene object named \"" + objectName + "\"");
        return;
    }
    bool handled = false;
    for (size_t i = 0; i < target->components_.size(); ++i) {
        Component& c = *target->components_[i];
        if (!c.isAlive()) continue;
        // Each live component on the target may answer. A handler taking the text goes before a
        // plain operation of the same name, which is called without the argument.
        if (const MessageInfo* handler = c.type().findMessage(method)) {
            handled = true;
            runStep("message " + c.type().name() + "." + method,
                    [&] { handler->call(c, argument); });
        } else if (c.type().hasOperation(method)) {
            handled = true;
            runStep("message " + c.type().name() + "." + method, [&] { c.callOperation(method); });
        }
    }
    if (!handled)
        Log::error("message " + method + ": nothing on \"" + objectName + "\" handles it");
}

}  // namespace engine
