#pragma once

#include "engine/core/binder.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace game {

// Base of a component that exists once: the registered one is reached as T::Instance. A
// duplicate destroys its own object at creation; `_IsPersistent` (scene data) keeps the
// registered one across scene loads. Subclasses that add a creation step call
// Singleton1<T>::awake() first: their own initialisation runs after it, even on a duplicate.
template <class T>
class Singleton1 : public engine::Component {
    ENGINE_COMPONENT_TEMPLATE(Singleton1, engine::Component)
public:
    static inline engine::Ref<T> Instance;

    // The registered component, or the first shown one found in the loaded scenes.
    static T* InstanceAwake() {
        if (!Instance)
            if (engine::World* world = engine::World::current())
                Instance = world->findObjectOfType<T>();
        return Instance.get();
    }

    static void bind(engine::Binder<Singleton1>& b) {
        b.field("_IsPersistent", &Singleton1::_IsPersistent);
    }

protected:
    bool _IsPersistent = false;

    void awake() override {
        T* self = static_cast<T*>(this);
        if (Instance && Instance.get() != self) {
            world()->destroy(&gameObject());
            return;
        }
        if (!Instance) Instance = self;
        if (_IsPersistent) world()->keepAcrossLoads(&Instance->gameObject());
        engine::Log::info(T::staticType().name() + " Awake Completed!");
    }

    void onDestroy() override {
        // A non-persistent singleton gives up the registration with its scene, even as a
        // duplicate: scene data keeps at most one of each.
        if (!_IsPersistent) Instance = nullptr;
    }
};

}  // namespace game
