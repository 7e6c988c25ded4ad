#include "game/language/localization_manager.h"

#include <iterator>

#include "engine/render/fonts.h"

#include <string_view>

#include "engine/log/log.h"
#include "game/language/language_choice.h"

namespace game {

void LocalizationManager::awake() {
    Singleton1::awake();
    Init();
}

void LocalizationManager::GetLanguage() {
    if (std::optional<int> chosen = LanguageChoice::index()) language = chosen;
}

namespace {

// Texts are drawn in the face of the language they are in; English shares the simplified
// Chinese face (its Latin letters are the same in every face).
void showTextsInFaceOf(int languageIndex) {
    constexpr engine::FontFace kFaces[] = {
        engine::FontFace::SimplifiedChinese, engine::FontFace::TraditionalChinese,
        engine::FontFace::SimplifiedChinese, engine::FontFace::Japanese, engine::FontFace::Korean};
    if (languageIndex >= 0 && languageIndex < int(std::size(kFaces)))
        engine::Fonts::setPrimaryFace(kFaces[languageIndex]);
}

}  // namespace

void LocalizationManager::Init() {
    GetLanguage();
    if (!language || *language >= int(languageData.textAssets.size())) {
        engine::Log::error(
            "LocalizationManager: no language file for " +
            (language ? "index " + std::to_string(*language) : std::string("the stored language")) +
            "; the texts are not loaded");
        return;
    }
    showTextsInFaceOf(*language);
    dic.clear();
    std::string_view text = languageData.textAssets[*language];
    std::string_view::size_type lineStart = 0;
    for (int lineNumber = 1;; ++lineNumber) {
        std::string_view::size_type lineEnd = text.find('\n', lineStart);
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        std::string_view::size_type firstEquals = line.find('=');
        if (firstEquals == std::string_view::npos) {
            engine::Log::error("language file " + std::string(LanguageChoice::kCodes[*language]) +
                               ", line " + std::to_string(lineNumber) +
                               ": no \"=\"; the lines from here on are not loaded");
            return;
        }
        std::string key(line.substr(0, firstEquals));
        std::string_view rest = line.substr(firstEquals + 1);
        std::string value(rest.substr(0, rest.find('=')));
        if (!dic.emplace(key, std::move(value)).second) {
            engine::Log::error("language file " + std::string(LanguageChoice::kCodes[*language]) +
                               ", line " + std::to_string(lineNumber) + ": the key \"" + key +
                               "\" is already defined; the lines from here on are not loaded");
            return;
        }
        if (lineEnd == std::string_view::npos) return;
        lineStart = lineEnd + 1;
    }
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    auto found = dic.find(key);
    if (found == dic.end()) return std::nullopt;
    return found->second;
}

void LocalizationManager::bind(engine::Binder<LocalizationManager>& b) {
    b.field("languageData", &LocalizationManager::languageData)
        .method("Init", &LocalizationManager::Init);
}

}  // namespace game
