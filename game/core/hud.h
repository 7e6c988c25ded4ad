#pragma once

#include <string>

#include "engine/core/binder.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// A speech bubble: a line appears in its label one character at a time, in a bubble panel that
// shows with the first character, with the speaker's portrait ("Image/Icon/" + the speaker's
// name) beside it, or without a portrait for narration. The bubble made last is the one
// GetInstance answers. Sits on the object of the label; the panel must not be a parent of it
// (a hidden object runs no reveal).
class HUD : public engine::Component {
    ENGINE_COMPONENT(HUD, engine::Component)
public:
    static constexpr double kSecondsPerCharacter = 0.06;
    static constexpr double kFadeStepSeconds = 0.02;  // eleven steps from opaque to gone
    static constexpr const char* kPortraitFolder = "Image/Icon/";

    engine::Ref<engine::Image> showIcon;         // the speaker's portrait
    engine::Ref<engine::GameObject> desc_panel;  // the bubble, hidden until a line starts

    static HUD* GetInstance() { return m_instance.get(); }

    // A line spoken by `speaker`, with the portrait.
    void PlayerSpeak(const std::string& speaker, const std::string& desc);
    // A narrated line; the portrait stays as it is.
    void AsideSpeak(const std::string& desc);
    // Narration when `speaker` is empty, otherwise the speaker's line.
    void ShowSpeak(const std::string& speaker, const std::string& desc);
    // Fades the portrait out and clears the label; the bubble panel stays.
    void EndSpeak();
    void HideAllDescription();

    // Reveals `desc` character by character. A new line replaces one still being revealed.
    engine::Routine ReadDescription(std::string desc);
    engine::Routine HideDescription();

    static void bind(engine::Binder<HUD>& b);

protected:
    void awake() override;

private:
    void startReveal(const std::string& desc);

    static inline engine::Ref<HUD> m_instance;
    engine::Ref<engine::Text> desc_text;  // the label on this object
    engine::RoutineId reveal_ = 0;
    engine::RoutineId fade_ = 0;
};

}  // namespace game
