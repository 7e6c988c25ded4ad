#include "game/language/localization_manager.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/fonts.h"
#include "game/language/language_choice.h"
#include "game/language/language_file_encoding.h"

namespace game {

void LocalizationManager::awake() {
    Singleton1::awake();
    Init();
}

void LocalizationManager::GetLanguage() {
    if (std::optional<int> chosen = LanguageChoice::index()) language = chosen;
}

namespace {

// Texts are drawn in the face of the language they are in; English in the Latin one, whose
// punctuation sits on the line (a Chinese or Japanese character in it comes from its own face).
void showTextsInFaceOf(int languageIndex) {
    constexpr engine::FontFace kFaces[] = {
        engine::FontFace::SimplifiedChinese, engine::FontFace::TraditionalChinese,
        engine::FontFace::Latin, engine::FontFace::Japanese, engine::FontFace::Korean};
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
    const std::string_view text = languageData.textAssets[*language];
    const std::vector<std::string>& files = languageData.files;
    const std::string file =
        "language file " + (*language < int(files.size()) && !files[*language].empty()
                                ? files[*language]
                                : std::string(LanguageChoice::kCodes[*language]));
    if (isUtf16(text)) {
        engine::Log::error(file + " is UTF-16; save it as UTF-8: none of its texts are loaded");
        return;
    }
    std::string_view::size_type lineStart = 0;
    for (int lineNumber = 1;; ++lineNumber) {
        std::string_view::size_type lineEnd = text.find('\n', lineStart);
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        auto stopHere = [&](const std::string& fault) {
            engine::Log::error(file + ", line " + std::to_string(lineNumber) + ": " + fault +
                               "; the lines from here on are not loaded");
        };
        if (std::optional<std::string> fault = encodingFault(line)) {
            stopHere(*fault + ", a language file is UTF-8");
            return;
        }
        std::string_view::size_type firstEquals = line.find('=');
        if (firstEquals == std::string_view::npos) {
            stopHere("no \"=\"");
            return;
        }
        std::string key(line.substr(0, firstEquals));
        std::string_view rest = line.substr(firstEquals + 1);
        std::string value(rest.substr(0, rest.find('=')));
        if (!dic.emplace(key, std::move(value)).second) {
            stopHere("the key \"" + key + "\" is already defined");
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
