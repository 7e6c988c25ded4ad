#include "game/core/hud.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/unicode/utf8.h"

namespace game {
namespace {

constexpr int kFadeSteps = 10;  // opacity 100 %, 90 %, ... 0 %

}  // namespace

void HUD::awake() {
    m_instance = this;
    desc_text = getComponent<engine::Text>();
    if (!desc_text)
        throw engine::DataError("HUD on " + gameObject().path() +
                                " needs a Text on the same object");
}

void HUD::PlayerSpeak(const std::string& speaker, const std::string& desc) {
    startReveal(desc);
    // A portrait that faded out at the end of the last line comes back opaque.
    stopRoutine(fade_);
    showIcon->color = {1, 1, 1, 1};
    showIcon->picture = engine::Resources::picture(kPortraitFolder + speaker);
    showIcon->gameObject().setActive(true);
}

void HUD::AsideSpeak(const std::string& desc) {
    startReveal(desc);
}

void HUD::ShowSpeak(const std::string& speaker, const std::string& desc) {
    if (speaker.empty())
        AsideSpeak(desc);
    else
        PlayerSpeak(speaker, desc);
}

void HUD::EndSpeak() {
    HideAllDescription();
    startReveal("");
}

void HUD::HideAllDescription() {
    stopRoutine(fade_);
    fade_ = startRoutine(HideDescription());
}

void HUD::startReveal(const std::string& desc) {
    // Two lines revealed at once would interleave their characters in the one label.
    stopRoutine(reveal_);
    reveal_ = startRoutine(ReadDescription(desc));
}

engine::Routine HUD::ReadDescription(std::string desc) {
    desc_text->text.clear();
    for (size_t at = 0; at < desc.size();) {
        // One character at a time as the Text draws them: a stray byte counts alone, so bad
        // text still shows and ends.
        const size_t length = engine::utf8CharacterLength(desc, at, engine::Utf8Form::Lenient);
        desc_text->text.append(desc, at, length);
        at += length;
        if (!desc_panel->activeInHierarchy()) desc_panel->setActive(true);
        co_await engine::WaitSeconds{kSecondsPerCharacter};
    }
}

engine::Routine HUD::HideDescription() {
    for (int step = kFadeSteps; step >= 0; --step) {
        showIcon->color = {1, 1, 1, float(step) / kFadeSteps};
        co_await engine::WaitSeconds{kFadeStepSeconds};
    }
    showIcon->gameObject().setActive(false);
}

void HUD::bind(engine::Binder<HUD>& b) {
    b.field("showIcon", &HUD::showIcon)
        .field("desc_panel", &HUD::desc_panel)
        .method("EndSpeak", &HUD::EndSpeak)
        .method("HideAllDescription", &HUD::HideAllDescription)
        .routine("HideDescription", &HUD::HideDescription);
}

}  // namespace game
