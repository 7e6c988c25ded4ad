#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/binder.h"
#include "game/base/singleton1.h"
#include "game/language/language_data.h"

namespace game {

// The interface texts of the current language, from its language file. A file holds one entry
// a line, "key=value": the key is the text before the first "=", the value the text between
// the first and a second "=" (anything after a second "=" is dropped; a carriage return before
// the line feed stays in the value). Lives in the boot scene and persists.
class LocalizationManager : public Singleton1<LocalizationManager> {
    ENGINE_COMPONENT(LocalizationManager, Singleton1<LocalizationManager>)
public:
    LanguageData languageData;  // scene data: the five language files
    std::unordered_map<std::string, std::string> dic;

    // Chooses the file of the stored language, else of the system language. An unknown stored
    // code keeps the file chosen before.
    void GetLanguage();
    // Reloads `dic` from the chosen file (LanguageFile). A damaged file is a data error:
    // loading stops at the fault with one logged error, keeping the entries above it. The texts
    // a damaged or missing file lacks are then those of another, sound file (English first),
    // so that the game never shows blank buttons.
    void Init();
    // The text for `key` (from the stand-in file when the chosen file lacks it), or none.
    std::optional<std::string> GetValue(const std::string& key) const;
    // The index of the language in use (0 "CN" .. 4 "KR"), or none before one is chosen.
    std::optional<int> languageIndex() const { return language; }

    static void bind(engine::Binder<LocalizationManager>& b);

protected:
    void awake() override;

private:
    std::optional<int> language;  // index of the chosen file in languageData
    // The stand-in file's entries while the chosen file is damaged or missing, else empty.
    std::unordered_map<std::string, std::string> standIn_;
};

}  // namespace game
