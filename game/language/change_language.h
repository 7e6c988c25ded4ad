#pragma once

#include <string_view>
#include <vector>

#include "engine/core/binder.h"

namespace game {

// The language buttons: each stores its language, re-initialises the game-wide managers and
// restarts at the boot scene, so every screen is built again in the new language. Whenever
// the panel shows, the button of the language in use shows its child "Current", a tick.
class ChangeLanguage : public engine::Component {
    ENGINE_COMPONENT(ChangeLanguage, engine::Component)
public:
    // The five buttons, in the order of the language codes ("CN", "CT", "EN", "JP", "KR").
    std::vector<engine::Ref<engine::GameObject>> languageButtons;

    void ChangeChinese();
    void ChangeChineseT();
    void ChangeEnglish();
    void ChangeJapanese();
    void ChangeKorean();

    static void bind(engine::Binder<ChangeLanguage>& b);

protected:
    void onEnable() override;

private:
    void change(std::string_view code);
};

}  // namespace game
