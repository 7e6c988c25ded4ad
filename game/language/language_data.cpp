/*
 * Turns a JSON list of data paths into two parallel vectors, where `textAssets[i]` is the text
 * read from `files[i]`; an asset of the wrong shape is logged and gives both empty.
 */
#include "game/language/language_data.h"

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace game {

LanguageData LanguageData::load(std::string_view path) {
    LanguageData data;
    std::optional<nlohmann::json> asset = engine::Resources::json(path);
    if (!asset) return data;
    if (!asset->is_object() || !asset->contains("textAssets") ||
        !(*asset)["textAssets"].is_array()) {
        engine::Log::error(std::string(path) + ": expected {\"textAssets\": [data paths]}");
        return data;
    }
    for (const nlohmann::json& file : (*asset)["textAssets"]) {
        std::optional<std::string> text;
        if (file.is_string())
            text = engine::Resources::text(file.get<std::string>());
        else
            engine::Log::error(std::string(path) + ": textAssets holds a non-text entry");
        // Both vectors grow on every pass, even for an entry that is no string (none and ""), so
        // after a bad second entry the third still has index 2.
        data.textAssets.push_back(std::move(text));
        data.files.push_back(file.is_string() ? file.get<std::string>() : "");
    }
    return data;
}

}  // namespace game
