#pragma once

#include <string>

#include "engine/core/binder.h"

namespace game {

// Base of a button behaviour: OnEnterSence loads the scene of that name, OnClick does
// nothing until a derived button gives it something to do.
class BaseButton : public engine::Component {
    ENGINE_COMPONENT(BaseButton, engine::Component)
public:
    virtual void OnEnterSence(const std::string& sceneName);
    virtual void OnClick() {}

    static void bind(engine::Binder<BaseButton>& b);
};

}  // namespace game
