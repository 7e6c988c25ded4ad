/*
 * Stores the picked language and restarts the game in it, and ticks the button of the language in
 * use. The five button handlers differ only in the code they pass to `change`, which does the
 * work. The ticks are set in `onEnable` from the index LocalizationManager holds, not from the
 * store.
 */
#include "game/language/change_language.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/base/constant.h"
#include "game/base/game_state.h"
#include "game/language/localization_manager.h"

namespace game {

void ChangeLanguage::ChangeChinese() {
    change(Constant::ChineseS);
}
void ChangeLanguage::ChangeChineseT() {
    change(Constant::ChineseT);
}
void ChangeLanguage::ChangeEnglish() {
    change(Constant::English);
}
void ChangeLanguage::ChangeJapanese() {
    change(Constant::Japanese);
}
void ChangeLanguage::ChangeKorean() {
    change(Constant::Korea);
}

void ChangeLanguage::onEnable() {
    const std::optional<int> current = LocalizationManager::Instance
                                           ? LocalizationManager::Instance->languageIndex()
                                           : std::nullopt;
    // An empty optional equals no int, so without a manager or a chosen language no button is
    // ticked. With index 2 only the third button is. A null entry is skipped but still counts as a
    // position.
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        if (!languageButtons[i]) continue;
        engine::GameObject* mark = languageButtons[i]->find("Current");
        if (!mark)
            throw engine::DataError("ChangeLanguage: the language button " +
                                    languageButtons[i]->path() + " has no \"Current\" mark");
        mark->setActive(current == int(i));
    }
}

// The code must be stored before Reset, because the managers initialised again there choose their
// language from the store; the boot scene loads last, on top of the new state.
void ChangeLanguage::change(std::string_view code) {
    engine::Store::instance().setString(Constant::Language, code);
    GameState::get().Reset();
    world()->loadScene(Constant::InitScene);
}

void ChangeLanguage::bind(engine::Binder<ChangeLanguage>& b) {
    b.field("languageButtons", &ChangeLanguage::languageButtons)
        .method("ChangeChinese", &ChangeLanguage::ChangeChinese)
        .method("ChangeChineseT", &ChangeLanguage::ChangeChineseT)
        .method("ChangeEnglish", &ChangeLanguage::ChangeEnglish)
        .method("ChangeJapanese", &ChangeLanguage::ChangeJapanese)
        .method("ChangeKorean", &ChangeLanguage::ChangeKorean);
}

}  // namespace game
