#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/errors.h"

namespace engine {

// Shared between an object and every reference to it; cleared the moment the object is
// destroyed, so references answer "gone" at once even though the memory is freed later.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at (scene objects and components).
class Tracked {
public:
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool isAlive() const { return token_->alive; }

protected:
    void markGone() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

// A safe reference to a scene object or component. It answers null once its target is
// destroyed; dereferencing a null Ref raises a DataError (a logged error that abandons the
// current step) instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = target->lifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        auto token = token_.lock();
        return token && token->alive ? target_ : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throw DataError("reference to a missing or destroyed object");
        return *target;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<LifeToken> token_;
};

}  // namespace engine
