#include "game/language/localization_manager.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/fonts.h"
#include "game/language/language_choice.h"
#include "game/language/language_file.h"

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

// The language whose texts stand in for those a damaged or missing file lacks: English, the
// language most players read besides their own, else the first other one in code order; only
// a sound file stands in. None when no other file is sound.
std::optional<int> standInFor(int languageIndex, const LanguageData& data) {
    constexpr int kEnglish = 2;
    std::vector<int> order = {kEnglish};
    for (int i = 0; i < int(data.textAssets.size()); ++i)
        if (i != kEnglish) order.push_back(i);
    for (int candidate : order)
        if (candidate != languageIndex && candidate < int(data.textAssets.size()) &&
            data.textAssets[candidate] && !LanguageFile::parse(*data.textAssets[candidate]).fault)
            return candidate;
    return std::nullopt;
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
    const std::optional<std::string>& text = languageData.textAssets[*language];
    LanguageFile chosen = LanguageFile::parse(text.value_or(""));
    dic = std::move(chosen.entries);
    standIn_.clear();
    if (text && !chosen.fault) return;

    const std::optional<int> standIn = standInFor(*language, languageData);
    if (standIn) standIn_ = LanguageFile::parse(*languageData.textAssets[*standIn]).entries;
    if (!text) return;  // a missing file: Resources has named it
    const std::vector<std::string>& files = languageData.files;
    const std::string file =
        "language file " + (*language < int(files.size()) && !files[*language].empty()
                                ? files[*language]
                                : std::string(LanguageChoice::kCodes[*language]));
    engine::Log::error(file + *chosen.fault + "; " +
                       (standIn ? "the texts it lacks are the " +
                                      std::string(LanguageChoice::kCodes[*standIn]) + " ones"
                                : std::string("no other language file is sound to stand in")));
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    if (auto found = dic.find(key); found != dic.end()) return found->second;
    if (auto found = standIn_.find(key); found != standIn_.end()) return found->second;
    return std::nullopt;
}

void LocalizationManager::bind(engine::Binder<LocalizationManager>& b) {
    b.field("languageData", &LocalizationManager::languageData)
        .method("Init", &LocalizationManager::Init);
}

}  // namespace game
