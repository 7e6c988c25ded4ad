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
    // Reloads `dic` from the chosen file. A line without "=" or with a key seen before is a
    // data error: loading stops there with a logged error, keeping the entries above it.
    void Init();
    // The text for `key`, or none.
    std::optional<std::string> GetValue(const std::string& key) const;
    // The index of the language in use (0 "CN" .. 4 "KR"), or none before one is chosen.
    std::optional<int> languageIndex() const { return language; }

    static void bind(engine::Binder<LocalizationManager>& b);

protected:
    void awake() override;

private:
    std::optional<int> language;  // index of the chosen file in languageData
};

}  // namespace game
