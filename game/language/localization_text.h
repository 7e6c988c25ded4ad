#pragma once

#include <string>

#include "engine/core/binder.h"

namespace game {

// Fills the text label on its object with the current language's text for `key` when the
// label is created; a key without a text leaves the label empty. Labels created before a
// language switch keep their text until their scene loads again.
class LocalizationText : public engine::Component {
    ENGINE_COMPONENT(LocalizationText, engine::Component)
public:
    std::string key;

    static void bind(engine::Binder<LocalizationText>& b);

protected:
    void awake() override;
};

}  // namespace game
