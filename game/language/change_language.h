#pragma once

#include <string_view>

#include "engine/core/binder.h"

namespace game {

// The language buttons: each stores its language, re-initialises the game-wide managers and
// restarts at the boot scene, so every screen is built again in the new language.
class ChangeLanguage : public engine::Component {
    ENGINE_COMPONENT(ChangeLanguage, engine::Component)
public:
    void ChangeChinese();
    void ChangeChineseT();
    void ChangeEnglish();
    void ChangeJapanese();
    void ChangeKorean();

    static void bind(engine::Binder<ChangeLanguage>& b);

private:
    void change(std::string_view code);
};

}  // namespace game
