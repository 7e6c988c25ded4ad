#pragma once

#include <string>

#include "engine/core/binder.h"
#include "engine/ui/text.h"

namespace game {

// The hint content of the hint panel: the label the hint is written into.
class TipCOntent : public engine::Component {
    ENGINE_COMPONENT(TipCOntent, engine::Component)
public:
    engine::Ref<engine::Text> text;

    void ChangeText(const std::string& content);

    static void bind(engine::Binder<TipCOntent>& b);
};

}  // namespace game
