#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loaded_scene.h"
#include "engine/core/scheduler.h"

namespace engine {

// Builds the root objects of a scene by name (the scene-file loader). Returns false, having
// logged why, when the scene cannot be built; nothing of it is kept then.
using SceneBuilder =
    std::function<bool(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>&)>;

// Progress of an additive asynchronous scene load.
struct SceneLoad {
    bool isDone = false;
    bool succeeded = false;
};

// The running game: every scene and object, game time, the frame step with its lifecycle
// moments, deferred destroys and scene loads; its scheduler runs the routines and delayed
// calls. One per process; the
// game loop calls step() once per frame on the main thread.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being run (the last one constructed and not yet destroyed).
    static World* current();

    // Game time in seconds since the world started, the last step's length, frames stepped.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    long long frameCount() const { return frame_; }

    // Objects. A new root goes to the active scene.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    GameObject* addRoot(std::unique_ptr<GameObject> object, LoadedScene* scene = nullptr);
    // Marks an object and its subtree destroyed now; its components' onDisable and onDestroy
    // run and the memory is freed at the end of the frame.
    void destroy(GameObject* object);
    // Copies a template subtree (components and their fields; references into the template
    // are remapped into the copy) under `parent`, or as a root of the active scene.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Carries a root object across scene loads.
    void keepAcrossLoads(GameObject* root);

    // The first shown object with this name, searching every scene.
    GameObject* find(std::string_view name) const;
    template <class T>
    T* findObjectOfType(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeHidden = false) const;

    // Root objects in draw order: loaded scenes in load order, then the carried-over objects.
    void forEachRoot(const std::function<void(GameObject&)>& fn) const;

    // Scenes.
    void setSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    // Replaces every loaded scene (but the carried-over objects) at the end of the frame.
    void loadScene(std::string name);
    // Adds a scene next to the loaded ones; it is built at the end of the next frame.
    std::shared_ptr<const SceneLoad> loadSceneAdditiveAsync(std::string name);
    const std::string& activeSceneName() const;
    LoadedScene* activeScene() const;
    // Whether loadScene was called and the scene is still to be built (at the end of the frame).
    bool sceneLoadPending() const { return hasPendingLoad_; }
    // Runs once, right after the first scene has loaded.
    void runAfterFirstSceneLoad(std::function<void()> fn);

    // Systems the engine plugs into the frame: before the updates (input, web polls) and
    // after the routines (tweens, audio). Each gets the step's length in seconds.
    enum class Phase { BeforeUpdate, AfterUpdate };
    void addSystem(Phase phase, std::function<void(float)> system);

    // One frame: time, systems before update, pending starts, updates, delayed calls,
    // routines, systems after update, then deferred destroys and scene loads.
    void step(float seconds);

    // A message with a text argument for the shown object named `objectName`: every component
    // on it that handles `method` gets it. Delivered between frames by the caller.
    void deliverMessage(const std::string& objectName, const std::string& method,
                        const std::string& argument);

    // Routines and delayed calls (mostly used through Component).
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }

private:
    friend class GameObject;
    friend class Component;

    LoadedScene* ensureActiveScene();
    void activate(GameObject& object);
    void deactivate(GameObject& object);
    void enableComponent(Component& component);
    void disableComponent(Component& component);
    void markDestroyed(GameObject& object);
    void finishDestroys();
    void releaseObject(GameObject& object);
    void finishSceneLoads();
    bool buildScene(const std::string& name, std::vector<std::unique_ptr<GameObject>>& roots);
    void addScene(std::unique_ptr<LoadedScene> scene,
                  std::vector<std::unique_ptr<GameObject>> roots);
    void runStarts();
    void runUpdates();
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    double time_ = 0;
    float deltaTime_ = 0;
    long long frame_ = 0;

    std::vector<std::unique_ptr<LoadedScene>> scenes_;
    std::unique_ptr<LoadedScene> keptScene_;
    SceneBuilder builder_;
    std::string pendingLoad_;
    bool hasPendingLoad_ = false;
    struct AdditiveLoad {
        std::string name;
        std::shared_ptr<SceneLoad> progress;
        long long requestedFrame;
    };
    std::vector<AdditiveLoad> additiveLoads_;
    std::vector<std::function<void()>> afterFirstLoad_;
    bool firstSceneLoaded_ = false;

    std::vector<std::function<void(float)>> beforeUpdate_;
    std::vector<std::function<void(float)>> afterUpdate_;

    std::vector<Ref<Component>> pendingStarts_;
    // Enabled components in update order; a disabled one leaves a hole (null) until the end
    // of the updates. Each component knows its slot, so disabling it is one step.
    std::vector<Component*> enabledComponents_;
    std::vector<GameObject*> destroyQueue_;

    Scheduler scheduler_;
};

template <class T>
T* World::findObjectOfType(bool includeHidden) const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && (includeHidden || o.activeInHierarchy())) found = o.getComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeHidden) const {
    std::vector<T*> found;
    forEachObject([&](GameObject& o) {
        if (includeHidden || o.activeInHierarchy())
            for (T* c : o.getComponents<T>()) found.push_back(c);
    });
    return found;
}

}  // namespace engine
